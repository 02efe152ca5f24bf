/*
 * Carries the application header's values from the Program node into HeadFields, and back again.
 * Reading goes on past a bad child: Reader shows a fallback or the odd text as it stands, and
 * collects a problem for the message. Writing compares the edited fields with those shown at
 * opening; Writer then sets the children of changed fields and creates whatever missing parts
 * stand in the way. TextChildren serves both directions, so a text field's child, fallback and
 * stored form sit in one row. Children are found by position alone, which is why gaps are filled
 * in index order before a write.
 */
#include "core/resedit/HeadFields.h"

#include "core/project/ProjectPaths.h"
#include "core/project/TextHelpers.h"
#include "core/project/TransparencyText.h"
#include "core/resedit/UnreadableParts.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"

namespace quillane {

namespace {

// How a field becomes the child's text: Trimmed drops the blanks around it, Number also passes the
// rest through an integer, AsTyped keeps everything, so a launcher category name typed as "Games "
// keeps its last blank.
enum class Stored { Trimmed, Number, AsTyped };

// One edit field: the child it shows, what it is called in a message, whether the child must
// read as a number, what a missing child shows, and how OK stores the field.
struct TextChild {
    std::size_t child;
    const char* what;
    // Matters on reading only, where a failure adds a problem; the way back does not refuse a text
    // for it.
    bool number;
    // Besides being shown, this can reach the node: if the version string is missing and a later
    // child must be written, addMissing stores the "0.09" that the reading put into `opened`.
    const char* missing;
    Stored stored;
};

// In HeadText order.
constexpr std::array<TextChild, HeadTextCount> TextChildren = {{
    {ProgramIconId, "icon ID", true, "", Stored::Trimmed},
    {ProgramIconName, "application icon name", false, "", Stored::Trimmed},
    {ProgramVersionId, "version ID", true, "1", Stored::Trimmed},
    {ProgramVersionName, "version string", false, "0.09", Stored::Trimmed},
    {ProgramApplicationId, "application ID", true, "", Stored::Trimmed},
    {ProgramCreatorId, "creator ID", false, "", Stored::Trimmed},
    {ProgramLauncherId, "launcher category ID", true, "1000", Stored::Number},
    {ProgramLauncherName, "launcher category name", false, "My Programs", Stored::AsTyped},
    {ProgramTrapId, "trap ID", true, "", Stored::Trimmed},
    {ProgramTrap, "trap text", false, "365", Stored::Trimmed},
}};

// Indexed by ProgramChild, so the order must follow that enum. A child added there without a name
// here would leave a null pointer at the end of the array.
constexpr std::array<const char*, ProgramChildTotal> ChildNames = {"next auto ID",
                                                                   "icon ID",
                                                                   "application icon name",
                                                                   "version ID",
                                                                   "version string",
                                                                   "application ID",
                                                                   "creator ID",
                                                                   "large icons",
                                                                   "small icons",
                                                                   "trap ID",
                                                                   "trap text",
                                                                   "trap enabled",
                                                                   "format flag",
                                                                   "launcher category ID",
                                                                   "launcher category name"};

// Indexed by depth: positions 2 and 3 must agree with IconTransparencyDepth and
// IconColourTableDepth.
constexpr std::array<const char*, IconDepthCount> PictureNames = {"black and white", "gray",
                                                                  "gray 16", "colour"};

// The text an icon list's own node holds in place of a value; the reader reports any other text,
// and completeList puts this one back.
const char* const ListText = ">>>";

std::size_t iconChild(std::size_t size) {
    return size == LargeIcon ? ProgramLargeIcons : ProgramSmallIcons;
}

std::string childName(std::size_t k) {
    return Format("child %zu (%s)", k, ChildNames[k]);
}

// Names a picture by both positions: size 0 and depth 3 give "child 7 (large icons), picture 3
// (colour)".
std::string pictureName(std::size_t size, std::size_t depth) {
    return Format("%s, picture %zu (%s)", childName(iconChild(size)).c_str(), depth,
                  PictureNames[depth]);
}

bool readsAsNumber(const std::string& text) {
    return ParseDecimal(text).has_value();
}

// Good for one read(): the result is moved out of the member, so a second call would start from a
// moved-from reading.
class Reader {
public:
    explicit Reader(const ProjectNode& program) : program_(program) {}

