/*
 * Lets the user choose a transparent colour as a palette index or as RGB, or choose none. The
 * ColourPicker holds the state: each handler passes the user's input to it and then calls
 * showState(), which rewrites the widgets from the picker. The showing_ flag stops signals raised
 * by that rewriting from being taken for input. The result is kept in value_, which starts as the
 * value passed in and is replaced just before the dialog is accepted.
 */
#include "ui/resedit/TfColor.h"

#include "core/project/TransparencyText.h"
#include "ui/shell/CanvasImages.h"
#include "ui/shell/Text.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {

constexpr int SwatchSide = 32;
// Five page steps cross the whole bar: 5 * 51 = 255.
constexpr int PageStep = 51;
constexpr std::array<const char*, 3> BarNames = {"tbR", "tbG", "tbB"};
constexpr std::array<const char*, 3> BarCaptions = {"R", "G", "B"};

QLabel* swatch(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFixedSize(SwatchSide, SwatchSide);
    label->setFrameShape(QFrame::Box);
    // Lets the label paint its background from the palette's Window colour, which is the one
    // fill() sets.
    label->setAutoFillBackground(true);
    return label;
}

void fill(QLabel* swatch, Colour colour) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    swatch->setPalette(palette);
}

// The selected value after its keyword, in bold; typing into it is a choice too.
QLineEdit* valueEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    QFont font = edit->font();
    font.setBold(true);
    edit->setFont(font);
    return edit;
}

QHBoxLayout* keywordRow(const char* keyword, QLineEdit* value, QLabel* swatch) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(keyword));
    row->addWidget(value);
    row->addStretch();
    row->addWidget(swatch);
    return row;
}

} // namespace

// The palette image: core's picture of the 256 swatches, and the presses on it.
class PaletteImage : public QWidget {
public:
    // The widget only reports left button points in its own coordinates; what lies under them is
    // for the receiver to decide. Qt sends a press before the double click, so both callbacks run
    // for one double click.
    PaletteImage(std::function<void(const QPoint&)> pressed,
                 std::function<void(const QPoint&)> doubleClicked)
        : pressed_(std::move(pressed)), doubleClicked_(std::move(doubleClicked)) {
        setObjectName("im");
        setToolTip("Pick Transparent Index");
        setFixedSize(PaletteImageWidth, PaletteImageHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Canvas canvas = PaintPaletteImage(palette().color(QPalette::Button).rgb());
        const QImage image = CanvasImageView(canvas);
        QPainter(this).drawImage(0, 0, image);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            pressed_(event->position().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            doubleClicked_(event->position().toPoint());
    }

private:
    std::function<void(const QPoint&)> pressed_;
    std::function<void(const QPoint&)> doubleClicked_;
};

TfColor::TfColor(const QString& value, QWidget* parent)
    : QDialog(parent), picker_(FromQString(value)), value_(value) {
    setObjectName("TfColor");
    setWindowTitle("Pick Color");
    colourDialog_ = [this](const QColor& start) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, this, "Pick RGB Color");
        // A cancelled colour dialog returns an invalid colour, which becomes an empty optional so
        // that callers need only one test.
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    };

    lIndex_ = valueEdit("lIndex");
    ip_ = swatch("ip");
    ip_->setToolTip("Selected Transparent Index");
    im_ = new PaletteImage([this](const QPoint& point) { pressed(point); },
                           [this](const QPoint& point) { doubleClicked(point); });
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addLayout(keywordRow("TRANSPARENTINDEX", lIndex_, ip_));
    indexLayout->addWidget(im_, 0, Qt::AlignHCenter);

