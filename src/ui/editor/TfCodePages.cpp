// The editor window's pages: opening, reloading, saving and closing them.
#include "core/editor/CodeFileIo.h"
#include "core/editor/CodeFileNames.h"
#include "core/editor/LineEnds.h"
#include "core/project/Project.h"
#include "core/project/Sections.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"
#include "ui/editor/EditorMarks.h"
#include "ui/editor/TEditor.h"
#include "ui/editor/TfCode.h"
#include "ui/shell/Text.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace quillane::ui {

namespace {

// Moves text between files and editor pages and keeps each page's slot in step with its file. A
// slot's CodeFile, its entry in editors_ and its tab belong together: OpenFile creates all three
// and freeSlot removes them. Saving As and closing work on the active page, so callers holding a
// slot activate it first. Every read or write records the file's time, which checkDiskChange later
// compares with the disk when a page is activated or opened again.
const char* SaveFilter = "C Source (*.C)|*.c|C++ Source (*.CPP)|*.cpp|Header File "
                         "(*.H)|*.h|Resource File (*.RCP)|*.rcp|All Files (*.*)|*.*";

// The last part of the path: "src/main.c" gives "main.c", and an empty path gives an empty name.
std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

// Empty when there is no project.
std::string TfCode::projectDirectory() const {
    return project_ ? project_->directory : std::string();
}

std::vector<std::string> TfCode::unitNames() const {
    std::vector<std::string> names;
    if (project_ && project_->projectOpen) {
        const ProjectNode& units = project_->tree.section(SectionUnits);
        for (std::size_t k = 0; k < units.childCount(); ++k)
            names.push_back(units.child(k).text());
    }
    return names;
}

// Looks the node up in the current tree from the stored pointer and name, instead of using the
// stored pointer directly. Null when the page follows no node or no project is open.
ProjectNode* TfCode::followedNode(std::size_t slot) const {
    const CodeFile& file = slots_[slot];
    if (!file.followsNode || !project_ || !project_->projectOpen)
        return nullptr;
    return FollowedNode(project_->tree, file.node, file.name);
}

void TfCode::showCaption() {
    const auto slot = activeSlot();
    setWindowTitle(PathToQString(EditorCaption(slot ? &slots_[*slot] : nullptr)));
}

// Inside an MDI area the subwindow around this widget is restored, activated and raised; without
// one, showing the widget is enough.
void TfCode::bringToFront() {
    auto* child = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!child) {
        show();
        return;
    }
    if (child->isMinimized() || !child->isVisible())
        child->showNormal();
    if (QMdiArea* area = child->mdiArea())
        area->setActiveSubWindow(child);
    child->raise();
}

void TfCode::activateSlot(std::size_t slot) {
    cPages_->setCurrentWidget(editors_[slot]);
}

// Activates the page that has the path, or reads the file into a free slot. The file is read
// before a slot is taken, so a failed read leaves the slots as they were. False when the file
// cannot be read or no slot is free; only the first case shows a message.
bool TfCode::OpenFile(ProjectNode* node, const std::string& path) {
    if (const auto existing = slots_.findPath(path)) {
        activateSlot(*existing);
        checkDiskChange(*existing, true);
        showCaption();
        bringToFront();
        editors_[*existing]->viewport()->update();
        return true;
    }
    CodeFileRead read;
    if (!path.empty()) {
        read = ReadCodeFile(path);
        if (!read.bytes) {
            ReportMessage(MessageError, read.message);
            return false;
        }
    }
    const auto free = slots_.firstFree();
    if (!free)
        return false;
    const std::size_t slot = *free;
    CodeFile& file = slots_[slot];
    // Clears what an earlier page left in the slot, such as the time last asked about.
    file = {};
    file.used = true;
    file.isNew = path.empty();
    file.path = path;
    file.name = FileName(path);
    file.node = node;
    file.followsNode = node && FollowsNode(*node);

    auto* editor = new TEditor;
    editor->setObjectName(QString("Editor%1").arg(slot));
    editor->setProperty("slot", static_cast<int>(slot));
    editor->setDebugGutter(false);
    EditorMarks::instance().giveTo(*editor);
    editor->applySettings(settings_.editor);
    // Has to be set before insertTab: the first tab becomes current at once, and cPageChange then
    // looks for the editor through activeSlot.
    editors_[slot] = editor;
    if (read.bytes) {
        file.colour = ColourForFile(path, settings_.editor);
        editor->setColourSyntax(file.colour);
        editor->model().SetText(*read.bytes);
        file.fileTime = read.time;
    }
    // Filling in the text is not an edit, so a page closed untouched asks nothing.
    editor->model().setModified(false);
    // Tabs stay in slot order, so a reused slot takes its place among the others.
    int index = 0;
    // Counts the used slots before this one: with slots 0, 2 and 3 in use, slot 1 gets index 1,
    // between the tabs of 0 and 2.
    for (std::size_t other = 0; other < slot; ++other)
        if (slots_[other].used)
            ++index;
    cPages_->insertTab(index, editor, PathToQString(PageCaption(file, slot)));
    cPages_->widget(index)->setProperty("sheet", QString("Sheet%1").arg(slot));
    activateSlot(slot);
    editor->setFocus();
    showCaption();
    bringToFront();
    MenuEnable();
    return true;
}

