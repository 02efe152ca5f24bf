/*
 * Edits the display settings on one options page. The colours and the output font live in members,
 * because the panels and the read-only edit merely show them; the other values stay in their
 * controls until store() reads them. load() fills both kinds, and the dialogs and the predefined
 * choice update the members and their display together. User changes emit changed(), and a change
 * of the colour display also emits changedAtOnce() after it.
 */
#include "core/shell/AsciiText.h"
#include "core/shell/IniValues.h"
#include "core/shell/SetupColours.h"
#include "ui/shell/QtColors.h"
#include "ui/shell/SetupPages.h"
#include "ui/shell/Utf8.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {

// A designer colour shown as a filled box; a double click asks for another.
class ColourPanel : public QFrame {
public:
    // The panel knows nothing of the setting it shows; the callback given here decides what a
    // double click does.
    ColourPanel(const char* name, std::function<void()> doubleClicked)
        : doubleClicked_(std::move(doubleClicked)) {
        setObjectName(name);
        setToolTip("Double click to change color");
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        // Needed for the Window colour set in showColour() to be painted as the panel's
        // background.
        setAutoFillBackground(true);
        setFixedSize(41, 17);
    }

    void showColour(ColorRef colour) {
        // Works on a copy of the palette, so the other roles, including those the sunken frame is
        // drawn with, keep their colours.
        QPalette shown = palette();
        shown.setColor(QPalette::Window, ToQColor(colour));
        setPalette(shown);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            doubleClicked_();
    }

private:
    std::function<void()> doubleClicked_;
};

// Ties a panel to its colour through a member pointer, so showing and choosing a colour go through
// the same table entry.
struct PanelKind {
    const char* name;
    const char* caption;
    ColorRef DesignerColors::*member;
};
// The position in this table is also the index into panels_ and decides the panel's row. An entry
// added here gets its panel without further code, as PanelCount follows the table.
constexpr PanelKind PanelKinds[] = {
    {"cColor", "Background color:", &DesignerColors::color},
    {"cRect", "Border Rectangle Color:", &DesignerColors::rect},
    {"cGridColor", "Grid Color:", &DesignerColors::gridColor},
    {"cSelNorm", "Selector Normal Color:", &DesignerColors::selNorm},
    {"cSelLock", "Selector Lock Color:", &DesignerColors::selLock},
    {"cSelBorder", "Selector Border:", &DesignerColors::selBorder},
    {"cUsable", "Un-Usable control color:", &DesignerColors::usable},
};
constexpr std::size_t PanelCount = std::size(PanelKinds);

struct CheckKind {
    const char* name;
    const char* caption;
    bool DisplaySettings::*member;
};
// Each entry yields a check box that load() and store() connect to its member. The order is the
// order on the page and the index into checks_.
constexpr CheckKind CheckKinds[] = {
    {"cToolBar", "Tool Bar", &DisplaySettings::toolBar},
    {"cStatusBar", "Status Bar", &DisplaySettings::statusBar},
    {"cRedFrame", "Display Border Rectangle", &DisplaySettings::redFrame},
    {"cGrid", "Display Grid Control", &DisplaySettings::grid},
    {"cFillGrid", "Enable Fill Grid style", &DisplaySettings::fillGrid},
    {"cFillSelector", "Enable Fill Selector Style", &DisplaySettings::fillSelector},
    {"cRelative", "Move controls on a form Relative with a forms origin ",
     &DisplaySettings::relative},
};
constexpr std::size_t CheckCount = std::size(CheckKinds);

constexpr const char* ZoomItems[] = {" x 1", " x 2", " x 3"};

