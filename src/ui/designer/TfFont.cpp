/*
 * A dialog around a FontViewer, which holds the chosen font, the buffer and the status zoom. The
 * widgets pass input to the viewer, and two painted surfaces draw from it. A grid click changes
 * the viewer's buffer, which goes into the line edit; the edit's change signal then brings the
 * text back to the viewer and redraws the status line, so typed and clicked text share one path.
 * The position store, when given, is used in the constructor and again in the destructor, so it
 * must outlive the dialog.
 */
#include "ui/designer/TfFont.h"

#include "core/shell/WindowPositions.h"
#include "ui/shell/CanvasImages.h"
#include "ui/shell/Text.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace quillane::ui {

namespace {

// A Palm picture that fills the widget, drawn again at every paint, and its left clicks.
class PalmSurface : public QWidget {
public:
    using Paint = std::function<void(Canvas& canvas)>;
    using Click = std::function<void(const QPoint& at)>;

    PalmSurface(Paint paint, Click click, QWidget* parent)
        : QWidget(parent), paint_(std::move(paint)), click_(std::move(click)) {
        // Qt then does not clear the background before a paint, so the paint callback has to cover
        // the whole canvas.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The canvas takes the widget's size at each paint, so a resize needs no handler of its
        // own.
        surface_.resize(width(), height());
        paint_(surface_);
        // The image borrows the canvas's pixels and must be drawn before the canvas changes again.
        const QImage image = CanvasImageView(surface_);
        QPainter(this).drawImage(0, 0, image);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            click_(event->position().toPoint());
    }

private:
    Paint paint_;
    Click click_;
    Canvas surface_;
};

} // namespace

TfFont::TfFont(FontList fonts, Colour form, WindowPositionStore* positions, QWidget* parent)
    : QDialog(parent), viewer_(std::move(fonts)), form_(form), positions_(positions) {
    setObjectName("fFont");
    setWindowTitle("Font");
    setMinimumSize(FontViewerMinWidth, FontViewerMinHeight);
    build();
    restorePosition();
}

TfFont::~TfFont() {
    savePosition();
}

void TfFont::build() {
    cFont_ = new QComboBox(this);
    cFont_->setObjectName("cFont");
    // Items go in viewer order because chooseFont() uses the box's index directly as the font's
    // index.
    for (std::size_t i = 0; i < viewer_.fonts().count; ++i)
        cFont_->addItem(ToQString(viewer_.fonts().entries[i].name));
    cFont_->setMaxVisibleItems(cFont_->count());
    eFont_ = new QLineEdit(this);
    eFont_->setObjectName("eFont");
    bCopy_ = new QPushButton("&Copy", this);
    bCopy_->setObjectName("bCopy");
    bClear_ = new QPushButton("&Clear", this);
    bClear_->setObjectName("bClear");
    bClose_ = new QPushButton("&Close", this);
    bClose_->setObjectName("bClose");
    // Enter in the buffer must not close the window through a default button.
    for (QPushButton* button : {bCopy_, bClear_, bClose_})
        button->setAutoDefault(false);

    const Colour surround = palette().color(QPalette::Window).rgb();
    // The grid is measured when the callback runs, not now, so painting and clicking both use the
    // cells of the current size.
    im_ = new PalmSurface(
        [this, surround](Canvas& canvas) {
            DrawFontGrid(canvas, cells(), viewer_.fontId(), form_, surround);
        },
        [this](const QPoint& at) { clickGrid(at); }, this);
    im_->setObjectName("im");
    sb_ = new PalmSurface([this](Canvas& canvas) { viewer_.drawStatus(canvas, form_); },
                          [this](const QPoint&) { clickStatus(); }, this);
    sb_->setObjectName("sb");
    sb_->setFixedHeight(viewer_.statusHeight());

    auto* top = new QHBoxLayout;
    top->addWidget(cFont_);
    top->addWidget(eFont_, 1);
    for (QPushButton* button : {bCopy_, bClear_, bClose_})
        top->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(im_, 1);
    layout->addWidget(sb_);
    layout->setContentsMargins(4, 4, 4, 0);

    // Connected only after the box is filled and both surfaces exist: the first item added to an
    // empty box changes its index from -1 to 0, and chooseFont() would then use null surfaces.
    connect(cFont_, &QComboBox::currentIndexChanged, this, &TfFont::chooseFont);
    connect(eFont_, &QLineEdit::textChanged, this, &TfFont::bufferEdited);
    connect(bCopy_, &QPushButton::clicked, this, &TfFont::copyBuffer);
    // Clearing the edit is enough, since its change signal empties the viewer's buffer as well.
    connect(bClear_, &QPushButton::clicked, eFont_, &QLineEdit::clear);
    connect(bClose_, &QPushButton::clicked, this, &QDialog::reject);
}

FontGrid TfFont::cells() const {
    return FontGrid::ForVisibleSize(im_->width(), im_->height());
}

void TfFont::chooseFont(int index) {
    // A combo box reports -1 when nothing is selected, which would turn into a huge index in the
    // cast.
    if (index < 0)
        return;
    viewer_.select(static_cast<std::size_t>(index));
    im_->update();
    redrawStatus();
}

void TfFont::clickGrid(const QPoint& at) {
    // The viewer's buffer is already changed when click() returns true. Setting the edit's text
    // leads to bufferEdited(), which redraws the status line.
    if (viewer_.click(cells(), at.x(), at.y()))
        eFont_->setText(ToQString(viewer_.buffer()));
}

void TfFont::clickStatus() {
    viewer_.stepStatusZoom();
    // A new zoom can change the height of the status line and with it the room left for the grid.
    // update() only schedules a paint, so it may come before the height is set.
    im_->update();
    redrawStatus();
}

void TfFont::bufferEdited(const QString& text) {
    viewer_.setBuffer(FromQString(text));
    redrawStatus();
}

void TfFont::copyBuffer() {
    QGuiApplication::clipboard()->setText(eFont_->text());
    accept();
}

void TfFont::redrawStatus() {
    sb_->setFixedHeight(viewer_.statusHeight());
    sb_->update();
}

void TfFont::restorePosition() {
    if (!positions_)
        return;
    const WindowPlacement placement = positions_->load(FontPositionSection);
    move(placement.left, placement.top);
    // A stored size may be below the minimum, such as a width saved as 0.
    resize(std::max(placement.width, FontViewerMinWidth),
           std::max(placement.height, FontViewerMinHeight));
    // The bounds are set first, so that they are what the window returns to. A stored Minimised
    // state opens as a normal window.
    if (placement.state == WindowState::Maximised)
        setWindowState(Qt::WindowMaximized);
}

void TfFont::savePosition() const {
    if (!positions_)
        return;
    // A dialog's parent is the main window, not a frame around it: its own bounds are kept.
    positions_->save(FontPositionSection,
                     {x(), y(), width(), height(),
                      isMaximized() ? WindowState::Maximised : WindowState::Normal});
}

} // namespace quillane::ui
