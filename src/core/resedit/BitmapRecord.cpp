/*
 * Translates between a bitmap node's text children, BitmapValues and the property holder.
 * ReadBitmap() keeps the default of a value it cannot read and collects a line about it.
 * WriteBitmap() compares two sets of values and rewrites just what differs, so unreadable text
 * stays in the node until its own value is edited. Children missing on the way to a written one
 * are appended by Reach(), filled from the new values.
 */
#include "core/resedit/BitmapRecord.h"

#include "core/project/TextHelpers.h"
#include "core/project/ValueLists.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"

#include <limits>

namespace quillane {

namespace {

constexpr std::string_view ListText = ">>>";
constexpr std::size_t Gray16Picture = DepthGray16;
constexpr std::size_t ColorPicture = DepthColor;

// Indexed by a picture's position in the list, so the order must follow the depths.
constexpr std::array<const char*, BitmapDepthCount> PictureNames = {
    "the black and white picture", "the gray picture", "the gray 16 picture", "the colour picture"};

class Reader {
public:
    // Keeps a reference, so the list of problems has to outlive the reader.
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    // A number of `what` in 0 .. `last`, from `node`'s child `child`.
    void number(const ProjectNode& node, std::size_t child, const char* what, int last,
                int& value) {
        // On each failing path `value` is left alone, so the caller's default stands: with a
        // `last` of 2, "7" adds a problem and changes nothing.
        if (child >= node.childCount()) {
            problems_.push_back(Format("%s is missing", what));
            return;
        }
        const std::string& text = node.child(child).text();
        const std::optional<int> parsed = ParseDecimal(text);
        if (!parsed)
            problems_.push_back(Format("%s \"%s\" is not a number", what, text.c_str()));
        else if (*parsed < 0 || *parsed > last)
            problems_.push_back(Format("%s %d is not 0 to %d", what, *parsed, last));
        else
            value = *parsed;
    }

    // Unlike number(), sets no range: whatever parses as a decimal number is taken, negative ones
    // included.
    void id(const ProjectNode& bitmap, int& value) {
        if (bitmap.childCount() <= BitmapIdChild) {
            problems_.push_back("the ID is missing");
            return;
        }
        const std::string& text = bitmap.child(BitmapIdChild).text();
        if (const std::optional<int> parsed = ParseDecimal(text))
            value = *parsed;
        else
            problems_.push_back(Format("the ID \"%s\" is not a number", text.c_str()));
    }

