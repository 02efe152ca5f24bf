#pragma once

#include "core/shell/SetupDefaults.h"
#include "ui/shell/SetupPage.h"

#include <QString>
#include <functional>
#include <string>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillane::ui {

// Whether a control's change enables Apply. Some do not; their values are saved all the same.
enum class Notify { Apply, Silent };

// Controls of the options pages, named as the settings store names them. Only what the user
// does counts as a change, never what load() puts into a control.
QLineEdit* NewSetupEdit(SetupPage& page, const char* name, Notify notify);
QCheckBox* NewSetupCheck(SetupPage& page, const char* name, const char* caption, Notify notify);
QLabel* NewSetupLabel(const QString& text, QWidget* parent);
// A "..." button beside a field, named after it ("ePath3" gives "ePath3Browse"). It runs
// `browse`, and a choice made there (true) enables Apply.
QPushButton* NewBrowseButton(SetupPage& page, const QLineEdit* field, std::function<bool()> browse);
QPushButton* NewDefaultButton(SetupPage& page, const char* name, DefaultButton button);
// A row of the page's grid: the label, the field, and when given its "..." button.
void AddFieldRow(QGridLayout& grid, int row, const char* label, QLineEdit* field,
                 QPushButton* browse = nullptr);

// Settings texts follow the system's encoding, as paths and command lines do.
QString SettingText(const std::string& text);
std::string SettingText(const QString& text);
void SetField(QLineEdit* field, const std::string& text);
std::string FieldText(const QLineEdit* field);

// The file dialog started at the field's text, with a BrowseFilter entry preselected; the
// chosen file, or empty when the user cancelled.
QString ChooseFile(const SetupContext& context, int filterIndex, const QLineEdit* field);
// A "..." button's choice put into the field; false when the user cancelled.
bool BrowseFile(const SetupContext& context, int filterIndex, QLineEdit* field);
bool BrowseDirectory(const SetupContext& context, QLineEdit* field);

} // namespace quillane::ui
