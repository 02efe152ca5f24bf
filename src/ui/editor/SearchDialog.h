#pragma once

#include "core/editor/FindReplace.h"

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace quillane::ui {

// The editor's modeless find dialog, and with `withReplace` its replace dialog: the texts and
// the two options, searching downward only. The buttons only signal; what they do is the
// owner's. The texts stay between uses.
class SearchDialog : public QDialog {
    Q_OBJECT
public:
    SearchDialog(QWidget* parent, bool withReplace);

    // Palm text.
    std::string findText() const;
    void setFindText(const std::string& text);
    std::string replaceText() const;
    SearchOptions options() const;

    QLineEdit* findEdit() const { return eFind_; }
    QLineEdit* replaceEdit() const { return eReplace_; }
    QCheckBox* matchCaseBox() const { return cbMatchCase_; }
    QCheckBox* wholeWordBox() const { return cbWholeWord_; }
    QPushButton* findNextButton() const { return bFindNext_; }
    QPushButton* replaceButton() const { return bReplace_; }
    QPushButton* replaceAllButton() const { return bReplaceAll_; }
    QPushButton* cancelButton() const { return bCancel_; }

    // Shows the dialog in front with its find text selected for typing over.
    void showForSearch();

signals:
    void findNext();
    void replaceOne();
    void replaceAll();

private:
    QLineEdit* eFind_ = nullptr;
    QLineEdit* eReplace_ = nullptr;
    QCheckBox* cbMatchCase_ = nullptr;
    QCheckBox* cbWholeWord_ = nullptr;
    QPushButton* bFindNext_ = nullptr;
    QPushButton* bReplace_ = nullptr;
    QPushButton* bReplaceAll_ = nullptr;
    QPushButton* bCancel_ = nullptr;
};

} // namespace quillane::ui