    void pictures(const ProjectNode& bitmap, BitmapValues& values) {
        if (bitmap.childCount() <= BitmapPicturesChild) {
            problems_.push_back("the list of pictures is missing");
            return;
        }
        const ProjectNode& list = bitmap.child(BitmapPicturesChild);
        // A wrong marker is reported but does not stop the reading; the pictures below it are
        // still taken.
        if (list.text() != ListText)
            problems_.push_back(Format("the list of pictures is marked \"%s\" instead of \">>>\"",
                                       list.text().c_str()));
        for (std::size_t k = 0; k < BitmapDepthCount; ++k) {
            if (k >= list.childCount())
                problems_.push_back(Format("%s is missing", PictureNames[k]));
            else
                values.pictures[k] = list.child(k).text();
        }
        // Skipped when the picture itself is missing, since the loop above has already named it.
        // The transparency is kept as the text it is, without a check.
        if (list.childCount() > Gray16Picture) {
            const ProjectNode& gray16 = list.child(Gray16Picture);
            if (gray16.childCount() == 0)
                problems_.push_back("the transparency of the gray 16 picture is missing");
            else
                values.transparency = gray16.child(0).text();
        }
        if (list.childCount() > ColorPicture) {
            // Stays 0 when the flag is missing or unreadable, which gives no colour table. Any
            // other number from 1 up counts as set, so "2" reads as true.
            int flag = 0;
            number(list.child(ColorPicture), 0, "the colour table flag of the colour picture",
                   std::numeric_limits<int>::max(), flag);
            values.colorTable = flag != 0;
        }
    }

private:
    std::vector<std::string>& problems_;
};

// Appends children to `node` until `child` exists, each made by `make`(index).
template <typename Make> ProjectNode& Reach(ProjectNode& node, std::size_t child, Make make) {
    // With one child present and `child` 2, it adds indexes 1 and 2 and passes each to `make`.
    // Children that already exist are not touched, whatever they hold.
    while (node.childCount() <= child) {
        const std::size_t index = node.childCount();
        make(node.addChild({}), index);
    }
    return node.child(child);
}

// Writes a new picture entry whole: its file name and, for the gray 16 and colour pictures, the
// one child that ReadBitmap() looks for below them.
void FillPicture(ProjectNode& picture, const BitmapValues& now, std::size_t k) {
    picture.setText(now.pictures[k]);
    if (k == Gray16Picture)
        Reach(picture, 0, [&](ProjectNode& n, std::size_t) { n.setText(now.transparency); });
    if (k == ColorPicture)
        Reach(picture, 0,
              [&](ProjectNode& n, std::size_t) { n.setText(now.colorTable ? "1" : "0"); });
}

void FillChild(ProjectNode& node, const BitmapValues& now, std::size_t child) {
    switch (child) {
    case BitmapIdChild:
        node.setText(std::to_string(now.id));
        break;
    case BitmapCompressionChild:
        node.setText(std::to_string(now.compression));
        break;
    case BitmapPicturesChild:
        node.setText(std::string(ListText));
        // A new list gets all its pictures at once, so a Reach() into it afterwards finds the
        // wanted one present.
        for (std::size_t k = 0; k < BitmapDepthCount; ++k)
            FillPicture(node.addChild({}), now, k);
        break;
    default:
        node.setText(std::to_string(now.pictureType));
        break;
    }
}

ProjectNode& ReachChild(ProjectNode& bitmap, const BitmapValues& now, std::size_t child) {
    return Reach(bitmap, child,
                 [&](ProjectNode& n, std::size_t index) { FillChild(n, now, index); });
}

ProjectNode& ReachPicture(ProjectNode& bitmap, const BitmapValues& now, std::size_t k) {
    ProjectNode& list = ReachChild(bitmap, now, BitmapPicturesChild);
    // Done for an existing list too, so writing a picture, the transparency or the colour table
    // flag also replaces a marker that was reported as wrong.
    list.setText(std::string(ListText));
    return Reach(list, k, [&](ProjectNode& n, std::size_t index) { FillPicture(n, now, index); });
}

} // namespace

BitmapReading ReadBitmap(const ProjectNode& bitmap) {
    BitmapReading reading;
    BitmapValues& v = reading.values;
    v.name = bitmap.text();
    Reader read(reading.problems);
    read.id(bitmap, v.id);
    read.number(bitmap, BitmapCompressionChild, "the compression",
                static_cast<int>(CompressNames.size()) - 1, v.compression);
    read.pictures(bitmap, v);
    // A node without this child is not a problem: the picture type keeps its default and no line
    // is added.
    if (bitmap.childCount() > BitmapTypeChild)
        read.number(bitmap, BitmapTypeChild, "the picture type",
                    static_cast<int>(BitmapTypeNames.size()) - 1, v.pictureType);
    return reading;
}

CONTROL BitmapHolder(const BitmapValues& values) {
    CONTROL holder;
    holder.kind = ElementBitmap;
    holder.name = values.name;
    holder.id = values.id;
    holder.compression = values.compression;
    holder.pictureType = values.pictureType;
    holder.pictures = values.pictures;
    holder.colorTable = values.colorTable;
    holder.transparency = values.transparency;
    return holder;
}

BitmapValues BitmapValuesOf(const CONTROL& holder, const std::string& fallbackName) {
    BitmapValues values;
    values.name = std::string(TrimBlanks(holder.name));
    // A name cleared or left with blanks alone falls back to the one the caller passes, so the
    // node does not lose its name through an edit.
    if (values.name.empty())
        values.name = fallbackName;
    values.id = holder.id;
    values.compression = holder.compression;
    values.pictureType = holder.pictureType;
    for (std::size_t k = 0; k < BitmapDepthCount; ++k)
        values.pictures[k] = std::string(TrimBlanks(holder.pictures[k]));
    values.colorTable = holder.colorTable;
    // Taken over untrimmed, unlike the name and the picture files.
    values.transparency = holder.transparency;
    return values;
}

BitmapWrite WriteBitmap(ProjectNode& bitmap, const BitmapValues& now, const BitmapValues& before) {
    BitmapWrite result;
    auto written = [&](bool ids = false) {
        result.changed = true;
        // Or-ed, so that a later write without an ID change does not take back the flag: a new
        // name followed by a new compression still reports idsChanged.
        result.idsChanged = result.idsChanged || ids;
    };
    if (now.name != before.name) {
        bitmap.setText(now.name);
        written(true);
    }
    if (now.id != before.id) {
        // If the child was missing, Reach() has just filled it from `now` and setText() repeats
        // the same text; if it existed, setText() does the work.
        ReachChild(bitmap, now, BitmapIdChild).setText(std::to_string(now.id));
        written(true);
    }
    if (now.compression != before.compression) {
        ReachChild(bitmap, now, BitmapCompressionChild).setText(std::to_string(now.compression));
        written();
    }
    for (std::size_t k = 0; k < BitmapDepthCount; ++k) {
        if (now.pictures[k] != before.pictures[k]) {
            // In a node that holds nothing but its ID, one changed picture also adds the
            // compression and the whole list, because children can be appended only in order.
            ReachPicture(bitmap, now, k).setText(now.pictures[k]);
            written();
        }
    }
    if (now.transparency != before.transparency) {
        ProjectNode& gray16 = ReachPicture(bitmap, now, Gray16Picture);
        // The filler is empty because the text is set right after, whether the child is new or
        // old.
        Reach(gray16, 0, [](ProjectNode&, std::size_t) {}).setText(now.transparency);
        written();
    }
    // Compared as a bool: a stored "2" reads as true and stays "2" until the flag is switched off,
    // which writes "0".
    if (now.colorTable != before.colorTable) {
        ProjectNode& color = ReachPicture(bitmap, now, ColorPicture);
        Reach(color, 0, [](ProjectNode&, std::size_t) {}).setText(now.colorTable ? "1" : "0");
        written();
    }
    if (now.pictureType != before.pictureType) {
        ReachChild(bitmap, now, BitmapTypeChild).setText(std::to_string(now.pictureType));
        written();
    }
    return result;
}

} // namespace quillane
