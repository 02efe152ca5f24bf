/*
 * Holds a pixel editor for each depth slot that has a picture and moves pictures between those
 * editors and their files. A target gives each slot a file to open and a path for a new picture;
 * the constructor opens the files, and place() is where an editor is made, whether from a file,
 * blank or derived. The editors report through a host of their own slot, which drops pixel reports
 * while another slot is shown. A slot whose file could not be read gets no editor, and saving
 * passes over slots without one.
 */
#include "core/resedit/PaintSession.h"

#include "core/project/ProjectPaths.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <algorithm>

namespace quillane {

namespace {

constexpr PaintSession::Size FallbackBitmapSize{32, 32};

// A name of blanks alone leaves its path empty, which the constructor takes as a slot without a
// file, not as one that failed to open.
std::array<std::string, PaintDepthCount> ResolvedPaths(const Project& project,
                                                       const std::array<std::string, 4>& names) {
    std::array<std::string, PaintDepthCount> paths;
    for (std::size_t slot = 0; slot < paths.size(); ++slot) {
        const std::string name(TrimBlanks(names[slot]));
        if (!name.empty())
            paths[slot] = ResolveProjectPath(project.directory, name);
    }
    return paths;
}

std::array<std::string, PaintDepthCount> NewPaths(const Project& project, const IconFiles& names) {
    std::array<std::string, PaintDepthCount> paths;
    for (std::size_t slot = 0; slot < paths.size(); ++slot)
        paths[slot] = NewPicturePath(project, names[slot]);
    return paths;
}

} // namespace

PaintTarget BitmapPaintTarget(const Project& project, const BitmapValues& bitmap) {
    return {ResolvedPaths(project, bitmap.pictures),
            NewPaths(project, NewBitmapFileNames(bitmap.name)), NewPictureKind::FormBitmap,
            bitmap.transparency};
}

PaintTarget IconPaintTarget(const Project& project, const IconFields& icons, IconSize size) {
    return {ResolvedPaths(project, icons.paths),
            NewPaths(project, NewIconFileNames(project.name, size)),
            size == LargeIcon ? NewPictureKind::LargeIcon : NewPictureKind::SmallIcon,
            icons.transparency};
}

// Passes on what the editor of one slot reports; only the shown slot's pixels matter to
// the window, but every slot's state does (what is changed, what can be saved).
class PaintSession::SlotHost : public PaintEditorHost {
public:
    SlotHost(PaintSession& session, std::size_t slot) : session_(session), slot_(slot) {}

    void pictureChanged(const Rect& area) override {
        if (shown())
            session_.host_.pictureChanged(area);
    }
    void pictureResized() override {
        if (shown())
            session_.host_.pictureReplaced();
    }
    void stateChanged() override { session_.host_.stateChanged(); }

private:
    // Compared at each report, so changing shown_ is enough to redirect the reports.
    bool shown() const { return session_.shown_ == slot_; }

    PaintSession& session_;
    std::size_t slot_;
};

// A slot past the end shows the last one: with four slots, 7 becomes 3.
PaintSession::PaintSession(PaintTarget target, std::size_t slot, PaintSessionHost& host)
    : target_(std::move(target)), host_(host), shown_(std::min(slot, slots_.size() - 1)) {
    std::string problems;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        slots_[s].file.path = target_.paths[s];
        if (target_.paths[s].empty())
            continue;
        PictureOpening opening = OpenPictureFile(target_.paths[s], PaintDepthOfSlot(s));
        if (!opening.picture) {
            // The reason must not be empty, because newPicture() and canDerive() keep the slot
            // closed by testing this text.
            slots_[s].unreadable = opening.error.empty() ? "not a picture" : opening.error;
            problems += Format("\n%s: %s", target_.paths[s].c_str(), slots_[s].unreadable.c_str());
            continue;
        }
        slots_[s].file = std::move(opening.file);
        place(s, std::move(*opening.picture), false);
    }
    if (!problems.empty())
        ReportMessage(MessageError, "{Could not open the picture}\n" + problems +
                                        "\n\nA depth whose picture cannot be read stays closed, "
                                        "so its file is not overwritten.");
}