// Replaces the page's text with the file's and marks it unmodified. If the file cannot be read,
// the page stays as it is and no message appears.
void TfCode::reloadPage(std::size_t slot, bool decideColour) {
    CodeFile& file = slots_[slot];
    const CodeFileRead read = ReadCodeFile(file.path);
    if (!read.bytes)
        return;
    TEditor& editor = *editors_[slot];
    if (decideColour) {
        file.colour = ColourForFile(file.path, settings_.editor);
        editor.setColourSyntax(file.colour);
    }
    editor.model().SetText(*read.bytes);
    editor.model().setModified(false);
    file.fileTime = read.time;
    editor.refresh();
}

// The core decides from the recorded time, the time last asked about, the time on disk and whether
// the page is modified. New pages have no file to compare.
void TfCode::checkDiskChange(std::size_t slot, bool decideColour) {
    CodeFile& file = slots_[slot];
    if (file.isNew)
        return;
    const auto onDisk = CodeFileTime(file.path);
    switch (CheckDiskChange(file.fileTime, file.askedTime, onDisk,
                            editors_[slot]->model().modified())) {
    case DiskChange::None:
        return;
    case DiskChange::Reload:
        reloadPage(slot, decideColour);
        return;
    case DiskChange::Ask:
        // Recorded before the question and whatever the answer, so that the next check knows this
        // time has been asked about. The Ask case must come with a disk time, as the optional is
        // dereferenced.
        file.askedTime = *onDisk;
        if (ReportMessage(MessageYesNo, ReloadQuestion(file.path)) == ResultYes)
            reloadPage(slot, decideColour);
        return;
    }
}

// Runs on every change of the current tab, including those caused by opening and closing pages, so
// it has to cope with there being no active slot.
void TfCode::cPageChange() {
    const auto slot = activeSlot();
    if (slot) {
        editors_[*slot]->setFocus();
        MenuEnable();
        checkDiskChange(*slot, false);
        editors_[*slot]->viewport()->update();
    }
    showCaption();
}

bool TfCode::writePage(std::size_t slot, const std::string& path, bool backup) {
    const TextModel& model = editors_[slot]->model();
    const CodeFileWrite write =
        WriteCodeFile(path, FileFromText(model.storage().text(), model.unixStyle()), backup);
    if (!write.written) {
        ReportMessage(MessageError, write.message);
        return false;
    }
    // Takes over the time of the file just written, so the page's own save is not mistaken for a
    // change from outside. After a failed write, both the time and the modified mark stay as they
    // were.
    slots_[slot].fileTime = write.time;
    editors_[slot]->model().setModified(false);
    return true;
}

// An unused slot or an unmodified page counts as saved and nothing is written.
bool TfCode::SaveFile(std::size_t slot) {
    if (!slots_[slot].used)
        return true;
    if (slots_[slot].isNew) {
        // SaveFileAs works on the active page, so this one has to be active first.
        activateSlot(slot);
        return SaveFileAs();
    }
    if (!editors_[slot]->model().modified())
        return true;
    const bool saved = writePage(slot, slots_[slot].path, settings_.options.backupEdi);
    MenuEnable();
    return saved;
}

bool TfCode::SaveFileAs() {
    const auto active = activeSlot();
    if (!active || !chooseFile_)
        return false;
    const std::size_t slot = *active;
    CodeFile& file = slots_[slot];
    FileDialogRequest request{"Save As", SaveFilter, "", projectDirectory()};
    request.fileName = file.name;
    const std::string chosen = chooseFile_(request);
    if (chosen.empty())
        return false;
    // Refused names are turned away before the question about replacing, and before anything is
    // written.
    if (const auto refusal = SaveAsRefusal(chosen, projectDirectory(), unitNames())) {
        ReportMessage(MessageError, *refusal);
        return false;
    }
    std::error_code error;
    // Saving under the page's own path does not ask. The error_code overload does not throw; a
    // failed query counts as no such file.
    const bool replacing = chosen != file.path && std::filesystem::exists(chosen, error);
    if (replacing &&
        ReportMessage(MessageYesNo, Format("The file {%s} exists already.\n\nReplace it?",
                                           chosen.c_str())) != ResultYes)
        return false;
    if (!writePage(slot, chosen, false))
        return false;
    // Must come before file.name changes, because the node is looked up by the name the page had
    // until now.
    ProjectNode* node = followedNode(slot);
    file.isNew = false;
    file.path = chosen;
    file.name = FileName(chosen);
    // The time asked about belonged to the previous path.
    file.askedTime = {};
    cPages_->setTabText(cPages_->indexOf(editors_[slot]), PathToQString(PageCaption(file, slot)));
    file.colour = ColourForFile(chosen, settings_.editor);
    editors_[slot]->setColourSyntax(file.colour);
    editors_[slot]->refresh();
    showCaption();
    MenuEnable();
    if (node) {
        // The project's node takes the new name, and the project is marked as changed because its
        // tree now differs.
        node->setText(file.name);
        file.node = node;
        project_->markChanged();
    }
    return true;
}

