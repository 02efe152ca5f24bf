/*
 * Edits the locations of the tools and the flag that says whether to use them. Each location is a
 * text field with a browse button that writes into the same field, so load and store deal with the
 * fields alone. The browse dialogs come from the context, which the page keeps for as long as its
 * buttons can be pressed.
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

namespace quillane::ui {

namespace {

// Where the tool chain and the Palm OS Debugger are.
class PathPage : public SetupPage {
public:
    PathPage(const SetupContext& context, QWidget* parent) : SetupPage(parent), context_(context) {
        // The three fields have to exist before the rows are built, because each browse button is
        // handed the pointer to its field.
        pilrc_ = NewSetupEdit(*this, "pathPILRC", Notify::Apply);
        gcc_ = NewSetupEdit(*this, "pathGCC", Notify::Apply);
        debug_ = NewSetupEdit(*this, "pathDEBUG", Notify::Apply);
        auto* grid = new QGridLayout;
        AddFieldRow(*grid, 0, "PilRC Path:", pilrc_, NewBrowseButton(*this, pilrc_, [this] {
            return BrowseDirectory(context_, pilrc_);
        }));
        AddFieldRow(*grid, 1, "GCC Path:", gcc_, NewBrowseButton(*this, gcc_, [this] {
            return BrowseDirectory(context_, gcc_);
        }));
        // The debugger is a single program, so this button picks a file, while the two above pick
        // directories.
        AddFieldRow(*grid, 2, "Palm-Debugger:", debug_, NewBrowseButton(*this, debug_, [this] {
            return BrowseFile(context_, BrowsePrograms, debug_);
        }));
        grid->setColumnStretch(1, 1);
        // Silent: ticking this box does not enable Apply by itself, unlike an edit of the paths.
        use_ = NewSetupCheck(*this, "pathUSE",
                             "Check this box if you want to Quillane use above paths when call "
                             "compiler executable",
                             Notify::Silent);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addWidget(use_);
        layout->addWidget(NewSetupLabel("Without the box checked, pilrc and the tools of the GCC "
                                        "tool chain are found through the search path (PATH).",
                                        this));
        layout->addStretch();
        layout->addWidget(NewSetupLabel("Tested with Palm OS Debugger v3.5H [Built: Oct 20 2000 "
                                        "15:46:58] coming with Handspring tools.",
                                        this));
    }

    void load(const Settings& settings) override {
        SetField(pilrc_, settings.path.pilrc);
        SetField(gcc_, settings.path.gcc);
        SetField(debug_, settings.path.debug);
        use_->setChecked(settings.path.use);
    }

    void store(Settings& settings, IntegerFieldTexts&) const override {
        // Replaces the whole path value by position: PilRC, GCC, debugger, flag. The first three
        // are all texts, so swapping two of them would still compile.
        settings.path = {FieldText(pilrc_), FieldText(gcc_), FieldText(debug_), use_->isChecked()};
    }

private:
    SetupContext context_;
    QLineEdit* pilrc_ = nullptr;
    QLineEdit* gcc_ = nullptr;
    QLineEdit* debug_ = nullptr;
    QCheckBox* use_ = nullptr;
};

} // namespace

SetupPage* CreatePathPage(const SetupContext& context, QWidget* parent) {
    return new PathPage(context, parent);
}

} // namespace quillane::ui