// Defined here because SlotHost is incomplete in the header, and destroying its unique_ptr needs
// the whole type.
PaintSession::~PaintSession() = default;

// The slot must hold no editor yet: assigning the host first would destroy the old host while its
// editor still existed. The callers see to this.
void PaintSession::place(std::size_t slot, PaintPicture picture, bool isNew) {
    Slot& s = slots_[slot];
    s.host = std::make_unique<SlotHost>(*this, slot);
    s.editor = std::make_unique<PaintEditor>(std::move(picture), *s.host);
    s.editor->setTool(tool_);
    s.isNew = isNew;
    // Lets path() name the place of the first save before a file exists there. A picture read from
    // disk keeps the record the constructor moved in.
    if (isNew)
        s.file = PictureFile{target_.newPaths[slot], std::nullopt, {}};
}

void PaintSession::showSlot(std::size_t slot) {
    if (slot >= slots_.size() || slot == shown_)
        return;
    // A gesture or lifted pixels do not follow into another depth.
    if (PaintEditor* leaving = editor()) {
        if (leaving->inGesture())
            leaving->cancelGesture();
        leaving->clearSelection();
        // Kept in the session so that the tool also survives a visit to a slot without an editor
        // and reaches the next one that has one.
        tool_ = leaving->tool();
    }
    shown_ = slot;
    if (PaintEditor* arriving = editor())
        arriving->setTool(tool_);
    // Sent once shown_ and the tool are settled, so a window that asks for editor() or depth() in
    // reply gets the new slot's.
    host_.pictureReplaced();
    host_.stateChanged();
}

PaintEditor* PaintSession::editor() {
    return slots_[shown_].editor.get();
}

const PaintEditor* PaintSession::editor() const {
    return slots_[shown_].editor.get();
}

bool PaintSession::holdsPicture(std::size_t slot) const {
    return slot < slots_.size() && slots_[slot].editor != nullptr;
}

bool PaintSession::isNew(std::size_t slot) const {
    return holdsPicture(slot) && slots_[slot].isNew;
}

// Throws std::out_of_range for a slot past the end, as path() does, where holdsPicture() answers
// false.
const std::string& PaintSession::unreadable(std::size_t slot) const {
    return slots_.at(slot).unreadable;
}

// A new picture counts as changed even without a stroke, so save() writes it and closeQuery() asks
// about it.
bool PaintSession::modified(std::size_t slot) const {
    return holdsPicture(slot) && (slots_[slot].isNew || slots_[slot].editor->modified());
}

bool PaintSession::modified() const {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        if (modified(slot))
            return true;
    return false;
}

const std::string& PaintSession::path(std::size_t slot) const {
    return slots_.at(slot).file.path;
}

std::optional<int> PaintSession::transparentIndex() const {
    return TransparentIndex(ReadTransparency(target_.transparency), depth());
}

PaintTool PaintSession::tool() const {
    const PaintEditor* shown = editor();
    return shown ? shown->tool() : tool_;
}

void PaintSession::setTool(PaintTool tool) {
    tool_ = tool;
    for (Slot& slot : slots_)
        if (slot.editor)
            slot.editor->setTool(tool);
    host_.stateChanged();
}

PaintSession::Size PaintSession::newPictureSize() const {
    switch (target_.kind) {
    case NewPictureKind::LargeIcon:
        return {LargeIconWidth, LargeIconHeight};
    case NewPictureKind::SmallIcon:
        return {SmallIconWidth, SmallIconHeight};
    case NewPictureKind::FormBitmap:
        break;
    }
    // The first picture in slot order decides: with 16 x 16 in slot 1 and 48 x 48 in slot 3, the
    // answer is 16 x 16.
    for (const Slot& slot : slots_)
        if (slot.editor)
            return {slot.editor->picture().width(), slot.editor->picture().height()};
    return FallbackBitmapSize;
}

