/*
 * Connects two dialogs to the core search functions. The editor is asked for anew at each command,
 * so a replace dialog left open works on whichever page is active by then. SearchAgain reads its
 * text and options from the find dialog, the replace commands read theirs from the replace dialog,
 * and nothing is copied between the two.
 */
#include "ui/editor/CodeSearch.h"

#include "core/editor/FindReplace.h"
#include "ui/editor/SearchDialog.h"
#include "ui/editor/TEditor.h"

namespace quillane::ui {

CodeSearch::CodeSearch(QWidget* dialogParent, ActiveEditor activeEditor, std::function<void()> beep)
    : QObject(dialogParent), activeEditor_(std::move(activeEditor)), beep_(std::move(beep)),
      find_(new SearchDialog(dialogParent, false)), replace_(new SearchDialog(dialogParent, true)) {
    find_->setObjectName("dFind");
    replace_->setObjectName("dReplace");
    connect(find_, &SearchDialog::findNext, this, [this] {
        find_->hide();
        SearchAgain();
    });
    connect(replace_, &SearchDialog::findNext, this, &CodeSearch::replaceFindNext);
    connect(replace_, &SearchDialog::replaceOne, this, [this] { replace(false); });
    connect(replace_, &SearchDialog::replaceAll, this, [this] { replace(true); });
}

// A dialog already destroyed with its parent has left its QPointer null, and deleting null does
// nothing.
CodeSearch::~CodeSearch() {
    delete find_;
    delete replace_;
}

void CodeSearch::Find() {
    TEditor* editor = activeEditor_();
    if (!editor) {
        return;
    }
    find_->setFindText(SearchTextAtCursor(editor->model(), fromCursor_));
    find_->showForSearch();
}

void CodeSearch::SearchAgain() {
    TEditor* editor = activeEditor_();
    if (!editor) {
        return;
    }
    // The qualifier is needed: inside the class the plain name would find this member function
    // instead of the core one.
    if (!quillane::SearchAgain(editor->model(), find_->findText(), find_->options())) {
        beep_();
    }
    editor->refresh();
}

void CodeSearch::Replace() {
    TEditor* editor = activeEditor_();
    if (!editor) {
        return;
    }
    replace_->setFindText(ReplaceTextAtCursor(editor->model(), fromCursor_));
    // Fetching the text can move the selection, so the editor is redrawn before the dialog
    // appears.
    editor->refresh();
    replace_->showForSearch();
}

bool CodeSearch::canSearchAgain() const {
    // Text entered only in the replace dialog does not count.
    return !find_->findText().empty();
}

QDialog* CodeSearch::findDialog() const {
    return find_;
}

QDialog* CodeSearch::replaceDialog() const {
    return replace_;
}

void CodeSearch::replaceFindNext() {
    TEditor* editor = activeEditor_();
    if (!editor) {
        return;
    }
    if (!FindNextToReplace(editor->model(), replace_->findText(), replace_->replaceText(),
                           replace_->options())) {
        beep_();
    }
    editor->refresh();
}

void CodeSearch::replace(bool all) {
    TEditor* editor = activeEditor_();
    if (!editor) {
        return;
    }
    // Both functions take the same arguments and return the same type, so one call serves either
    // button.
    const auto run = all ? &ReplaceAll : &ReplaceOnce;
    if (Beeps(run(editor->model(), replace_->findText(), replace_->replaceText(),
                  replace_->options()))) {
        beep_();
    }
    editor->refresh();
}

} // namespace quillane::ui