    HeadReading read() {
        // Reports all missing children up front, so the steps below can pass over a null child
        // without a second entry. A node with 13 children gives two problems, for children 13 and
        // 14.
        for (std::size_t k = 0; k < ProgramChildTotal; ++k)
            if (k >= program_.childCount())
                problem(childName(k) + " is missing");
        // Has to come before the texts: readText looks at trapEnabled to decide whether a trap ID
        // that is no number is a problem.
        const ProjectNode* trapFlag = child(ProgramTrapEnabled);
        if (trapFlag) {
            const std::optional<int> value = ParseDecimal(trapFlag->text());
            if (!value)
                notNumber(childName(ProgramTrapEnabled), trapFlag->text());
            // A flag that does not read as a number counts as off; any number but 0 counts as on.
            reading_.fields.trapEnabled = value.value_or(0) != 0;
        }
        for (std::size_t t = 0; t < HeadTextCount; ++t)
            readText(t);
        for (std::size_t size = 0; size < IconSizeCount; ++size)
            readIcons(size);
        return std::move(reading_);
    }

private:
    const ProjectNode* child(std::size_t k) const {
        return k < program_.childCount() ? &program_.child(k) : nullptr;
    }
    void problem(std::string text) { reading_.problems.push_back(std::move(text)); }
    void notNumber(const std::string& where, const std::string& text) {
        problem(Format("%s \"%s\" is not a number", where.c_str(), text.c_str()));
    }

    void readText(std::size_t t) {
        const TextChild& c = TextChildren[t];
        std::string& field = reading_.fields.texts[t];
        const ProjectNode* node = child(c.child);
        if (!node) {
            // No problem is added here, since read() has already named the missing child.
            field = c.missing;
            return;
        }
        // The text is kept even when it is not a number, so the window shows what the node really
        // holds and the user can correct it.
        field = node->text();
        // The script needs the trap ID only while the trap is on.
        const bool needed = c.child != ProgramTrapId || reading_.fields.trapEnabled;
        if (c.number && needed && !readsAsNumber(field))
            notNumber(childName(c.child), field);
    }

    void readIcons(std::size_t size) {
        const ProjectNode* list = child(iconChild(size));
        if (!list)
            return;
        // Only reported: the pictures below a wrongly marked list are still read.
        if (list->text() != ListText)
            problem(childName(iconChild(size)) + " is not a list");
        IconFields& icons = reading_.fields.icons[size];
        for (std::size_t depth = 0; depth < IconDepthCount; ++depth) {
            // Each missing picture gets its own entry and keeps an empty path; a list of two
            // pictures yields problems for depths 2 and 3.
            if (depth >= list->childCount()) {
                problem(pictureName(size, depth) + " is missing");
                continue;
            }
            const ProjectNode& picture = list->child(depth);
            icons.paths[depth] = picture.text();
            if (depth == IconTransparencyDepth)
                readTransparency(size, picture, icons);
            else if (depth == IconColourTableDepth)
                readColourTable(size, picture, icons);
        }
    }

    void readTransparency(std::size_t size, const ProjectNode& picture, IconFields& icons) {
        // Without the child, the field keeps NoTransparencyText from its initialiser.
        if (picture.childCount() == 0) {
            problem(pictureName(size, IconTransparencyDepth) + ": the transparency is missing");
            return;
        }
        // Taken over before the check, so a malformed transparency is shown as it stands and stays
        // in the node unless the user changes it.
        icons.transparency = picture.child(0).text();
        if (!IsWellFormedTransparency(icons.transparency))
            problem(Format("%s: the transparency \"%s\" is not (None), a colour index or red "
                           "green blue",
                           pictureName(size, IconTransparencyDepth).c_str(),
                           icons.transparency.c_str()));
    }

