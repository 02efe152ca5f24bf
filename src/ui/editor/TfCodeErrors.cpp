// The editor window's error panel: the build's entries and the search results, and the
// jumps from them to the source.
#include "core/editor/ErrorNavigation.h"
#include "core/editor/FindReplace.h"
#include "core/project/Project.h"
#include "ui/editor/TEditor.h"
#include "ui/editor/TfCode.h"
#include "ui/shell/Text.h"
#include "ui/shell/TfMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>

namespace quillane::ui {

// Fills the error panel from a build or from a search and leads from an entry to its source. The
// entries exist only as the text of the list's rows, so each jump reads the row and resolves it
// against the project folder. Whoever fills the list also sets listsBuildEntries_, which decides
// whether OpenEntry may look for an object before it falls back to GotoError. A search calls
// beginResults, then addResults for its entries, then endResults.
std::vector<std::string> TfCode::errorEntries() const {
    std::vector<std::string> entries;
    for (int row = 0; row < lError_->count(); ++row)
        entries.push_back(FromQString(lError_->item(row)->text()));
    return entries;
}

void TfCode::clearErrors() {
    lError_->clear();
    listsBuildEntries_ = true;
    setErrorPanelHeight(ErrorPanelClosedHeight);
    MenuEnable();
}

void TfCode::showErrors(const ErrorList& list) {
    lError_->clear();
    listsBuildEntries_ = true;
    for (const std::string& entry : list.entries())
        lError_->addItem(ToQString(entry));
    setErrorPanelHeight(list.panelHeight());
    MenuEnable();
}

std::optional<std::size_t> TfCode::selectedEntry() const {
    const int row = lError_->currentRow();
    // Both tests are needed: the current row is -1 when there is none, and a row can be current
    // without being selected.
    if (row < 0 || !lError_->item(row)->isSelected())
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

void TfCode::selectEntry(std::size_t index) {
    lError_->setCurrentRow(static_cast<int>(index));
}

// Selects the entry, shows its text in the status bar and opens its file with the caret on the
// line. False for an index past the end, an entry without a place in a file, or a file that cannot
// be opened.
bool TfCode::GotoError(std::size_t index) {
    if (index >= static_cast<std::size_t>(lError_->count()))
        return false;
    selectEntry(index);
    const std::string entry = FromQString(lError_->item(static_cast<int>(index))->text());
    const ResolvedEntry resolved = ResolveErrorEntry(entry, projectDirectory());
    // An entry that leads nowhere (a linker line) still shows its text.
    if (main_)
        main_->setStatusMessage(ToQString(entry));
    if (!IsNavigable(resolved) || !OpenFile(nullptr, resolved.file))
        return false;
    // Lets pending events run before the caret moves. They may change the active page, so the
    // editor is fetched afterwards and tested for null.
    QCoreApplication::processEvents();
    TEditor* editor = activeEditor();
    if (!editor)
        return false;
    editor->model().GotoLine(resolved.line - 1);
    editor->refresh();
    editor->setFocus();
    return true;
}

bool TfCode::OpenEntry(std::size_t index) {
    if (index >= static_cast<std::size_t>(lError_->count()))
        return false;
    selectEntry(index);
    const std::string entry = FromQString(lError_->item(static_cast<int>(index))->text());
    // A search result skips this even if its text resembles a build entry. When no object is found
    // or the opener returns false, the entry's line is used.
    if (listsBuildEntries_ && findObject_ && openObject_)
        if (const std::optional<ObjectRef> object = findObject_(entry);
            object && openObject_(*object)) {
            if (main_)
                main_->setStatusMessage(ToQString(entry));
            return true;
        }
    return GotoError(index);
}

void TfCode::gotoSelectedError() {
    if (const auto selected = selectedEntry())
        GotoError(*selected);
}

void TfCode::openSelectedEntry() {
    if (const auto selected = selectedEntry())
        OpenEntry(*selected);
}

void TfCode::updateErrorMenu() {
    const auto selected = selectedEntry();
    const bool line =
        selected &&
        IsNavigable(ResolveErrorEntry(
            FromQString(lError_->item(static_cast<int>(*selected))->text()), projectDirectory()));
    // Any selected entry will do here, as it may lead to an object even when it names no line.
    mGoto_->setEnabled(selected.has_value());
    mGotoEntryLine_->setEnabled(line);
}

void TfCode::clearSelectedEntry() {
    // takeItem hands the item over to the caller, so it has to be deleted here.
    if (const auto selected = selectedEntry())
        delete lError_->takeItem(static_cast<int>(*selected));
    MenuEnable();
}

// The core's function of the same name tries entries through GotoError, which selects each one it
// is given. The index that comes back, if there is one, has the final say on the selection.
void TfCode::NextError() {
    const auto after =
        quillane::NextError(static_cast<std::size_t>(lError_->count()), selectedEntry(),
                            [this](std::size_t index) { return GotoError(index); });
    if (after)
        selectEntry(*after);
}

void TfCode::PreviousError() {
    const auto after =
        quillane::PreviousError(static_cast<std::size_t>(lError_->count()), selectedEntry(),
                                [this](std::size_t index) { return GotoError(index); });
    if (after)
        selectEntry(*after);
}

std::optional<std::string> TfCode::searchTextAtCursor() const {
    const TEditor* editor = activeEditor();
    if (!settings_.editor.findText || !editor)
        return std::nullopt;
    return SearchTextAtCursor(editor->model(), true);
}

std::vector<std::string> TfCode::openPagePaths() const {
    std::vector<std::string> paths;
    // New pages are left out because they have no path yet.
    for (std::size_t slot = 0; slot < CodeSlotCount; ++slot)
        if (slots_[slot].used && !slots_[slot].isNew)
            paths.push_back(slots_[slot].path);
    return paths;
}

void TfCode::beginResults() {
    lError_->clear();
    listsBuildEntries_ = false;
    setErrorPanelHeight(ErrorPanelOpenHeight);
}

// Appends without clearing, so several batches after one beginResults add up.
void TfCode::addResults(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries)
        lError_->addItem(ToQString(entry));
    MenuEnable();
}

void TfCode::endResults() {
    if (lError_->count() > 0)
        selectEntry(0);
    else
        setErrorPanelHeight(0);
    MenuEnable();
}

} // namespace quillane::ui