    lRGB_ = valueEdit("lRGB");
    it_ = swatch("it");
    auto* rgbPage = new QWidget;
    auto* rgbLayout = new QVBoxLayout(rgbPage);
    rgbLayout->addLayout(keywordRow("TRANSPARENT", lRGB_, it_));
    auto* barGrid = new QGridLayout;
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        auto* bar = new QSlider(Qt::Horizontal);
        bar->setObjectName(BarNames[i]);
        bar->setRange(0, 255);
        bar->setPageStep(PageStep);
        bar->setTickPosition(QSlider::NoTicks);
        connect(bar, &QSlider::valueChanged, this, &TfColor::barMoved);
        bars_[i] = bar;
        barGrid->addWidget(new QLabel(BarCaptions[i]), static_cast<int>(i), 0);
        barGrid->addWidget(bar, static_cast<int>(i), 1);
    }
    rgbLayout->addLayout(barGrid);
    auto* bPickRGB = new QPushButton("Pick RGB Color");
    bPickRGB->setObjectName("bPickRGB");
    connect(bPickRGB, &QPushButton::clicked, this, &TfColor::pickRgbColour);
    rgbLayout->addWidget(bPickRGB, 0, Qt::AlignLeft);
    rgbLayout->addStretch();

    pages_ = new QTabWidget;
    pages_->setObjectName("pcColor");
    // The order of the tabs matters: showState() and pageChanged() take 0 for the index page and 1
    // for the RGB page.
    pages_->addTab(indexPage, "Index");
    pages_->addTab(rgbPage, "RGB");

    auto* bNone = new QPushButton("&None");
    bNone->setObjectName("bNone");
    bOK_ = new QPushButton("&OK");
    bOK_->setObjectName("bOK");
    bOK_->setDefault(true);
    auto* bCancel = new QPushButton("&Cancel");
    bCancel->setObjectName("bCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bNone);
    buttons->addStretch();
    buttons->addWidget(bOK_);
    buttons->addWidget(bCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(pages_);
    layout->addLayout(buttons);

    for (QLineEdit* edit : {lIndex_, lRGB_})
        connect(edit, &QLineEdit::textEdited, this, &TfColor::typed);
    connect(pages_, &QTabWidget::currentChanged, this, &TfColor::pageChanged);
    connect(bNone, &QPushButton::clicked, this, &TfColor::none);
    connect(bOK_, &QPushButton::clicked, this, &TfColor::ok);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    showState();
}

QWidget* TfColor::paletteImage() const {
    return im_;
}

void TfColor::showState() {
    // Setting the page and the bars emits change signals. Without the flag, going from 0, 0, 0 to
    // 255, 128, 64 would call barMoved() after the first bar and write 255, 0, 0 back into the
    // picker.
    showing_ = true;
    const bool rgb = picker_.page() == ColourPicker::Page::Rgb;
    pages_->setCurrentIndex(rgb ? 1 : 0);
    lIndex_->setText(ToQString(picker_.indexText()));
    fill(ip_, picker_.indexColour());
    lRGB_->setText(ToQString(picker_.rgbText()));
    fill(it_, picker_.rgbColour());
    const std::array<int, 3> components = {picker_.red(), picker_.green(), picker_.blue()};
    for (std::size_t i = 0; i < bars_.size(); ++i)
        bars_[i]->setValue(components[i]);
    bOK_->setEnabled(picker_.canAccept());
    showing_ = false;
}

void TfColor::pageChanged(int page) {
    if (showing_)
        return;
    picker_.showPage(page == 1 ? ColourPicker::Page::Rgb : ColourPicker::Page::Index);
    showState();
}

void TfColor::pressed(const QPoint& point) {
    // A point that picks nothing leaves the picker and the widgets as they were.
    if (picker_.pickAt(point.x(), point.y()))
        showState();
}

void TfColor::doubleClicked(const QPoint& point) {
    pressed(point);
    if (picker_.canAccept())
        ok();
}

void TfColor::barMoved() {
    if (showing_)
        return;
    // All three bars are read whichever one moved, as the picker takes the colour as a whole.
    picker_.setComponents(bars_[0]->value(), bars_[1]->value(), bars_[2]->value());
    showState();
}

// The field keeps what was typed, also while it is no value; the rest shows what it names.
void TfColor::typed(const QString& text) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(sender());
    // Taken before showState(), which may replace the text and so move the cursor to its end. The
    // edit comes from sender(), so this works only as a slot called by one of the two fields.
    const int cursor = edit->cursorPosition();
    picker_.typeValue(FromQString(text));
    showState();
    // Puts back the typed text over the picker's own spelling, so that an unfinished value is not
    // rewritten under the user's hands.
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

void TfColor::pickRgbColour() {
    const std::optional<QColor> chosen =
        colourDialog_(QColor(picker_.red(), picker_.green(), picker_.blue()));
    if (!chosen)
        return;
    picker_.setComponents(chosen->red(), chosen->green(), chosen->blue());
    showState();
}

void TfColor::ok() {
    // Checked here as well as through the button's enabled state, so no caller can close the
    // dialog with a value the picker does not accept.
    if (!picker_.canAccept())
        return;
    value_ = ToQString(picker_.valueText());
    accept();
}

void TfColor::none() {
    // Does not ask canAccept(): choosing no transparency works even while a field holds text that
    // is no value.
    value_ = ToQString(std::string(NoTransparencyText));
    accept();
}

std::optional<QString> PickTransparentColour(QWidget* parent, const QString& value) {
    TfColor dialog(value, parent);
    // An empty optional means the dialog was cancelled, which differs from choosing none: that
    // returns the text for no transparency.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.value();
}

} // namespace quillane::ui