// The path is copied and the slot cleared before the tab goes, since removeTab can make another
// page current and run cPageChange in the middle. removeTab does not delete the widget, so that is
// done here.
void TfCode::freeSlot(std::size_t slot) {
    TEditor* editor = editors_[slot];
    const std::string path = slots_[slot].path;
    slots_[slot] = {};
    editors_[slot] = nullptr;
    cPages_->removeTab(cPages_->indexOf(editor));
    delete editor;
    if (pageClosed_ && !path.empty())
        pageClosed_(path);
}

bool TfCode::ClosePage() {
    const auto active = activeSlot();
    if (!active)
        return true;
    const std::size_t slot = *active;
    const CodeFile& file = slots_[slot];
    if (editors_[slot]->model().modified()) {
        const std::string question =
            file.isNew ? std::string("Save new file ?") : "Save changes to {" + file.name + "} ?";
        const int answer = ReportMessage(MessageYesNoCancel, question);
        if (answer == ResultCancel)
            return false;
        // For a new page, SaveFile leads to SaveFileAs, so cancelling the file dialog keeps the
        // page open too.
        if (answer == ResultYes && !SaveFile(slot))
            return false;
    }
    freeSlot(slot);
    // The page in the lowest used slot becomes active, not the neighbour: with slots 0, 3 and 5,
    // closing 5 leads to 0.
    if (const auto first = slots_.firstUsed()) {
        activateSlot(*first);
        editors_[*first]->setFocus();
        editors_[*first]->viewport()->update();
    }
    showCaption();
    MenuEnable();
    return true;
}

bool TfCode::CloseModifiedPages() {
    for (std::size_t slot = 0; slot < CodeSlotCount; ++slot) {
        if (!slots_[slot].used || !editors_[slot]->model().modified())
            continue;
        activateSlot(slot);
        // Pages closed before the one that was kept stay closed.
        if (!ClosePage())
            return false;
    }
    return true;
}

void TfCode::CloseAllPages() {
    for (std::size_t slot = 0; slot < CodeSlotCount; ++slot) {
        if (!slots_[slot].used)
            continue;
        activateSlot(slot);
        ClosePage();
    }
    setWindowTitle("Editor");
}

bool TfCode::SaveAllFiles() {
    bool all = true;
    for (std::size_t slot = 0; slot < CodeSlotCount; ++slot)
        if (slots_[slot].used && editors_[slot]->model().modified())
            all = SaveFile(slot) && all;
    return all;
}

void TfCode::NextPage(bool forward) {
    const int count = cPages_->count();
    if (count == 0)
        return;
    // Going back adds count - 1 so that the remainder never sees a negative number: of three
    // pages, index 0 goes back to (0 + 2) % 3 = 2, and index 2 goes forward to 0.
    cPages_->setCurrentIndex((cPages_->currentIndex() + (forward ? 1 : count - 1)) % count);
}

void TfCode::SwitchSourceHeader() {
    const auto active = activeSlot();
    // A new page has no path from which to form the other file's name.
    if (!active || slots_[*active].isNew)
        return;
    for (const std::string& candidate : SourceHeaderCandidates(slots_[*active].path)) {
        std::error_code error;
        if (std::filesystem::exists(candidate, error))
            OpenFile(nullptr, candidate);
    }
}

void TfCode::OpenFileAtCursor() {
    TEditor* editor = activeEditor();
    if (!editor)
        return;
    const std::string name = editor->model().FileNameAtCaret();
    if (name.empty()) {
        QApplication::beep();
        return;
    }
    // The name in the text may be relative, and is then taken from the project folder.
    const std::string path = ExpandAgainstFolder(name, projectDirectory());
    std::error_code error;
    if (std::filesystem::exists(path, error))
        OpenFile(nullptr, path);
    else
        ReportMessage(MessageError,
                      Format("Can't find a file: {%s}\n\n\t- File does not exists.", path.c_str()));
}

void TfCode::GotoLine() {
    TEditor* editor = activeEditor();
    if (!editor || !askLine_)
        return;
    TextModel& model = editor->model();
    const auto typed = askLine_(model.caretLine() + 1, model.lineCount());
    if (!typed)
        return;
    model.GotoLine(ClampGotoLine(*typed, model.lineCount()));
    editor->refresh();
    editor->setFocus();
}

// Only the active page is handled here. Another page showing a generated file is compared with the
// disk when it becomes active, through cPageChange.
void TfCode::buildFinished(bool noErrors, const std::string& scriptPath,
                           const std::string& headerPath) {
    const auto slot = activeSlot();
    if (!slot)
        return;
    if (noErrors) {
        editors_[*slot]->model().setErrorLine(0);
        editors_[*slot]->refresh();
    }
    const std::string& path = slots_[*slot].path;
    if (!path.empty() && (path == scriptPath || path == headerPath))
        checkDiskChange(*slot, false);
}

} // namespace quillane::ui
