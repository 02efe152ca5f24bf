// The editor window's find and replace dialogs, keyword help and printing.
#include "ui/editor/CodeSearch.h"
#include "ui/editor/EditorPrinting.h"
#include "ui/editor/KeywordHelp.h"
#include "ui/editor/TEditor.h"
#include "ui/editor/TfCode.h"
#include "ui/shell/Text.h"
#include "ui/shell/TfMain.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>

namespace quillane::ui {

// Editor, slot and desktop are looked up when an action fires, not here, so one set of connections
// serves whichever page is current.
void TfCode::connectTools() {
    // Has to exist before an action can fire: the handlers below and the availability check
    // dereference search_ without testing it.
    search_ = std::make_unique<CodeSearch>(
        this, [this] { return activeEditor(); }, [] { QApplication::beep(); });
    setSearchAgainAvailable([this] { return search_->canSearchAgain(); });
    const auto on = [this](const char* name, std::function<void()> command) {
        connect(pageAction(name), &QAction::triggered, this, std::move(command));
    };
    on("mFind", [this] { search_->Find(); });
    on("mSearchAgain", [this] {
        search_->SearchAgain();
        MenuEnable();
    });
    on("mReplace", [this] { search_->Replace(); });
    on("mFindInFiles", [this] { emit findInFilesRequested(); });
    // Without a desktop the command does nothing.
    on("mContentsHelp", [this] {
        if (desktop_)
            ShowKeywordHelpAtCaret(*desktop_, settings_.help.api, activeEditor());
    });
    on("mPrint", [this] {
        // No active slot means nothing to print. The slot picks the editor, while the caption
        // passed along is the text of the current tab.
        const auto slot = activeSlot();
        if (!slot)
            return;
        const TEditor& editor = *editors_[*slot];
        PrintEditorPage(this, editor.model(), editor.textFont(),
                        cPages_->tabText(cPages_->currentIndex()));
    });
}

} // namespace quillane::ui