// The "Display" page: the designers' colours and look, the main window's bars, the
// Output window's font.
class SetupDisplayPage : public SetupPage {
public:
    SetupDisplayPage(const SetupContext& context, QWidget* parent)
        : SetupPage(parent), context_(context) {
        auto* colourBox = new QGroupBox("Resource Design Colors");
        auto* colourLayout = new QGridLayout(colourBox);
        cbPreColors_ = new QComboBox;
        cbPreColors_->setObjectName("cbPreColors");
        cbPreColors_->addItems({"Black & White", "Color"});
        colourLayout->addWidget(new QLabel("Predefined:"), 0, 0, 1, 2);
        colourLayout->addWidget(cbPreColors_, 1, 0, 1, 2);
        for (std::size_t i = 0; i < PanelCount; ++i) {
            // Rows 0 and 1 hold the predefined choice. The seven panels therefore take rows 2 to
            // 8, the colour check box row 9, and row 10 stretches to push them up.
            const int row = static_cast<int>(i) + 2;
            // The index is captured by value, so each panel keeps its own number after the loop
            // has moved on.
            panels_[i] = new ColourPanel(PanelKinds[i].name, [this, i] { choosePanelColour(i); });
            colourLayout->addWidget(panels_[i], row, 0);
            colourLayout->addWidget(new QLabel(PanelKinds[i].caption), row, 1);
        }
        isColor_ = new QCheckBox("Display resource in Color");
        isColor_->setObjectName("isColor");
        colourLayout->addWidget(isColor_, static_cast<int>(PanelCount) + 2, 0, 1, 2);
        colourLayout->setRowStretch(static_cast<int>(PanelCount) + 3, 1);

        auto* looks = new QVBoxLayout;
        for (std::size_t i = 0; i < CheckCount; ++i) {
            checks_[i] = new QCheckBox(CheckKinds[i].caption);
            checks_[i]->setObjectName(CheckKinds[i].name);
            looks->addWidget(checks_[i]);
            connect(checks_[i], &QCheckBox::clicked, this, &SetupPage::changed);
        }

        auto* cZoom = new QGroupBox("Initial Zoom State");
        cZoom->setObjectName("cZoom");
        auto* zoomLayout = new QHBoxLayout(cZoom);
        zoom_ = new QButtonGroup(this);
        for (int item = 0; item < static_cast<int>(std::size(ZoomItems)); ++item) {
            auto* button = new QRadioButton(ZoomItems[item]);
            button->setObjectName(QString("cZoom%1").arg(item));
            // The button id is the zoom value stored in the settings and counts from 0, so " x 1"
            // is 0 and " x 3" is 2.
            zoom_->addButton(button, item);
            zoomLayout->addWidget(button);
        }
        looks->addWidget(cZoom);

        eGridSize_ = new QLineEdit;
        eGridSize_->setObjectName("eGridSize");
        eGridSize_->setMaximumWidth(60);
        eOut_ = new QLineEdit;
        eOut_->setObjectName("eOut");
        // The name can be changed only through the font dialog, which keeps it in step with
        // outFontName_ and the size that is not shown.
        eOut_->setReadOnly(true);
        auto* eOutBrowse = new QPushButton("...");
        eOutBrowse->setObjectName("eOutBrowse");
        eOutBrowse->setFixedWidth(25);
        auto* outRow = new QHBoxLayout;
        outRow->addWidget(eOut_);
        outRow->addWidget(eOutBrowse);
        auto* fields = new QFormLayout;
        fields->addRow("Grid size:", eGridSize_);
        fields->addRow("Output Window Font:", outRow);
        looks->addLayout(fields);
        looks->addStretch();

        auto* layout = new QHBoxLayout(this);
        layout->addWidget(colourBox);
        layout->addLayout(looks, 1);

        // activated is emitted for a user's choice, even of the entry already selected, but not
        // when load() resets the index.
        connect(cbPreColors_, &QComboBox::activated, this, &SetupDisplayPage::choosePredefined);
        // Switching the colour display emits a second signal besides changed(); the other check
        // boxes emit changed() alone.
        connect(isColor_, &QCheckBox::clicked, this, [this] {
            emit changed();
            emit changedAtOnce();
        });
        connect(zoom_, &QButtonGroup::idClicked, this, &SetupPage::changed);
        connect(eGridSize_, &QLineEdit::textEdited, this, &SetupPage::changed);
        connect(eOutBrowse, &QPushButton::clicked, this, &SetupDisplayPage::chooseOutputFont);
    }

    void load(const Settings& settings) override {
        const DisplaySettings& display = settings.display;
        colours_ = display.colors;
        showColours();
        // No entry is selected after a load, because the loaded colours are not compared with the
        // predefined sets.
        cbPreColors_->setCurrentIndex(-1);
        isColor_->setChecked(display.isColor);
        for (std::size_t i = 0; i < CheckCount; ++i)
            checks_[i]->setChecked(display.*CheckKinds[i].member);
        // button() returns null for an id no button has, so a zoom value outside 0 to 2 leaves the
        // buttons as they are.
        if (QAbstractButton* zoom = zoom_->button(display.zoom))
            zoom->setChecked(true);
        eGridSize_->setText(FromUtf8View(IniIntegerText(display.gridSize)));
        outFontName_ = display.outFontName;
        outFontSize_ = display.outFontSize;
        eOut_->setText(FromUtf8View(outFontName_));
    }

