/*
 * Builds the editor page's controls and keeps them in step with the colour model `colours_` and
 * with the font name, font size and tab size held beside it. load copies a Settings value into
 * these, the user's clicks and typing change them, and store writes them back. Every change of
 * font, colours or selected element ends in refreshPreview, which also recomputes the per-style
 * spacing that store writes, so load has to run before the first store. Changes are announced
 * after the state is up to date, because a listener may ask for the values straight away.
 */
#include "ui/shell/SetupEditorPage.h"

#include "core/shell/IniValues.h"
#include "ui/shell/QtColors.h"
#include "ui/shell/SetupPages.h"
#include "ui/shell/Text.h"
#include "ui/shell/Utf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {

constexpr int SwatchSide = 14;
constexpr int SwatchColumns = 16;
// Integer division: 32 swatches over 16 columns give 2 rows. The count has to stay a multiple of
// 16, or the last swatches would fall below the widget's fixed height.
constexpr int SwatchRows = PaletteSwatchCount / SwatchColumns;

// chooseScheme casts the combo box index to EditorScheme, so the order here has to follow that
// enum.
constexpr const char* SchemeItems[EditorSchemeCount] = {"Defaults", "Classic", "Twilight", "Ocean"};

// The 32 swatches; a press names the swatch and whether it was the left button.
class SwatchPalette : public QWidget {
public:
    explicit SwatchPalette(std::function<void(int swatch, bool leftButton)> pressed)
        : pressed_(std::move(pressed)) {
        setObjectName("cPalette");
        // A one-pixel outline is drawn just past a rectangle's right and bottom edges, so the
        // widget is one pixel larger each way: 16 * 14 + 1 = 225 wide and 2 * 14 + 1 = 29 high.
        setFixedSize(SwatchColumns * SwatchSide + 1, SwatchRows * SwatchSide + 1);
    }

    // Swatches run row by row from the top left. Swatch 17 is in column 17 % 16 = 1 and row 17 /
    // 16 = 1, so its corner is at (14, 14). Painting and hit testing both use this, which keeps
    // them in agreement.
    QRect swatchRect(int swatch) const {
        return {swatch % SwatchColumns * SwatchSide, swatch / SwatchColumns * SwatchSide,
                SwatchSide, SwatchSide};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::black);
        for (int swatch = 0; swatch < PaletteSwatchCount; ++swatch) {
            const QRect rect = swatchRect(swatch);
            painter.fillRect(rect, ToQColor(PaletteSwatches[static_cast<std::size_t>(swatch)]));
            // Neighbours share their border line: the fill covers the line the previous swatch
            // drew, and this outline puts it back. Outlining before filling would lose it.
            painter.drawRect(rect);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint point = event->position().toPoint();
        // The rectangles do not overlap, so at most one matches. A press on the extra last pixel
        // column or row matches none and is ignored.
        for (int swatch = 0; swatch < PaletteSwatchCount; ++swatch)
            if (swatchRect(swatch).contains(point)) {
                // Any button other than the left one is reported as false, so the middle button
                // acts like the right one.
                pressed_(swatch, event->button() == Qt::LeftButton);
                return;
            }
    }

private:
    std::function<void(int, bool)> pressed_;
};

// The box has no parent yet; it gets one when the layout holding it is installed on a widget.
QCheckBox* checkBox(const char* name, const char* caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

} // namespace

// The selected element's name centred in the editor font, in its colours and style.
class ElementPreviewBox : public QFrame {
public:
    ElementPreviewBox() {
        setObjectName("pPreview");
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setMinimumSize(120, 40);
    }

    const ElementPreview& shown() const { return preview_; }

    void showPreview(const ElementPreview& preview, const EditorFontStyles& fonts) {
        preview_ = preview;
        // The set holds one font for each bold and italic combination. The spacing below is set on
        // this copy, so the caller's fonts stay as they were.
        font_ = fonts[static_cast<std::size_t>(FontStyleOf(preview.bold, preview.italic))];
        font_.setLetterSpacing(QFont::AbsoluteSpacing, preview.extraSpace);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // The base class draws the sunken frame, and contentsRect leaves that frame out, so the
        // background fill does not cover it.
        QFrame::paintEvent(event);
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.fillRect(inside, ToQColor(preview_.back));
        painter.setFont(font_);
        painter.setPen(ToQColor(preview_.color));
        painter.drawText(inside, Qt::AlignCenter, FromUtf8View(preview_.name));
    }

private:
    ElementPreview preview_;
    QFont font_;
};

