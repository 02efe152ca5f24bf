/*
 * Presents the global options mostly from a table: each OptionBoxes entry ties a check box to one
 * bool of OptionsSettings. The constructor makes a box per entry, and load and store go through
 * boxes and table with the same index, so a further on/off option needs only a new entry. The
 * tree's expand flag and the auto ID are handled by hand, because the first lives in the display
 * settings and the second is a number.
 */
#include "ui/shell/SetupControls.h"
#include "ui/shell/SetupPages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <vector>

namespace quillane::ui {

namespace {

struct OptionBox {
    const char* name;
    const char* caption;
    // A pointer to member: it names a field without naming an object, and
    // `settings.options.*value` then reads or writes that field in the settings at hand.
    bool OptionsSettings::*value;
    Notify notify;
};

// In the order of the "Options" section; the compiler message, bitmap path and beep boxes
// do not enable Apply.
constexpr OptionBox OptionBoxes[] = {
    {"cResourceID", "User can't edit resource ID number", &OptionsSettings::resourceId,
     Notify::Apply},
    {"cImportID", "During import resource, program automatic create new resource ID",
     &OptionsSettings::importId, Notify::Apply},
    {"cBackupPRJ", "Automatic Backup Project", &OptionsSettings::backupPrj, Notify::Apply},
    {"cBackupEDI", "Automatic Backup Editor Files", &OptionsSettings::backupEdi, Notify::Apply},
    {"cDeleteObj",
     "Automatic Clean Project = Delete compiler object file on Build Project ... | *.bin | *. | "
     "*.grc | *.o | *.prc |",
     &OptionsSettings::deleteObj, Notify::Apply},
    {"cbCompileInfo", "Display message if compiler has errors", &OptionsSettings::compInfo,
     Notify::Silent},
    {"cbBitmapPath", "Save bitmap resource name as full path name", &OptionsSettings::bmpPath,
     Notify::Silent},
    {"cbBeep", "Beep on compiler completion", &OptionsSettings::beepInfo, Notify::Silent},
    {"cControlType", "Display type in controls property drop down list box.",
     &OptionsSettings::controlType, Notify::Apply},
};

// The global options, the first auto ID and whether the tree shows controls.
class OptionsPage : public SetupPage {
public:
    OptionsPage(const SetupContext&, QWidget* parent) : SetupPage(parent) {
        auto* layout = new QVBoxLayout(this);
        for (const OptionBox& option : OptionBoxes) {
            // Boxes are added in table order, so boxes_[k] belongs to OptionBoxes[k]; load and
            // store rely on it.
            boxes_.push_back(NewSetupCheck(*this, option.name, option.caption, option.notify));
            layout->addWidget(boxes_.back());
        }
        expand_ = NewSetupCheck(*this, "cExpand", "Project expand resource to contol level",
                                Notify::Apply);
        layout->addWidget(expand_);
        autoId_ = NewSetupEdit(*this, "eAutoID", Notify::Silent);
        auto* grid = new QGridLayout;
        AddFieldRow(*grid, 0, "Start Auto ID:", autoId_);
        grid->setColumnStretch(2, 1);
        layout->addLayout(grid);
        layout->addStretch();
    }

    void load(const Settings& settings) override {
        for (std::size_t k = 0; k < boxes_.size(); ++k)
            boxes_[k]->setChecked(settings.options.*OptionBoxes[k].value);
        expand_->setChecked(settings.display.expand);
        autoId_->setText(QString::number(settings.options.autoId));
    }

    // The auto ID goes into the texts as it stands in the field, and settings.options.autoId is
    // left as it was. The check boxes are written straight into the settings.
    void store(Settings& settings, IntegerFieldTexts& texts) const override {
        for (std::size_t k = 0; k < boxes_.size(); ++k)
            settings.options.*OptionBoxes[k].value = boxes_[k]->isChecked();
        settings.display.expand = expand_->isChecked();
        texts.autoId = FieldText(autoId_);
    }

private:
    std::vector<QCheckBox*> boxes_;
    QCheckBox* expand_ = nullptr;
    QLineEdit* autoId_ = nullptr;
};

} // namespace

SetupPage* CreateOptionsPage(const SetupContext& context, QWidget* parent) {
    return new OptionsPage(context, parent);
}

} // namespace quillane::ui
