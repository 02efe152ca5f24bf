#pragma once

#include "core/shell/SetupColours.h"
#include "ui/editor/EditorFonts.h"
#include "ui/shell/SetupPage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace quillane::ui {

class ElementPreviewBox;

// The "Editor" page: the editor font, options and colour elements. Everything the editor
// pages use takes effect at once; the two check boxes the editor window reads only on
// Apply do not.
class SetupEditorPage : public SetupPage {
    Q_OBJECT
public:
    SetupEditorPage(const SetupContext& context, QWidget* parent = nullptr);

    // Selects the first element.
    void load(const Settings& settings) override;
    void store(Settings& settings, IntegerFieldTexts& texts) const override;

    const ElementColours& elementColours() const { return colours_; }
    // What the preview box shows.
    const ElementPreview& preview() const;

private:
    void refreshPreview();
    void showSelected();
    void changedAtOnceToo();
    void chooseScheme(int item);
    void pickSwatch(int swatch, bool leftButton);
    void chooseFont();

    SetupContext context_;
    ElementColours colours_;
    std::string fontName_;
    int fontSize_ = 0;
    int tabSize_ = 0;
    std::array<int, FontStyleCount> extraSpace_{};
    QLineEdit* eFont_ = nullptr;
    QComboBox* cbSpeed_ = nullptr;
    QCheckBox* cbInsert_ = nullptr;
    QCheckBox* cbAutoIndent_ = nullptr;
    QCheckBox* cbUnIndents_ = nullptr;
    QCheckBox* cbFindText_ = nullptr;
    QCheckBox* cbUnix_ = nullptr;
    QLineEdit* eTabSize_ = nullptr;
    QCheckBox* cColorDisable_ = nullptr;
    QListWidget* lColor_ = nullptr;
    QCheckBox* cbBold_ = nullptr;
    QCheckBox* cbItalic_ = nullptr;
    QCheckBox* cAll_ = nullptr;
    ElementPreviewBox* preview_ = nullptr;
};

} // namespace quillane::ui
