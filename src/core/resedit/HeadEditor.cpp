/*
 * Edits a copy of the program's head fields and keeps a loaded picture for each icon size and
 * depth. The setters change only the working copy, while the fields as opened stay beside it for
 * comparison; the node is written in accept. A change of path reloads the pictures, and size
 * warnings are given separately, when an edit is finished or a file is chosen, so typing does not
 * raise them.
 */
#include "core/resedit/HeadEditor.h"

#include "core/designer/BitmapPainters.h"
#include "core/designer/PalmPalette.h"
#include "core/project/TransparencyText.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Messages.h"

namespace quillane {

namespace {
constexpr std::size_t CreatorIdLength = 4;
}

HeadEditor::HeadEditor(Project& project, ProjectNode& program, PictureLoader* pictures,
                       const PaintDisplay& display)
    : project_(project), program_(program), pictures_(pictures), display_(display) {
    HeadReading reading = ReadHeadFields(program);
    // Copied before the next line moves the same fields away; the two copies start out equal.
    opened_ = reading.fields;
    fields_ = std::move(reading.fields);
    if (!reading.problems.empty())
        ReportMessage(MessageError, UnreadableHeadMessage(reading.problems));
    // Comes last because it reads the paths from the working copy.
    reloadPreviews();
}

// Neither index is checked; the depth must be below IconDepthCount.
HeadEditor::Slot& HeadEditor::slot(IconSize size, std::size_t depth) {
    return slots_[static_cast<std::size_t>(size)][depth];
}

const HeadEditor::Slot& HeadEditor::slot(IconSize size, std::size_t depth) const {
    return slots_[static_cast<std::size_t>(size)][depth];
}

void HeadEditor::setText(HeadText which, std::string text) {
    fields_.text(which) = std::move(text);
}

void HeadEditor::setPicturePath(IconSize size, std::size_t depth, std::string path) {
    fields_.icon(size).paths[depth] = std::move(path);
    // Every size and depth is loaded again, not just the one that changed.
    reloadPreviews();
}

void HeadEditor::finishPicturePath(IconSize size, std::size_t depth) {
    // Passing through an edit the user did not change is viewing, not choosing.
    if (fields_.icon(size).paths[depth] != opened_.icon(size).paths[depth])
        warnAboutSize(size, depth);
}

// Unlike finishPicturePath, this warns even when the path equals the opened one, because the user
// chose it. The path is set first, since the warning looks at the picture loaded from it.
void HeadEditor::choosePicture(IconSize size, std::size_t depth, const std::string& path) {
    setPicturePath(size, depth, path);
    warnAboutSize(size, depth);
}

void HeadEditor::setTransparency(IconSize size, std::string text) {
    fields_.icon(size).transparency = std::move(text);
}

void HeadEditor::setColourTable(IconSize size, bool on) {
    fields_.icon(size).colourTable = on;
}

void HeadEditor::setTrapEnabled(bool on) {
    fields_.trapEnabled = on;
}

Colour HeadEditor::swatch(IconSize size) const {
    return TransparencyColour(fields_.icon(size).transparency);
}

std::optional<std::string> HeadEditor::creatorNote() const {
    // Blanks around the ID are not counted. The note is advice only: accept does not ask for it.
    const std::size_t length = TrimBlanks(fields_.text(HeadText::CreatorId)).size();
    if (length == CreatorIdLength)
        return std::nullopt;
    return "Palm OS expects a creator ID of four characters; this one has " +
           std::to_string(length) + ".";
}

Canvas HeadEditor::preview(IconSize size, std::size_t depth) const {
    const IconFields& icons = fields_.icon(size);
    IconLook look{depth, icons.colourTable, {}};
    // Only the colour table depth is drawn with a transparent colour; the other depths leave it
    // unset.
    if (depth == IconColourTableDepth)
        look.transparent = TransparentColour(ReadTransparency(icons.transparency));
    const Slot& shown = slot(size, depth);
    return DrawIconPreview(shown.picture ? &*shown.picture : nullptr, size, look, display_);
}

// The canvas belongs to the slot, and a later path change may replace or drop it, so the pointer
// should not be kept.
const Canvas* HeadEditor::picture(IconSize size, std::size_t depth) const {
    const Slot& shown = slot(size, depth);
    return shown.picture ? &*shown.picture : nullptr;
}

void HeadEditor::reloadPreviews() {
    const PictureSource source{pictures_, nullptr, project_.directory};
    for (IconSize size : {LargeIcon, SmallIcon})
        for (std::size_t depth = 0; depth < IconDepthCount; ++depth) {
            Slot& shown = slot(size, depth);
            const std::string path(TrimBlanks(fields_.icon(size).paths[depth]));
            // An emptied edit has no icon at that depth; a file that does not load keeps
            // what was shown, so typing a name does not flicker.
            if (path.empty()) {
                shown.picture.reset();
                shown.loadedFrom.clear();
                continue;
            }
            if (std::optional<Canvas> loaded = LoadPicture(source, path)) {
                shown.picture = std::move(loaded);
                // Remembers which file the picture came from. After a failed load this still names
                // the earlier file, which is how warnAboutSize notices that the picture is not the
                // one named in the field.
                shown.loadedFrom = path;
            }
        }
}

void HeadEditor::warnAboutSize(IconSize size, std::size_t depth) {
    Slot& shown = slot(size, depth);
    const std::string path(TrimBlanks(fields_.icon(size).paths[depth]));
    // Says nothing unless the picture shown really comes from the path in the field. If a.bmp is
    // shown and the field now names a file that does not load, the size of a.bmp tells nothing
    // about it.
    if (!shown.picture || shown.loadedFrom != path || shown.warnedFor == path)
        return;
    // Set whether or not a warning follows, so a path is examined once in a row. Only the last
    // path is kept: going from one file to another and back examines the first again.
    shown.warnedFor = path;
    if (const std::optional<std::string> warning =
            IconSizeWarning(size, path, shown.picture->width(), shown.picture->height()))
        ReportMessage(MessageWarning, *warning);
}

bool HeadEditor::accept(const HeadWriteOptions& options) {
    const bool changed = WriteHeadFields(project_, program_, opened_, fields_, options);
    // The accepted fields become the new baseline, so a second accept compares with what was just
    // written, and finishPicturePath no longer sees these paths as changed.
    opened_ = fields_;
    return changed;
}

} // namespace quillane