SetupEditorPage::SetupEditorPage(const SetupContext& context, QWidget* parent)
    : SetupPage(parent), context_(context) {
    eFont_ = new QLineEdit;
    eFont_->setObjectName("eFont");
    // Read-only because the name must come from the font dialog; chooseFont sets the field and
    // fontName_ together.
    eFont_->setReadOnly(true);
    auto* eFontBrowse = new QPushButton("...");
    eFontBrowse->setObjectName("eFontBrowse");
    eFontBrowse->setFixedWidth(25);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(eFont_);
    fontRow->addWidget(eFontBrowse);
    cbSpeed_ = new QComboBox;
    cbSpeed_->setObjectName("cbSpeed");
    for (const char* item : SchemeItems)
        cbSpeed_->addItem(item);
    auto* top = new QFormLayout;
    top->addRow("Font:", fontRow);
    top->addRow("Predefined Colors:", cbSpeed_);

    auto* options = new QGroupBox("Options");
    auto* optionsLayout = new QVBoxLayout(options);
    cbInsert_ = checkBox("cbInsert", "Insert Mode");
    cbAutoIndent_ = checkBox("cbAutoIndent", "Auto Indent");
    cbUnIndents_ = checkBox("cbUnIndents", "Back Space UnIndents");
    cbFindText_ = checkBox("cbFindText", "Find text at cursor");
    cbUnix_ = checkBox("cbUnix", "Save file in Unix style (0x0A break line)");
    eTabSize_ = new QLineEdit;
    eTabSize_->setObjectName("eTabSize");
    // Two characters at most, so typing cannot give a tab size above 99.
    eTabSize_->setMaxLength(2);
    eTabSize_->setFixedWidth(30);
    cColorDisable_ = checkBox("cColorDisable", "Disable Syntax highliting");
    for (QCheckBox* box : {cbInsert_, cbAutoIndent_, cbUnIndents_, cbFindText_, cbUnix_})
        optionsLayout->addWidget(box);
    auto* tabRow = new QHBoxLayout;
    tabRow->addWidget(new QLabel("TabSize:"));
    tabRow->addWidget(eTabSize_);
    tabRow->addStretch();
    optionsLayout->addLayout(tabRow);
    optionsLayout->addWidget(cColorDisable_);
    optionsLayout->addStretch();

    auto* highlighting = new QGroupBox("Highlighting");
    auto* highlightingLayout = new QGridLayout(highlighting);
    auto* palette =
        new SwatchPalette([this](int swatch, bool leftButton) { pickSwatch(swatch, leftButton); });
    auto* hint =
        new QLabel("- Click Left mouse button to change font color, Right to change back.");
    hint->setWordWrap(true);
    lColor_ = new QListWidget;
    lColor_->setObjectName("lColor");
    for (const char* name : EditorElementNames)
        lColor_->addItem(name);
    // All eleven elements in sight, with no scroll bar.
    lColor_->setMinimumHeight(lColor_->sizeHintForRow(0) * EditorElementCount +
                              2 * lColor_->frameWidth());
    cbBold_ = checkBox("cbBold", "Bold");
    cbItalic_ = checkBox("cbItalic", "Italic");
    cAll_ = checkBox("cAll", "Applay Background to all");
    preview_ = new ElementPreviewBox;
    auto* styles = new QVBoxLayout;
    styles->addWidget(cbBold_);
    styles->addWidget(cbItalic_);
    styles->addWidget(cAll_);
    styles->addStretch();
    styles->addWidget(preview_);
    highlightingLayout->addWidget(palette, 0, 0, 1, 2);
    highlightingLayout->addWidget(hint, 1, 0, 1, 2);
    highlightingLayout->addWidget(lColor_, 2, 0);
    highlightingLayout->addLayout(styles, 2, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(options, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(highlighting, 1);

    // The slots are connected last, so none of them runs while the controls are being filled. The
    // signals chosen for buttons, boxes and the tab size come from the user only, not from
    // setChecked or setText, which lets load fill the page without announcing a change.
    connect(eFontBrowse, &QPushButton::clicked, this, &SetupEditorPage::chooseFont);
    // activated also fires when the current item is picked again, so a scheme can be applied anew
    // after its colours were edited.
    connect(cbSpeed_, &QComboBox::activated, this, &SetupEditorPage::chooseScheme);
    for (QCheckBox* box : {cbInsert_, cbAutoIndent_, cbUnIndents_, cbUnix_})
        connect(box, &QCheckBox::clicked, this, &SetupEditorPage::changedAtOnceToo);
    for (QCheckBox* box : {cbFindText_, cColorDisable_})
        connect(box, &QCheckBox::clicked, this, &SetupPage::changed);
    // The number is worked out on each edit, with the last value passed along, and store writes
    // that number rather than the field's text.
    connect(eTabSize_, &QLineEdit::textEdited, this, [this](const QString& text) {
        tabSize_ = TabSizeFromText(text.toStdString(), tabSize_);
        changedAtOnceToo();
    });
    // Moving the selection only changes which element is shown, so nothing is announced as
    // changed.
    connect(lColor_, &QListWidget::currentRowChanged, this, [this](int row) {
        colours_.select(row);
        showSelected();
    });
    connect(cbBold_, &QCheckBox::clicked, this, [this](bool bold) {
        colours_.setBold(bold);
        refreshPreview();
        changedAtOnceToo();
    });
    connect(cbItalic_, &QCheckBox::clicked, this, [this](bool italic) {
        colours_.setItalic(italic);
        refreshPreview();
        changedAtOnceToo();
    });
}

const ElementPreview& SetupEditorPage::preview() const {
    return preview_->shown();
}

// Fills the font fields and the colour model before showSelected, because the preview is measured
// from both. The extra spacing is not read from the settings but computed again there.
void SetupEditorPage::load(const Settings& settings) {
    const EditorSettings& editor = settings.editor;
    fontName_ = editor.fontName;
    fontSize_ = editor.fontSize;
    eFont_->setText(ToQString(fontName_));
    cbInsert_->setChecked(editor.insertMode);
    cbAutoIndent_->setChecked(editor.autoIndent);
    cbUnIndents_->setChecked(editor.unindents);
    cbUnix_->setChecked(editor.unixStyle);
    cbFindText_->setChecked(editor.findText);
    cColorDisable_->setChecked(editor.colorDisable);
    tabSize_ = editor.tabSize;
    eTabSize_->setText(FromUtf8View(IniIntegerText(tabSize_)));
    colours_ = ElementColours(editor.elements);
    showSelected();
}

// Takes the tab size, font and colours from the members and the options from their boxes. The
// integer texts stay untouched because the tab size is already a number. The scheme choice and the
// "to all" box are not saved: they only steer later clicks.
void SetupEditorPage::store(Settings& settings, IntegerFieldTexts&) const {
    EditorSettings& editor = settings.editor;
    editor.fontName = fontName_;
    editor.fontSize = fontSize_;
    editor.extraSpace = extraSpace_;
    editor.insertMode = cbInsert_->isChecked();
    editor.autoIndent = cbAutoIndent_->isChecked();
    editor.unindents = cbUnIndents_->isChecked();
    editor.unixStyle = cbUnix_->isChecked();
    editor.tabSize = tabSize_;
    editor.elements = colours_.elements();
    editor.colorDisable = cColorDisable_->isChecked();
    editor.findText = cbFindText_->isChecked();
}

// Brings the list, the style boxes and the preview into line with the model after a load, a scheme
// choice or a new selection.
void SetupEditorPage::showSelected() {
    // Without the blocker, setting the row could emit currentRowChanged, whose handler selects in
    // the model and calls this method again.
    const QSignalBlocker blocker(lColor_);
    lColor_->setCurrentRow(colours_.selected());
    cbBold_->setChecked(colours_.selectedStyle().bold);
    cbItalic_->setChecked(colours_.selectedStyle().italic);
    refreshPreview();
}

// Builds the fonts from a temporary EditorSettings that carries only the name and size, measures
// them, and derives the spacing for each style from those widths and the current elements. Since
// both inputs count, a bold or italic change has to come through here just as a font change does.
void SetupEditorPage::refreshPreview() {
    EditorSettings font;
    font.fontName = fontName_;
    font.fontSize = fontSize_;
    const EditorFontStyles fonts = EditorFonts(font);
    const StyleWidths widths = StyleWidthsOf(fonts);
    extraSpace_ = ComputeExtraSpace(widths, colours_.elements());
    preview_->showPreview(colours_.preview(widths), fonts);
}

// Call this last in a handler, since listeners run during the emit and may read the page's values.
void SetupEditorPage::changedAtOnceToo() {
    emit changed();
    emit changedAtOnce();
}

// Reads the scheme through context_.file, which must be set by then. The style boxes are refreshed
// along with the preview, as the selected element may have a new style.
void SetupEditorPage::chooseScheme(int item) {
    colours_.chooseScheme(*context_.file, static_cast<EditorScheme>(item));
    showSelected();
    changedAtOnceToo();
}

// The "to all" box is read at the moment of the press, so ticking it changes no colours by itself.
void SetupEditorPage::pickSwatch(int swatch, bool leftButton) {
    colours_.pickSwatch(swatch, leftButton, cAll_->isChecked());
    refreshPreview();
    changedAtOnceToo();
}

// Offers fixed-pitch fonts only. Cancelling returns before anything is changed or announced.
void SetupEditorPage::chooseFont() {
    QFont current(ToQString(fontName_));
    current.setPointSize(fontSize_);
    const std::optional<QFont> chosen = context_.dialogs.chooseFont(current, true);
    if (!chosen)
        return;
    fontName_ = FromQString(chosen->family());
    // pointSize is -1 for a font sized in pixels; the former size is kept then.
    if (chosen->pointSize() > 0)
        fontSize_ = chosen->pointSize();
    eFont_->setText(chosen->family());
    refreshPreview();
    changedAtOnceToo();
}

SetupPage* CreateEditorPage(const SetupContext& context, QWidget* parent) {
    return new SetupEditorPage(context, parent);
}

} // namespace quillane::ui
