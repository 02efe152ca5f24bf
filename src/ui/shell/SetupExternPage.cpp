/*
 * Shows the file associations as numbered rows of pattern, command and two check boxes, and copies
 * them to and from settings.association. The constructor creates the controls and remembers them
 * in rows_; load and store then walk that array by index, so entry k of the settings is always row
 * k of the page. The context is needed only for the browse buttons.
 */
#include "core/shell/SetupBrowse.h"
#include "ui/shell/SetupControls.h"
#include "ui/shell/SetupPages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace quillane::ui {

namespace {

// Only the first row's command and the fourth row's pipe box enable Apply; the row's "..."
// buttons all do.
Notify commandNotify(int n) {
    return n == 1 ? Notify::Apply : Notify::Silent;
}
Notify pipeNotify(int n) {
    return n == 4 ? Notify::Apply : Notify::Silent;
}

// Callers pass c_str() of the returned temporary, which stays valid only until the call it is
// passed to has returned.
std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// What the build and the project tree do with extern nodes, by file pattern.
class ExternPage : public SetupPage {
public:
    ExternPage(const SetupContext& context, QWidget* parent)
        : SetupPage(parent), context_(context) {
        auto* grid = new QGridLayout;
        const char* headings[] = {"File Extension", "Commands", "", "Execute in pipe",
                                  "Editable in editor"};
        for (int column = 0; column < 5; ++column)
            grid->addWidget(new QLabel(headings[column], this), 0, column);
        // Counting starts at 1 because grid row 0 holds the headings. With n = 1 the controls go
        // into rows_[0], stand in grid row 1 and are named "eExt1", "eCommand1" and so on.
        for (int n = 1; n <= AssociationRowCount; ++n) {
            Row& row = rows_[static_cast<std::size_t>(n - 1)];
            row.ext = NewSetupEdit(*this, numbered("eExt", n).c_str(), Notify::Silent);
            row.command = NewSetupEdit(*this, numbered("eCommand", n).c_str(), commandNotify(n));
            row.pipe = NewSetupCheck(*this, numbered("cPipe", n).c_str(), "", pipeNotify(n));
            row.edit = NewSetupCheck(*this, numbered("cEdit", n).c_str(), "", Notify::Silent);
            // The lambda below captures this pointer by value, so each button keeps the command
            // field of its own row once the loop has moved on.
            QLineEdit* command = row.command;
            grid->addWidget(row.ext, n, 0);
            grid->addWidget(command, n, 1);
            grid->addWidget(NewBrowseButton(*this, command,
                                            [this, command] {
                                                return BrowseFile(context_, BrowsePrograms,
                                                                  command);
                                            }),
                            n, 2);
            grid->addWidget(row.pipe, n, 3, Qt::AlignCenter);
            grid->addWidget(row.edit, n, 4, Qt::AlignCenter);
        }
        // The command column takes the spare width, as command lines are the longest entries.
        grid->setColumnStretch(1, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addWidget(NewSetupLabel("Example: *.prc | PILRC -q @.prc | Yes |Yes\n"
                                        "where @ is filename without extension.\n"
                                        "Quillane already has predefined extension for "
                                        "\"Editable in Editor\"\n"
                                        "*.c; *.h; *.rcp; *.asm; *.inc; *.txt; *.ini; *.cpp; *.hpp",
                                        this));
        layout->addStretch();
    }

    void load(const Settings& settings) override {
        for (std::size_t k = 0; k < rows_.size(); ++k) {
            const AssociationRow& values = settings.association[k];
            SetField(rows_[k].ext, values.ext);
            SetField(rows_[k].command, values.command);
            rows_[k].pipe->setChecked(values.pipe);
            rows_[k].edit->setChecked(values.edit);
        }
    }

    void store(Settings& settings, IntegerFieldTexts&) const override {
        // The braces fill an association by position: pattern, command, pipe, edit. A change in
        // the order of its members has to be matched here.
        for (std::size_t k = 0; k < rows_.size(); ++k)
            settings.association[k] = {FieldText(rows_[k].ext), FieldText(rows_[k].command),
                                       rows_[k].pipe->isChecked(), rows_[k].edit->isChecked()};
    }

private:
    struct Row {
        QLineEdit* ext = nullptr;
        QLineEdit* command = nullptr;
        QCheckBox* pipe = nullptr;
        QCheckBox* edit = nullptr;
    };

    // A copy, so the browse buttons do not depend on the caller's object after construction.
    SetupContext context_;
    std::array<Row, AssociationRowCount> rows_{};
};

} // namespace

SetupPage* CreateExternPage(const SetupContext& context, QWidget* parent) {
    return new ExternPage(context, parent);
}

} // namespace quillane::ui