    // The members and controls are written into the settings passed in, and the grid size travels
    // twice: as the text typed and, when it parses, as a number.
    void store(Settings& settings, IntegerFieldTexts& texts) const override {
        DisplaySettings& display = settings.display;
        display.colors = colours_;
        display.isColor = isColor_->isChecked();
        for (std::size_t i = 0; i < CheckCount; ++i)
            display.*CheckKinds[i].member = checks_[i]->isChecked();
        display.zoom = zoom_->checkedId();
        // The text is handed over even when it is not a number. In that case display.gridSize
        // keeps the value it came in with, so a typed "abc" reaches the caller in texts while the
        // number stays unchanged.
        texts.gridSize = eGridSize_->text().toStdString();
        if (const std::optional<int> gridSize = ParseDecimal(texts.gridSize))
            display.gridSize = *gridSize;
        display.outFontName = outFontName_;
        display.outFontSize = outFontSize_;
    }

private:
    void showColours() {
        for (std::size_t i = 0; i < PanelCount; ++i)
            panels_[i]->showColour(colours_.*PanelKinds[i].member);
    }

    // The item index is converted straight to PredefinedColorSet, so the order of the combo box
    // entries has to match that enumeration.
    void choosePredefined(int item) {
        DisplaySettings display;
        // Works on a temporary DisplaySettings, of which just the colours and the colour flag are
        // taken over; zoom, grid and the rest of the page stay untouched. context_.file is
        // dereferenced here, so it has to be set before a choice is made.
        ChoosePredefinedColors(display, *context_.file, static_cast<PredefinedColorSet>(item));
        colours_ = display.colors;
        showColours();
        // Compared before the check box is updated, since afterwards the two would be equal. If
        // the box is off and the chosen set turns colour on, this is true and changedAtOnce()
        // follows; if both are on, changed() alone is emitted.
        const bool colourDisplayChanged = isColor_->isChecked() != display.isColor;
        isColor_->setChecked(display.isColor);
        emit changed();
        if (colourDisplayChanged)
            emit changedAtOnce();
    }

    void choosePanelColour(std::size_t panel) {
        // A reference into colours_, so the assignment below changes the value that store()
        // writes.
        ColorRef& colour = colours_.*PanelKinds[panel].member;
        // The dialog starts with the resolved colour. A system colour stays stored as such when no
        // choice is made, and becomes a plain RGB value once one is.
        const std::optional<QColor> chosen = context_.dialogs.chooseColor(ToQColor(colour));
        if (!chosen)
            return;
        colour = FromQColor(*chosen);
        panels_[panel]->showColour(colour);
        emit changed();
    }

    void chooseOutputFont() {
        // The dialog starts from the stored name and size rather than from the edit, which shows
        // the name alone.
        QFont current(FromUtf8View(outFontName_));
        current.setPointSize(outFontSize_);
        const std::optional<QFont> chosen = context_.dialogs.chooseFont(current, false);
        if (!chosen)
            return;
        outFontName_ = chosen->family().toStdString();
        // pointSize() is -1 for a font sized in pixels; the previous size is then kept while the
        // new family is still taken.
        if (chosen->pointSize() > 0)
            outFontSize_ = chosen->pointSize();
        eOut_->setText(chosen->family());
        emit changed();
    }

    SetupContext context_;
    // The colours being edited. The panels only display them, so a change here needs showColour()
    // or showColours() to become visible.
    DesignerColors colours_;
    std::string outFontName_;
    int outFontSize_ = 0;
    QComboBox* cbPreColors_ = nullptr;
    std::array<ColourPanel*, PanelCount> panels_{};
    QCheckBox* isColor_ = nullptr;
    std::array<QCheckBox*, CheckCount> checks_{};
    QButtonGroup* zoom_ = nullptr;
    QLineEdit* eGridSize_ = nullptr;
    QLineEdit* eOut_ = nullptr;
};

} // namespace

// The page is created with the parent given, which as its Qt parent deletes it; load() has to run
// before store() for the members to hold real settings.
SetupPage* CreateDisplayPage(const SetupContext& context, QWidget* parent) {
    return new SetupDisplayPage(context, parent);
}

} // namespace quillane::ui