bool PaintSession::newPicture(Size size) {
    if (holdsPicture(shown_) || !slots_[shown_].unreadable.empty())
        return false;
    place(shown_, NewPicture(target_.kind, depth(), size.width, size.height), true);
    host_.pictureReplaced();
    host_.stateChanged();
    return true;
}

bool PaintSession::canDerive(std::size_t from, std::size_t to) const {
    // The range of `to` is tested before it is used as an index; holdsPicture() tests that of
    // `from`. A `to` that already has a picture is allowed.
    return to < slots_.size() && to != from && holdsPicture(from) && slots_[to].unreadable.empty();
}

bool PaintSession::derive(std::size_t from, std::size_t to, PaintDither dither) {
    if (!canDerive(from, to))
        return false;
    PaintPicture derived =
        ConvertPicture(slots_[from].editor->picture(), PaintDepthOfSlot(to), dither);
    // An existing editor takes the picture as an edit, and the slot keeps its file record and
    // isNew, so the result is saved where the slot's picture would have gone anyway.
    if (PaintEditor* there = slots_[to].editor.get())
        there->replacePicture(derived);
    else
        place(to, std::move(derived), true);
    host_.stateChanged();
    return true;
}

int PaintSession::deriveAll(PaintDither dither) {
    int derived = 0;
    // The shown slot needs no test here, as derive() refuses equal slots. With four slots, one of
    // them unreadable, a shown picture gives 2; an empty shown slot gives 0.
    for (std::size_t to = 0; to < slots_.size(); ++to)
        if (derive(shown_, to, dither))
            ++derived;
    return derived;
}

// The slot must hold an editor, which save() ensures by asking modified() first.
bool PaintSession::saveSlot(std::size_t slot) {
    Slot& s = slots_[slot];
    const PaintPicture& picture = s.editor->picture();
    PictureSaving saving;
    if (s.isNew) {
        saving = CreatePictureFile(s.file, target_.newPaths[slot], picture);
    } else {
        // Any answer but yes leaves the file alone and the slot still modified, and makes save()
        // report false.
        if (ChangedOnDisk(s.file) &&
            ReportMessage(MessageYesNo, Format("{%s}\n\nhas been changed by another program "
                                               "since it was opened here.\n\nOverwrite it?",
                                               s.file.path.c_str())) != ResultYes)
            return false;
        saving = SavePictureFile(s.file, picture);
    }
    if (!saving.written) {
        const std::string& path = s.isNew ? target_.newPaths[slot] : s.file.path;
        ReportMessage(MessageError, Format("{Could not save the picture}\n\n%s\n\n%s", path.c_str(),
                                           saving.error.c_str()));
        return false;
    }
    s.editor->markSaved();
    if (s.isNew) {
        // Cleared before the host is told, so that modified() is already false for this slot if
        // the host asks. From here on, saving takes the overwriting branch.
        s.isNew = false;
        host_.pictureCreated(slot, s.file.path);
    }
    return true;
}

bool PaintSession::save() {
    bool all = true;
    // A failed slot does not stop the loop, so the later ones are still written.
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        if (modified(slot) && !saveSlot(slot))
            all = false;
    host_.stateChanged();
    return all;
}

bool PaintSession::closeQuery() {
    if (!modified())
        return true;
    switch (ReportMessage(MessageYesNoCancel, "{The pictures have been changed}\n\nSave the "
                                              "changes?")) {
    case ResultYes:
        // A failed write or a refused overwrite gives false and keeps the window open, so no
        // change is lost by closing.
        return save();
    case ResultNo:
        return true;
    default:
        return false;
    }
}

} // namespace quillane