    void readColourTable(std::size_t size, const ProjectNode& picture, IconFields& icons) {
        const std::string where = pictureName(size, IconColourTableDepth);
        if (picture.childCount() == 0) {
            problem(where + ": the colour table flag is missing");
            return;
        }
        const std::string& text = picture.child(0).text();
        const std::optional<int> value = ParseDecimal(text);
        if (!value)
            notNumber(where + ": the colour table flag", text);
        // As with the trap flag, an unreadable value shows as off.
        icons.colourTable = value.value_or(0) != 0;
    }

    const ProjectNode& program_;
    HeadReading reading_;
};

std::string flagText(bool on) {
    return on ? "1" : "0";
}

// The result is what set() compares with the child. An icon ID typed as " 1000 " becomes "1000",
// so adding blanks alone does not change a child that already holds "1000".
std::string storedText(const TextChild& c, const std::string& field) {
    switch (c.stored) {
    case Stored::Trimmed:
        return std::string(TrimBlanks(field));
    case Stored::Number:
        return std::to_string(TextToIntDef(TrimBlanks(field), 0));
    case Stored::AsTyped:
        break;
    }
    return field;
}

// Holds references to both `opened` and the options, which must outlive it. `opened` must also
// stay as it was shown, because missing children are filled from it while edited values are being
// written.
class Writer {
public:
    Writer(Project& project, ProjectNode& program, const HeadFields& opened,
           const HeadWriteOptions& options)
        : project_(project), program_(program), opened_(opened), options_(options) {}

    bool changed() const { return changed_; }

    void writeText(std::size_t t, const std::string& field) {
        set(child(TextChildren[t].child), storedText(TextChildren[t], field));
    }
    void writeTrapEnabled(bool on) { set(child(ProgramTrapEnabled), flagText(on)); }
    void writePath(std::size_t size, std::size_t depth, const std::string& path) {
        // A path of blanks only clears the child; it does not go through ChosenPictureName, which
        // is for a picture that was really chosen.
        const std::string trimmed(TrimBlanks(path));
        set(picture(size, depth),
            trimmed.empty()
                ? std::string()
                : ChosenPictureName(options_.projectDirectory, trimmed, options_.fullPicturePath));
    }
    void writeTransparency(std::size_t size, const std::string& text) {
        set(pictureValue(size, IconTransparencyDepth), text);
    }
    void writeColourTable(std::size_t size, bool on) {
        set(pictureValue(size, IconColourTableDepth), flagText(on));
    }

private:
    // The one place that replaces a child's text. An equal text leaves changed_ alone, so an edit
    // that comes to the same stored form does not mark the project.
    void set(ProjectNode& node, const std::string& text) {
        if (node.text() == text)
            return;
        node.setText(text);
        changed_ = true;
    }
    // Adding a child counts as a change in itself, even if the value written afterwards is the one
    // just added.
    ProjectNode& add(ProjectNode& parent, const std::string& text) {
        changed_ = true;
        return parent.addChild(text);
    }

    // A child the node lacks, with those before it, as the window showed them.
    ProjectNode& child(std::size_t k) {
        // Fills the gap one index at a time: with 9 children, a write to child 11 first adds 9 and
        // 10, then 11. Appending 11 directly would put it at position 9, where the trap ID
        // belongs.
        while (program_.childCount() <= k)
            addMissing(program_.childCount());
        return program_.child(k);
    }
    // Must add exactly one child to the Program node for each index below ProgramChildTotal, or
    // the loop in child() would not end. The next auto ID and the format flag have no field in
    // HeadFields, so they get their values here; the last branch finds the rest in TextChildren.
    void addMissing(std::size_t k) {
        if (k == ProgramNextAutoId)
            add(program_, std::to_string(project_.nextAutoId));
        else if (k == ProgramFormatFlag)
            add(program_, "1");
        else if (k == ProgramTrapEnabled)
            add(program_, flagText(opened_.trapEnabled));
        else if (k == ProgramLargeIcons || k == ProgramSmallIcons)
            completeList(add(program_, ListText), k == ProgramLargeIcons ? LargeIcon : SmallIcon);
        else
            for (std::size_t t = 0; t < HeadTextCount; ++t)
                if (TextChildren[t].child == k)
                    add(program_, opened_.texts[t]);
    }

