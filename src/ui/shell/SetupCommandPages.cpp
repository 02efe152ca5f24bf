/*
 * Builds four options pages from one class, each described by a table of option fields, previews
 * and a version choice. load() and store() move values between the controls and the compiler
 * settings through member pointers in those tables. Each user change emits changed(), which
 * recomputes the previews from the edited settings of the whole dialog with this page's controls
 * stored on top. Because setting controls from code emits none of the connected signals, load()
 * refreshes the previews itself.
 */
#include "core/pipeline/CommandPreviews.h"
#include "ui/shell/SetupControls.h"
#include "ui/shell/SetupPages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

namespace quillane::ui {

namespace {

// An option text of the "Compiler" section; `beside` puts it right of the field before.
struct OptionField {
    const char* name;
    const char* label;
    // One member pointer serves both load() and store(), so a field cannot be read from one
    // setting and written to another.
    std::string CompilerSettings::*value;
    bool beside = false;
};

// A read-only text showing what the build runs for one step, and why nothing when it runs
// nothing.
struct PreviewLabel {
    const char* name;
    const char* caption;
    // Names the list in CommandPreviews whose entries become the lines of this label.
    std::vector<std::string> CommandPreviews::*lines;
    const char* whenEmpty = "";
};

// The version choice a page offers beside its options.
enum class VersionChoice { None, Pilrc, PrcTools };

// What distinguishes one page from another. The order of fields and previews matters: it sets the
// rows of the grid, and the page finds the control of an entry by the same index.
struct CommandPageKind {
    std::vector<OptionField> fields;
    std::vector<PreviewLabel> previews;
    VersionChoice versions;
    const char* defaultName;
    DefaultButton defaultButton;
};

// The prc-tools versions in the order they are shown.
struct PrcToolsVersion {
    const char* name;
    const char* caption;
    bool CompilerSettings::*value;
};
// The order also ties each entry to its radio button: prcTools_[k] shows and stores the setting of
// PrcToolsVersions[k].
constexpr PrcToolsVersion PrcToolsVersions[] = {
    {"prc20", "prc-tools version 2.0", &CompilerSettings::prcTools20},
    {"prc050", "prc-tools version 0.5.0", &CompilerSettings::prcTools050},
    {"prc22", "prc-tools version 2.2", &CompilerSettings::prcTools22},
};

// The pilrc, gcc, obj-res and build-prc pages: option texts, the command lines they make,
// the version choice, and a Default button.
class CommandLinePage : public SetupPage {
public:
    // Takes the page description over by move and builds the widgets from kind_, since the kind
    // parameter is empty or unspecified after the move.
    CommandLinePage(const SetupContext& context, CommandPageKind kind, QWidget* parent)
        : SetupPage(parent), context_(context), kind_(std::move(kind)) {
        auto* layout = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        // The row is raised before each new line, so the first field lands in row 0. A field
        // marked beside stays in the current row and takes the next column, so the first field of
        // a page must not be marked. On the gcc page eGCC1 gets row 0, column 1, eGCC2 row 1,
        // column 1, and eGCC2e row 1, column 2.
        int row = -1;
        int column = 1;
        for (const OptionField& option : kind_.fields) {
            QLineEdit* field = NewSetupEdit(*this, option.name, Notify::Apply);
            field->setMaxLength(static_cast<int>(MaxOptionTextLength));
            fields_.push_back(field);
            if (option.beside) {
                grid->addWidget(field, row, ++column);
                continue;
            }
            column = 1;
            AddFieldRow(*grid, ++row, option.label, field);
        }
        for (const PreviewLabel& preview : kind_.previews) {
            auto* line = new QLabel(this);
            line->setObjectName(preview.name);
            line->setTextInteractionFlags(Qt::TextSelectableByMouse);
            line->setFrameShape(QFrame::StyledPanel);
            line->setWordWrap(true);
            previews_.push_back(line);
            grid->addWidget(new QLabel(preview.caption, this), ++row, 0, Qt::AlignTop);
            // Fields start at column 1, so the last field's column number is also the number of
            // columns to span. On the gcc page it is 2, and the preview reaches under both fields
            // of the second pass.
            grid->addWidget(line, row, 1, 1, column);
        }
        grid->setColumnStretch(1, 1);
        layout->addLayout(grid);
        addVersionChoice(*layout);
        layout->addStretch();
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(NewDefaultButton(*this, kind_.defaultName, kind_.defaultButton));
        layout->addLayout(buttons);
        // Edits, version clicks and the Default button all report through changed(), so this one
        // connection keeps the previews current for them.
        connect(this, &SetupPage::changed, this, &CommandLinePage::refreshPreviews);
    }

