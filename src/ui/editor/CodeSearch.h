#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QDialog;
class QWidget;

namespace quillane::ui {

class SearchDialog;
class TEditor;

// Find, Search Again and Replace of the editor window, acting on whichever editor is active
// when a command or a dialog button runs.
class CodeSearch : public QObject {
    Q_OBJECT
public:
    // Null when no page is open.
    using ActiveEditor = std::function<TEditor*()>;

    CodeSearch(QWidget* dialogParent, ActiveEditor activeEditor, std::function<void()> beep);
    ~CodeSearch() override;

    // "Find text at cursor": the dialogs start with the selection or the word at the caret.
    void setSearchTextAtCursor(bool on) { fromCursor_ = on; }

    // Sets the find text and shows the find dialog; its Find Next closes it and searches.
    void Find();
    void SearchAgain();
    // Sets the find text as Find does, selecting the word it came from, and shows the replace
    // dialog.
    void Replace();
    bool canSearchAgain() const;

    QDialog* findDialog() const;
    QDialog* replaceDialog() const;

private:
    void replaceFindNext();
    void replace(bool all);

    ActiveEditor activeEditor_;
    std::function<void()> beep_;
    bool fromCursor_ = true;
    // Owned here, also without a parent window.
    QPointer<SearchDialog> find_;
    QPointer<SearchDialog> replace_;
};

} // namespace quillane::ui
