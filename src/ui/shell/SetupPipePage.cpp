/*
 * Edits the three numbers that govern reading from and writing to the pipe. load shows them as
 * decimal text, and store hands the texts on without parsing them, so the settings themselves are
 * not touched here. The page ignores its context, since it opens no dialogs and shows no previews.
 */
#include "ui/shell/SetupControls.h"
#include "ui/shell/SetupPages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {

// How tools run through the pipe: buffer size, wait slice and read count.
class PipePage : public SetupPage {
public:
    PipePage(const SetupContext&, QWidget* parent) : SetupPage(parent) {
        auto* grid = new QGridLayout;
        buffer_ = addRow(*grid, 0, "pipe_RW_Buf", "Read / Write buffer size for the pipe:", "KB");
        timeOut_ = addRow(*grid, 1, "pipe_TimeOut", "Time-out interval, in milliseconds:", "msec");
        loop_ = addRow(*grid, 2, "pipe_Loop", "Loop count reading pipe:", "times");
        // Column 3 is empty and takes the spare width, which keeps label, field and unit close
        // together.
        grid->setColumnStretch(3, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addStretch();
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(NewDefaultButton(*this, "piDefault", DefaultButton::Pipe));
        layout->addLayout(buttons);
    }

    void load(const Settings& settings) override {
        buffer_->setText(QString::number(settings.pipe.rwBuf));
        timeOut_->setText(QString::number(settings.pipe.timeOut));
        loop_->setText(QString::number(settings.pipe.loop));
    }

    // An empty or non-numeric entry is passed on as text too; turning it into a number is left to
    // whoever reads the texts.
    void store(Settings&, IntegerFieldTexts& texts) const override {
        texts.pipeRwBuf = FieldText(buffer_);
        texts.pipeTimeOut = FieldText(timeOut_);
        texts.pipeLoop = FieldText(loop_);
    }

private:
    // Makes one row and returns its field for the caller to keep. The unit goes into column 2,
    // next to what AddFieldRow places.
    QLineEdit* addRow(QGridLayout& grid, int row, const char* name, const char* label,
                      const char* unit) {
        QLineEdit* field = NewSetupEdit(*this, name, Notify::Apply);
        AddFieldRow(grid, row, label, field);
        grid.addWidget(new QLabel(unit, this), row, 2);
        return field;
    }

    QLineEdit* buffer_ = nullptr;
    QLineEdit* timeOut_ = nullptr;
    QLineEdit* loop_ = nullptr;
};

} // namespace

SetupPage* CreatePipePage(const SetupContext& context, QWidget* parent) {
    return new PipePage(context, parent);
}

} // namespace quillane::ui
