/*
 * Creates the controls shared by the options pages and moves text between settings, fields and
 * dialogs. Edits and check boxes are wired to the page's changed() signal on request, and browse
 * and Default buttons emit it themselves after acting. The browse helpers change a field and
 * return true only for a choice made, which is the result NewBrowseButton() waits for.
 */
#include "ui/shell/SetupControls.h"

#include "core/shell/SetupBrowse.h"
#include "ui/shell/Text.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quillane::ui {

QLineEdit* NewSetupEdit(SetupPage& page, const char* name, Notify notify) {
    auto* field = new QLineEdit(&page);
    field->setObjectName(name);
    // textEdited is emitted for typing but not for setText(), which keeps load() from counting as
    // a change.
    if (notify == Notify::Apply)
        QObject::connect(field, &QLineEdit::textEdited, &page, &SetupPage::changed);
    return field;
}

QCheckBox* NewSetupCheck(SetupPage& page, const char* name, const char* caption, Notify notify) {
    auto* box = new QCheckBox(caption, &page);
    box->setObjectName(name);
    // clicked is not emitted by setChecked(), so loading a value stays silent here too.
    if (notify == Notify::Apply)
        QObject::connect(box, &QCheckBox::clicked, &page, &SetupPage::changed);
    return box;
}

QLabel* NewSetupLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QPushButton* NewBrowseButton(SetupPage& page, const QLineEdit* field,
                             std::function<bool()> browse) {
    auto* button = new QPushButton("...", &page);
    button->setObjectName(field->objectName() + "Browse");
    button->setFixedWidth(button->fontMetrics().horizontalAdvance("...") + 16);
    // The page is the connection's context object, so Qt drops the connection when the page is
    // destroyed and the captured reference is not used afterwards.
    QObject::connect(button, &QPushButton::clicked, &page, [&page, browse = std::move(browse)] {
        if (browse())
            emit page.changed();
    });
    return button;
}

QPushButton* NewDefaultButton(SetupPage& page, const char* name, DefaultButton button) {
    auto* press = new QPushButton("&Default", &page);
    press->setObjectName(name);
    QObject::connect(press, &QPushButton::clicked, &page, [&page, button] {
        // Through the page's own load and store, so every field the button sets shows it.
        Settings settings;
        IntegerFieldTexts texts;
        // Starts from default settings and overlays this page's current values, so fields the
        // button does not set come back unchanged from load().
        page.store(settings, texts);
        ApplyDefaultButton(button, settings);
        page.load(settings);
        emit page.changed();
    });
    return press;
}

void AddFieldRow(QGridLayout& grid, int row, const char* label, QLineEdit* field,
                 QPushButton* browse) {
    // The caption shares the field's parent, and as its buddy it passes the keyboard focus of a
    // mnemonic to the field.
    auto* caption = new QLabel(label, field->parentWidget());
    caption->setBuddy(field);
    grid.addWidget(caption, row, 0);
    grid.addWidget(field, row, 1);
    if (browse)
        grid.addWidget(browse, row, 2);
}

QString SettingText(const std::string& text) {
    return PathToQString(text);
}

std::string SettingText(const QString& text) {
    return PathFromQString(text);
}

void SetField(QLineEdit* field, const std::string& text) {
    field->setText(SettingText(text));
}

std::string FieldText(const QLineEdit* field) {
    return SettingText(field->text());
}

QString ChooseFile(const SetupContext& context, int filterIndex, const QLineEdit* field) {
    // A dialog that was not supplied gives the same empty result as a cancelled one, so callers
    // need a single check.
    if (!context.dialogs.chooseFile)
        return {};
    return context.dialogs.chooseFile(filterIndex, field->text());
}

bool BrowseFile(const SetupContext& context, int filterIndex, QLineEdit* field) {
    const QString file = ChooseFile(context, filterIndex, field);
    if (file.isEmpty())
        return false;
    field->setText(file);
    return true;
}

bool BrowseDirectory(const SetupContext& context, QLineEdit* field) {
    if (!context.dialogs.chooseDirectory)
        return false;
    // The starting folder is worked out from the field's text and the current directory.
    const std::string start =
        DirectoryChooserStart(FieldText(field), PathFromQString(QDir::currentPath()));
    const QString directory = context.dialogs.chooseDirectory(SettingText(start));
    if (directory.isEmpty())
        return false;
    field->setText(directory);
    return true;
}

} // namespace quillane::ui
