#include "ui/shell/DialogMessageReporter.h"

#include "core/shell/Product.h"
#include "ui/shell/MessageText.h"
#include "ui/shell/TfMess.h"
#include "ui/shell/Utf8.h"

#include <QMessageBox>

namespace quillane::ui {

DialogMessageReporter::DialogMessageReporter(QWidget* parent)
    : fMess_(std::make_unique<TfMess>(parent)) {}

DialogMessageReporter::~DialogMessageReporter() = default;

int DialogMessageReporter::report(int kind, const std::string& text) {
    // A message raised while the dialog is up (from events it lets through) gets a dialog
    // of its own instead of re-entering the one in use.
    if (fMess_->isVisible()) {
        TfMess nested(fMess_->parentWidget());
        const int result = nested.showMessage(kind, text);
        nextTimeChecked_ = nested.nextTimeChecked();
        return result;
    }
    const int result = fMess_->showMessage(kind, text);
    nextTimeChecked_ = fMess_->nextTimeChecked();
    return result;
}

void DialogMessageReporter::plain(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, FromUtf8View(ProductName),
                    DecodeMessageText(text, IsValidUtf8(text)), QMessageBox::Ok,
                    fMess_->parentWidget());
    box.exec();
}

} // namespace quillane::ui
