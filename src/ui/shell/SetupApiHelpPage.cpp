/*
 * Builds the options page for two help locations, settings.help.api and settings.help.pdf. load()
 * puts both texts into line edits and store() reads them back, so the controls themselves hold the
 * edited state. Typing emits changed() from the edits, while a browse button emits it after its
 * callback returns true. The callbacks therefore just fill the field and report whether a choice
 * was made.
 */
#include "core/shell/SetupBrowse.h"
#include "ui/shell/SetupControls.h"
#include "ui/shell/SetupPages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {

// Where keyword help and the Palm OS documentation are found.
class ApiHelpPage : public SetupPage {
public:
    ApiHelpPage(const SetupContext& context, QWidget* parent)
        : SetupPage(parent), context_(context) {
        help_ = NewSetupEdit(*this, "eHelp", Notify::Apply);
        pdf_ = NewSetupEdit(*this, "eAPI", Notify::Apply);
        auto* grid = new QGridLayout;
        AddFieldRow(*grid, 0, "Help Location:", help_, NewBrowseButton(*this, help_, [this] {
            return BrowseFile(context_, BrowseHelpFile, help_);
        }));
        grid->addWidget(NewSetupLabel("The Palm OS API reference that Ctrl+F1 in the editor "
                                      "opens at the word under the cursor: a help file, a "
                                      "folder of pages named after the API words, or a web "
                                      "address with %s where the word goes.",
                                      this),
                        1, 1);
        // The PDF field needs its own callback because BrowseFile() would store the chosen file
        // itself, not the location derived from it.
        AddFieldRow(*grid, 2, "PDF Location:", pdf_,
                    NewBrowseButton(*this, pdf_, [this] { return browsePdf(); }));
        grid->addWidget(NewSetupLabel("The folder of the Palm OS documentation in PDF form, "
                                      "opened from the Help menu. Choose any document in it.",
                                      this),
                        3, 1);
        grid->setColumnStretch(1, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addStretch();
    }

    void load(const Settings& settings) override {
        SetField(help_, settings.help.api);
        SetField(pdf_, settings.help.pdf);
    }

    void store(Settings& settings, IntegerFieldTexts&) const override {
        settings.help.api = FieldText(help_);
        settings.help.pdf = FieldText(pdf_);
    }

private:
    // The location is the chosen document's folder.
    bool browsePdf() {
        const QString file = ChooseFile(context_, BrowseAcrobat, pdf_);
        if (file.isEmpty())
            return false;
        // Setting the text from code does not emit textEdited; the true returned below is what
        // makes the browse button emit changed().
        SetField(pdf_, PdfLocation(SettingText(file)));
        return true;
    }

    // Held by value, so the button callbacks can use it after the constructor's argument is gone.
    SetupContext context_;
    QLineEdit* help_ = nullptr;
    QLineEdit* pdf_ = nullptr;
};

} // namespace

SetupPage* CreateApiHelpPage(const SetupContext& context, QWidget* parent) {
    return new ApiHelpPage(context, parent);
}

} // namespace quillane::ui