    void load(const Settings& settings) override {
        for (std::size_t k = 0; k < fields_.size(); ++k)
            SetField(fields_[k], settings.compiler.*kind_.fields[k].value);
        // The two pilrc buttons exist only on the page with that version choice and are null
        // elsewhere.
        if (pilrc20_) {
            // Qt does not let the checked button of an exclusive pair be unchecked directly. When
            // pilrc2x turns false, it is checking the 1.5 button on the next line that clears this
            // one.
            pilrc20_->setChecked(settings.compiler.pilrc2x);
            pilrc15_->setChecked(!settings.compiler.pilrc2x);
        }
        // On pages without the prc-tools choice the vector is empty and the loop does nothing.
        // Otherwise each button follows its own flag, so none is checked when the three flags are
        // false.
        for (std::size_t k = 0; k < prcTools_.size(); ++k)
            prcTools_[k]->setChecked(settings.compiler.*PrcToolsVersions[k].value);
        if (multi_)
            multi_->setChecked(settings.compiler.prcMulti);
        // setText() and setChecked() emit neither textEdited nor clicked, so nothing else would
        // update the previews after a load.
        refreshPreviews();
    }

    // Writes just the settings this page has controls for and leaves the others as passed in.
    // editedSettings() relies on this when it stores over values gathered from the other pages.
    // The integer texts go unused, as the page has no integer field.
    void store(Settings& settings, IntegerFieldTexts&) const override {
        for (std::size_t k = 0; k < fields_.size(); ++k)
            settings.compiler.*kind_.fields[k].value = FieldText(fields_[k]);
        if (pilrc20_)
            settings.compiler.pilrc2x = pilrc20_->isChecked();
        for (std::size_t k = 0; k < prcTools_.size(); ++k)
            settings.compiler.*PrcToolsVersions[k].value = prcTools_[k]->isChecked();
        if (multi_)
            settings.compiler.prcMulti = multi_->isChecked();
    }

    // Values on other pages may have changed since the last refresh without a changed() from this
    // page.
    void shown() override { refreshPreviews(); }

private:
    void addVersionChoice(QVBoxLayout& layout) {
        if (kind_.versions == VersionChoice::None)
            return;
        auto* group = new QGroupBox("Version:", this);
        auto* column = new QVBoxLayout(group);
        if (kind_.versions == VersionChoice::Pilrc) {
            pilrc20_ = new QRadioButton("PILRC Version 2.x", group);
            pilrc20_->setObjectName("rbPilrc20");
            pilrc15_ = new QRadioButton(
                "PILRC Version 1.5  (Does not support SCROLBAR, COMPRESED BITMAP, AUTOSHIFT, ...)",
                group);
            pilrc15_->setObjectName("rbPilrc15");
            for (QRadioButton* button : {pilrc20_, pilrc15_}) {
                column->addWidget(button);
                // clicked comes once for the button the user pressed; toggled would also come from
                // the button being cleared, and from load().
                connect(button, &QRadioButton::clicked, this, &SetupPage::changed);
            }
        } else {
            // One or none of the three: a fresh settings file has none chosen.
            for (const PrcToolsVersion& version : PrcToolsVersions) {
                auto* button = new QRadioButton(version.caption, group);
                button->setObjectName(version.name);
                // Qt would otherwise keep one of the buttons checked once one had been, and load()
                // could not return to none. choose() does the excluding instead.
                button->setAutoExclusive(false);
                connect(button, &QRadioButton::clicked, this, [this, button] { choose(button); });
                column->addWidget(button);
                prcTools_.push_back(button);
            }
            // The helper creates the box as a child of the page, so it is moved into the group
            // that lays it out.
            multi_ = NewSetupCheck(*this, "prcMulti", "Multiple code resources", Notify::Apply);
            multi_->setParent(group);
            column->addWidget(multi_);
        }
        layout.addWidget(group);
    }