    // A list is always completed to its four pictures, which the script expects.
    void completeList(ProjectNode& list, std::size_t size) {
        set(list, ListText);
        // Appends only what is lacking, each with its value child where the depth has one: a list
        // of two pictures gets depth 2 with the transparency and depth 3 with the colour table
        // flag.
        while (list.childCount() < IconDepthCount) {
            const std::size_t added = list.childCount();
            addValue(size, add(list, opened_.icons[size].paths[added]), added);
        }
    }
    // Completes the list before indexing it, so any depth below IconDepthCount exists by then.
    ProjectNode& picture(std::size_t size, std::size_t depth) {
        ProjectNode& list = child(iconChild(size));
        completeList(list, size);
        return list.child(depth);
    }
    ProjectNode& pictureValue(std::size_t size, std::size_t depth) {
        ProjectNode& node = picture(size, depth);
        // completeList gives values only to pictures it adds; one that was already there may still
        // lack its value child.
        if (node.childCount() == 0)
            addValue(size, node, depth);
        return node.child(0);
    }
    // The transparency or colour table flag a picture of that depth carries.
    void addValue(std::size_t size, ProjectNode& picture, std::size_t depth) {
        // Uses the opening values, not the edited ones; the caller's set() puts the edited one
        // over it.
        const IconFields& shown = opened_.icons[size];
        if (depth == IconTransparencyDepth)
            add(picture, shown.transparency);
        else if (depth == IconColourTableDepth)
            add(picture, flagText(shown.colourTable));
    }

    Project& project_;
    ProjectNode& program_;
    const HeadFields& opened_;
    const HeadWriteOptions& options_;
    bool changed_ = false;
};

} // namespace

HeadReading ReadHeadFields(const ProjectNode& program) {
    return Reader(program).read();
}

std::string UnreadableHeadMessage(const std::vector<std::string>& problems) {
    return problems.empty() ? std::string()
                            : UnreadablePartsMessage("The application header", problems);
}

bool WriteHeadFields(Project& project, ProjectNode& program, const HeadFields& opened,
                     const HeadFields& edited, const HeadWriteOptions& options) {
    Writer writer(project, program, opened, options);
    // Compared with `opened`, not with the node, so a child holding an unreadable text is left
    // alone unless the user edited its field. The order of these writes does not matter: filling
    // adds only absent children and cannot overwrite one already written.
    for (std::size_t t = 0; t < HeadTextCount; ++t)
        if (edited.texts[t] != opened.texts[t])
            writer.writeText(t, edited.texts[t]);
    for (std::size_t size = 0; size < IconSizeCount; ++size) {
        const IconFields& was = opened.icons[size];
        const IconFields& now = edited.icons[size];
        for (std::size_t depth = 0; depth < IconDepthCount; ++depth)
            if (now.paths[depth] != was.paths[depth])
                writer.writePath(size, depth, now.paths[depth]);
        if (now.transparency != was.transparency)
            writer.writeTransparency(size, now.transparency);
        if (now.colourTable != was.colourTable)
            writer.writeColourTable(size, now.colourTable);
    }
    if (edited.trapEnabled != opened.trapEnabled)
        writer.writeTrapEnabled(edited.trapEnabled);
    // Asked once after all writes, since added children count as well as changed texts.
    if (writer.changed())
        project.markIdsChanged();
    return writer.changed();
}

} // namespace quillane
