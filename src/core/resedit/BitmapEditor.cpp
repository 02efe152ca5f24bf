/*
 * Keeps one bitmap node, the property holder shown for it and the pictures its file names lead to
 * in step. open() reads the node into values_ and holder_; an edit comes back through
 * elementChanged(), which writes the difference from values_ into the node and ends in refresh().
 * refresh() reloads the slots whose name or file stamp changed, tells the host and reports the
 * files that failed. While the editor is closed, edits, clicks, presses and refreshes do nothing.
 */
#include "core/resedit/BitmapEditor.h"

#include "core/designer/PropertyRows.h"
#include "core/project/ProjectPaths.h"
#include "core/resedit/BitmapLayout.h"
#include "core/resedit/UnreadableParts.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <algorithm>
#include <system_error>

namespace quillane {

namespace fs = std::filesystem;

namespace {

constexpr const char* UnreadablePictures =
    "{Could not load or display bitmap}\n\n\t- Bitmap file does not exist or\n\t- Bitmap file "
    "format is wrong or damaged\n\t- Bitmap must be in current project directory";

// The depth a picture row of the inspector edits.
std::optional<std::size_t> PictureRowDepth(std::string_view caption) {
    for (const PropertyRowInfo& row : PropertyRowsOf(ElementBitmap))
        if (row.kind == RowKind::Picture && row.caption == caption)
            return std::get<PictureSlot>(row.target).index;
    // A caption that belongs to no picture row ends here, which is how acceptsValue() lets the
    // values of other rows pass.
    return std::nullopt;
}

std::string_view PictureRowCaption(std::size_t depth) {
    for (const PropertyRowInfo& row : PropertyRowsOf(ElementBitmap))
        if (row.kind == RowKind::Picture && std::get<PictureSlot>(row.target).index == depth)
            return row.caption;
    return {};
}

// Only regular files go to the loader: a folder is no picture, and a FIFO would keep a
// reader waiting for ever.
std::optional<Canvas> LoadPicture(PictureLoader& loader, const std::string& path) {
    // The overload with an error code returns false instead of throwing, so a path that is missing
    // or cannot be examined ends as "no picture".
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    return loader.load(path);
}

// Why a file the loader refused is not a picture, in words for a message.
std::string RefusalReason(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Tested first because a missing path is not a regular file either; the folder test likewise
    // has to precede the regular file test to give its more exact answer.
    if (!fs::exists(status))
        return "The file does not exist.";
    if (fs::is_directory(status))
        return "It is a folder, not a file.";
    if (!fs::is_regular_file(status))
        return "It is not a regular file.";
    return "The file is not in a picture format this system reads, or it is damaged.";
}

} // namespace

BitmapEditor::BitmapEditor(Project& project, ProjectNode& bitmap, PictureLoader& loader,
                           BitmapEditorHost& host)
    : project_(project), node_(bitmap), loader_(loader), host_(host) {}

BitmapEditor::~BitmapEditor() {
    // The inspector was handed references to this object and to holder_, so it must let go of them
    // before they die. An inspector still set while the editor is open therefore has to be alive
    // here.
    close();
}

void BitmapEditor::setInspector(ElementInspector* inspector) {
    // The old inspector is cleared before the pointer moves on, since nothing would reach it
    // afterwards. Passing the inspector already set skips the clearing and shows the holder again.
    if (inspector_ && inspector_ != inspector && open_)
        inspector_->clearElement();
    inspector_ = inspector;
    if (inspector_ && open_)
        inspector_->showElement(*this, holder_, ElementBitmap);
}

void BitmapEditor::open(int designerZoom) {
    BitmapReading reading = ReadBitmap(node_);
    values_ = std::move(reading.values);
    holder_ = BitmapHolder(values_);
    holder_.node = &node_;
    selected_ = DepthBlackWhite;
    // The preview starts within 1 to 3, so a designer zoom of 5 opens at 3, but later presses may
    // take it up to 10.
    zoom_ = std::clamp(designerZoom, 1, 3);
    // Emptied slots and an empty reported_ make a second open() read the files anew and name the
    // failing ones again.
    slots_ = {};
    reported_.clear();
    // Must be set before the inspector and refresh() are called: refresh() returns at once while
    // the editor is closed, and elementChanged() would drop a hand-back.
    open_ = true;
    if (inspector_)
        inspector_->showElement(*this, holder_, ElementBitmap);
    reportUnreadable(reading.problems);
    refresh();
}

void BitmapEditor::close() {
    if (!open_)
        return;
    open_ = false;
    if (inspector_)
        inspector_->clearElement();
}

void BitmapEditor::refresh() {
    if (!open_)
        return;
    bool changed = false;
    // loadSlot() stands left of the || so that it runs for all depths. The other way round, a
    // change at depth 0 would short-circuit the rest and leave their pictures stale.
    for (std::size_t depth = 0; depth < BitmapDepthCount; ++depth)
        changed = loadSlot(depth, std::string(TrimBlanks(values_.pictures[depth]))) || changed;
    if (changed)
        host_.picturesChanged();
    reportFailures();
}

void BitmapEditor::clickThumbnail(int depth) {
    if (!open_ || depth < 0 || depth >= static_cast<int>(BitmapDepthCount))
        return;
    if (depth != selected_) {
        selected_ = depth;
        host_.picturesChanged();
    }
    // Runs even when the depth was already selected, so clicking it again picks up a file that
    // changed on disk.
    refresh();
}

void BitmapEditor::pressPreview(bool leftButton) {
    if (!open_)
        return;
    const int zoom = ZoomAfterPress(zoom_, leftButton);
    // At a limit the clamped zoom equals the old one, for example 10 after a left press, and the
    // host is not told to repaint.
    if (zoom != zoom_) {
        zoom_ = zoom;
        host_.picturesChanged();
    }
    refresh();
}

const Canvas* BitmapEditor::picture(int depth) const {
    if (depth < 0 || depth >= static_cast<int>(BitmapDepthCount))
        return nullptr;
    const Slot& slot = slots_[static_cast<std::size_t>(depth)];
    // The pointer leads into slots_, so it must not be kept across a refresh() that may reload or
    // empty the slot.
    return slot.picture ? &*slot.picture : nullptr;
}

bool BitmapEditor::stretched(int depth) const {
    return depth >= 0 && depth < static_cast<int>(BitmapDepthCount) &&
           slots_[static_cast<std::size_t>(depth)].stretched;
}

int BitmapEditor::previewWidth() const {
    const Canvas* shown = picture(selected_);
    // A picture 160 wide at zoom 3 gives 480.
    return shown ? shown->width() * zoom_ : 0;
}

int BitmapEditor::previewHeight() const {
    const Canvas* shown = picture(selected_);
    return shown ? shown->height() * zoom_ : 0;
}

void BitmapEditor::setPicture(std::size_t depth, const std::string& name) {
    if (!open_ || depth >= BitmapDepthCount)
        return;
    // Takes the same way as an inspector edit, so trimming, writing and reloading happen in one
    // place. The name does not pass acceptsValue(); a file that cannot be read shows up in the
    // message of reportFailures(). The inspector is shown the holder again because this change did
    // not come from it.
    holder_.pictures[depth] = name;
    elementChanged(holder_);
    if (inspector_)
        inspector_->showElement(*this, holder_, ElementBitmap);
}

void BitmapEditor::elementChanged(CONTROL& element) {
    // Compared by address: an element other than this editor's own holder is ignored, whatever its
    // contents.
    if (!open_ || &element != &holder_)
        return;
    const BitmapValues now = BitmapValuesOf(holder_, values_.name);
    // values_ is still the old state here and serves as the base of the comparison. Assigning
    // `now` first would make both sides equal and nothing would be written.
    const BitmapWrite write = WriteBitmap(node_, now, values_);
    values_ = now;
    // The holder shows what the node now holds: a name without its blanks.
    holder_.name = now.name;
    holder_.pictures = now.pictures;
    if (write.changed) {
        if (write.idsChanged)
            project_.markIdsChanged();
        else
            project_.markChanged();
        host_.nodeChanged();
    }
    refresh();
}

bool BitmapEditor::acceptsValue(const CONTROL& element, std::string_view caption,
                                const std::string& value) {
    // An empty value passes because it takes the picture away, which needs no file.
    if (&element != &holder_ || value.empty() || !PictureRowDepth(caption))
        return true;
    const std::string path = pathOf(value);
    // The picture is loaded just to prove that it can be and is then dropped; loadSlot() loads it
    // again once the name has been stored.
    if (LoadPicture(loader_, path))
        return true;
    ReportMessage(MessageError,
                  Format("{%s: \"%s\" is not a picture}\n\n%s\n\nThe bitmap keeps its picture "
                         "until the name is corrected.",
                         std::string(caption).c_str(), value.c_str(), RefusalReason(path).c_str()));
    return false;
}

std::string BitmapEditor::pathOf(const std::string& name) const {
    return ResolveProjectPath(project_.directory, name);
}

// Brings one slot up to date with its name and file, and returns whether the thumbnail may look
// different now.
bool BitmapEditor::loadSlot(std::size_t depth, const std::string& name) {
    Slot& slot = slots_[depth];
    if (name.empty()) {
        // The thumbnail shows what the resource holds, so an emptied name empties it.
        const bool changed = slot.picture.has_value() || slot.failed || !slot.name.empty();
        slot.name.clear();
        slot.stamp.reset();
        slot.picture.reset();
        slot.failed = false;
        return changed;
    }
    const std::string path = pathOf(name);
    // Taken before the file is read: if the file is rewritten in between, the slot keeps the older
    // stamp and the next refresh() reads it again.
    const FileStamp stamp = StampOfFile(path);
    // A failed load is remembered as well, so a damaged file is not tried again on each repaint
    // but once its name or stamp changes.
    if (slot.name == name && slot.stamp == stamp)
        return false;
    slot.name = name;
    slot.stamp = stamp;
    slot.picture = LoadPicture(loader_, path);
    slot.failed = !slot.picture;
    if (slot.picture && NeedsStretch(slot.picture->width(), slot.picture->height()))
        slot.stretched = true;
    return true;
}

void BitmapEditor::reportFailures() {
    std::vector<std::string> failing;
    for (std::size_t depth = 0; depth < BitmapDepthCount; ++depth)
        if (slots_[depth].failed)
            failing.push_back(std::string(PictureRowCaption(depth)) + ": " + slots_[depth].name);
    // Compares the whole set, not single files. When a reported file becomes readable the set
    // shrinks to empty and is stored without a message, so the same file failing later is reported
    // again.
    if (failing == reported_)
        return;
    // Set before the message: the box's own repaints come back here and must not repeat it.
    reported_ = failing;
    if (failing.empty())
        return;
    std::string files;
    for (const std::string& line : failing)
        files += "\n\t" + line;
    ReportMessage(MessageError, std::string(UnreadablePictures) + "\n" + files);
}

void BitmapEditor::reportUnreadable(const std::vector<std::string>& problems) const {
    if (!problems.empty())
        ReportMessage(MessageWarning, UnreadablePartsMessage("Bitmap " + node_.text(), problems));
}

} // namespace quillane