    // Leaves exactly the clicked button checked. Without auto-exclusion a click on a checked
    // button unchecks it, and the loop checks it again, so a user can switch versions but not
    // return to none.
    void choose(QRadioButton* chosen) {
        for (QRadioButton* button : prcTools_)
            button->setChecked(button == chosen);
        emit changed();
    }

    // Every page's values as they stand, since the tool names and paths come from others.
    Settings editedSettings() const {
        // Without an edited callback the other pages' values are the defaults of Settings. This
        // page's controls are stored last, so they win over whatever the callback returned for the
        // same settings.
        Settings settings = context_.edited ? context_.edited() : Settings{};
        IntegerFieldTexts texts;
        store(settings, texts);
        return settings;
    }

    void refreshPreviews() {
        // Skips gathering settings and computing commands when there is no label to fill.
        if (previews_.empty())
            return;
        // Without a project callback the commands are made for a placeholder project, so the
        // previews still have something to work from.
        const PreviewProject project =
            context_.previewProject ? context_.previewProject() : PlaceholderProject();
        const CommandPreviews previews = PreviewCommands(editedSettings(), project);
        for (std::size_t k = 0; k < previews_.size(); ++k) {
            const PreviewLabel& preview = kind_.previews[k];
            QStringList lines;
            for (const std::string& line : previews.*preview.lines)
                lines << SettingText(line);
            // Each command gets its own line. An empty list shows the reason text instead, such as
            // "(no units to compile)" for the first gcc pass, or a blank label when the entry
            // gives none.
            previews_[k]->setText(lines.isEmpty() ? QString(preview.whenEmpty) : lines.join('\n'));
        }
    }

    SetupContext context_;
    CommandPageKind kind_;
    // Built in the order of kind_.fields, so equal indexes belong together; previews_ follows
    // kind_.previews in the same way.
    std::vector<QLineEdit*> fields_;
    std::vector<QLabel*> previews_;
    QRadioButton* pilrc20_ = nullptr;
    QRadioButton* pilrc15_ = nullptr;
    std::vector<QRadioButton*> prcTools_;
    QCheckBox* multi_ = nullptr;
};

} // namespace

SetupPage* CreatePilrcPage(const SetupContext& context, QWidget* parent) {
    return new CommandLinePage(context,
                               {{{"ePilrc", "Parameters:", &CompilerSettings::pilrc}},
                                {{"lPilrcOut", "Output:", &CommandPreviews::pilrc}},
                                VersionChoice::Pilrc,
                                "bPilrcDefault",
                                DefaultButton::Pilrc},
                               parent);
}

// The trailing true puts eGCC2e right of eGCC2, which is why its label is empty: no caption is
// made for a field placed beside another.
SetupPage* CreateGccPage(const SetupContext& context, QWidget* parent) {
    return new CommandLinePage(
        context,
        {{{"eGCC1", "Parameters (Pass 1):", &CompilerSettings::gcc1},
          {"eGCC2", "Parameters (Pass 2):", &CompilerSettings::gcc2},
          {"eGCC2e", "", &CompilerSettings::gcc2e, true}},
         {{"lGCC1", "Output", &CommandPreviews::compile, "(no units to compile)"},
          {"lGCC2", "Output", &CommandPreviews::link}},
         VersionChoice::PrcTools,
         "bGCCDefault",
         DefaultButton::Gcc},
        parent);
}

// The version choice is None, so the version buttons stay absent and store() leaves the version
// flags and prcMulti as they were.
SetupPage* CreateObjResPage(const SetupContext& context, QWidget* parent) {
    return new CommandLinePage(
        context,
        {{{"eGCC3", "Parameters:", &CompilerSettings::gcc3}},
         {{"lGCC3", "Output:", &CommandPreviews::objRes, "(not run with multiple code resources)"}},
         VersionChoice::None,
         "bGCC3Default",
         DefaultButton::ObjRes},
        parent);
}

SetupPage* CreateBuildPrcPage(const SetupContext& context, QWidget* parent) {
    return new CommandLinePage(context,
                               {{{"eGCC4", "Parameters:", &CompilerSettings::gcc4}},
                                {{"lGCC4", "Output:", &CommandPreviews::buildPrc}},
                                VersionChoice::None,
                                "Button2",
                                DefaultButton::BuildPrc},
                               parent);
}

} // namespace quillane::ui
