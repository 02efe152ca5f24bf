/*
 * Shows a bitmap node's pictures as a strip of thumbnails beside a zoomed preview, and turns mouse
 * events on them into calls on the BitmapEditor. The editor answers through the host interface:
 * picturesChanged() converts its canvases into the cached images_, and the paint code draws from
 * that cache. Strip and preview are plain widgets whose painting and clicks are handled in
 * eventFilter(). Repaints and window activation queue one deferred refresh. The position is
 * restored once, when an MDI frame adopts the window, and saved once on closing.
 */
#include "ui/resedit/TfBmp.h"

#include "core/resedit/BitmapLayout.h"
#include "core/resedit/PaintSession.h"
#include "core/shell/WindowPositions.h"
#include "ui/resedit/QtPictureClipboard.h"
#include "ui/resedit/TfPaint.h"
#include "ui/shell/CanvasImages.h"
#include "ui/shell/FramePlacement.h"
#include "ui/shell/Utf8.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace quillane::ui {

namespace {

// QRect takes a left, a top, a width and a height here, not two corners, so the size has to be
// passed instead of right and bottom.
QRect ToQRect(const Rect& rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}

// The magnifier over the preview, hot at the middle of its lens.
const QCursor& ZoomCursor() {
    // Built on first use, because a QPixmap needs the running GUI application; later calls share
    // the same cursor.
    static const QCursor cursor = [] {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The white strokes go down first and wider, so the black ones leave a light rim that
        // shows on dark pictures: a 5 wide handle under a 3 wide one leaves 1 pixel on each side.
        // The lens, radius 8 around (12, 12), spans 4 to 20, and the handle starts at its edge.
        painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(19, 19, 28, 28);
        painter.drawEllipse(QPoint(12, 12), 8, 8);
        painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(19, 19, 28, 28);
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(QColor(255, 255, 255, 96));
        painter.drawEllipse(QPoint(12, 12), 8, 8);
        // Painting has to end before the pixmap is handed to the cursor.
        painter.end();
        return QCursor(picture, 12, 12);
    }();
    return cursor;
}

} // namespace

TfBmp::TfBmp(Project& project, ProjectNode& bitmap, PictureLoader& loader,
             ElementInspector* inspector, WindowPositionStore* positions, int designerZoom,
             QWidget* parent)
    : QWidget(parent), project_(project), positions_(positions) {
    setObjectName("fBmp");
    setWindowTitle(BitmapCaption);

    strip_ = new QWidget;
    strip_->setObjectName("pDepths");
    strip_->setFixedWidth(BitmapStripWidth);
    // Without tracking, moves would arrive only while a button is held, and the hand cursor over a
    // thumbnail would not follow the pointer.
    strip_->setMouseTracking(true);
    strip_->installEventFilter(this);

    scrollBox_ = new QScrollArea;
    scrollBox_->setObjectName("sbPreview");
    scrollBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollBox_->viewport()->setCursor(ZoomCursor());
    scrollBox_->viewport()->installEventFilter(this);
    preview_ = new QWidget;
    preview_->setObjectName("iPreview");
    preview_->setCursor(ZoomCursor());
    preview_->installEventFilter(this);
    scrollBox_->setWidget(preview_);

    editButton_ = new QPushButton("&Edit");
    editButton_->setObjectName("bEdit");
    editButton_->setFixedWidth(BitmapStripWidth - 8);
    connect(editButton_, &QPushButton::clicked, this, &TfBmp::editPicture);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 4);
    column->addWidget(strip_, 1);
    column->addWidget(editButton_, 0, Qt::AlignHCenter);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(column);
    layout->addWidget(scrollBox_, 1);

    // The host base is private, so the conversion has to happen inside this class; make_unique
    // could not do it from a TfBmp reference.
    BitmapEditorHost& host = *this;
    editor_ = std::make_unique<BitmapEditor>(project, bitmap, loader, host);
    editor_->setInspector(inspector);
    editor_->open(designerZoom);
    // Fills the image cache and sizes the preview for the first paint. It reads editor_, strip_
    // and preview_, so it must come after all of them exist.
    picturesChanged();
}

TfBmp::~TfBmp() {
    // The frame may be half gone here; only the inspector is released.
    editor_->close();
}

const ProjectNode& TfBmp::resourceNode() const {
    return editor_->bitmapNode();
}

void TfBmp::closeDesigner() {
    if (closed_)
        return;
    // Set before the work, so a direct call followed by the close event saves the position and
    // closes the editor here just once.
    closed_ = true;
    savePosition();
    editor_->close();
}

const QImage& TfBmp::shownPicture(int depth) const {
    // at() throws for a depth outside the array; a negative one becomes a huge index in the cast
    // and throws as well.
    return images_.at(static_cast<std::size_t>(depth));
}

void TfBmp::editPicture() {
    const BitmapValues values = BitmapValuesOf(editor_->holder(), editor_->bitmapNode().text());
    TfPaint paint(BitmapPaintTarget(project_, values),
                  static_cast<std::size_t>(editor_->selectedDepth()), ApplicationPaintClipboard(),
                  this);
    // Both callbacks reach into this window's editor. That holds because the dialog lives on the
    // stack and exec() returns before the window's function ends.
    paint.setPictureCreated([this](std::size_t depth, const std::string& path) {
        EnterBitmapPicture(*editor_, depth, project_, path);
    });
    // The thumbnails show what was saved at once, not at the next repaint.
    connect(&paint, &TfPaint::picturesSaved, this, [this] { editor_->refresh(); });
    paint.exec();
}

void TfBmp::picturesChanged() {
    for (int depth = 0; depth < static_cast<int>(BitmapDepthCount); ++depth) {
        const Canvas* picture = editor_->picture(depth);
        // A depth without a picture gets a null image, which the paint code tests for. This also
        // drops the image of a picture that has gone since the last call.
        images_[static_cast<std::size_t>(depth)] = picture ? ImageOfCanvas(*picture) : QImage();
    }
    // The border is counted on both sides: a preview 160 wide makes the widget 160 + 2 *
    // PreviewBorder wide, and paintPreview() draws the picture one border in.
    preview_->setFixedSize(editor_->previewWidth() + 2 * PreviewBorder,
                           editor_->previewHeight() + 2 * PreviewBorder);
    strip_->update();
    preview_->update();
}

void TfBmp::nodeChanged() {
    emit bitmapChanged();
}

void TfBmp::refreshSoon() {
    // Several paints in one round of the event loop, such as strip, preview and viewport together,
    // lead to a single refresh.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so a repaint that arrives during it can queue the next one.
        // As the timer's context is this window, a pending refresh is dropped when the window is
        // destroyed.
        refreshPending_ = false;
        editor_->refresh();
    });
}

void TfBmp::paintStrip() {
    QPainter painter(strip_);
    painter.fillRect(strip_->rect(), palette().window());
    for (int depth = 0; depth < static_cast<int>(BitmapDepthCount); ++depth) {
        painter.setPen(palette().windowText().color());
        painter.drawText(ToQRect(DepthCaptionBox(depth)), Qt::AlignLeft | Qt::AlignVCenter,
                         FromUtf8View(DepthLabel(depth)));
        const QImage& image = images_[static_cast<std::size_t>(depth)];
        // The caption is already drawn, so an empty depth still shows its label and can be told
        // apart in the strip.
        if (image.isNull())
            continue;
        const ThumbnailPlacement place =
            PlaceThumbnail(depth, image.width(), image.height(), editor_->stretched(depth));
        painter.drawImage(ToQRect(place.target), image, ToQRect(place.source));
    }
}

void TfBmp::paintPreview(const QRect& exposed) {
    QPainter painter(preview_);
    painter.fillRect(exposed, scrollBox_->viewport()->palette().window());
    const QImage& image = images_[static_cast<std::size_t>(editor_->selectedDepth())];
    if (image.isNull())
        return;
    // Whole picture pixels become zoom x zoom squares, as the designers draw them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(
        QRect(PreviewBorder, PreviewBorder, editor_->previewWidth(), editor_->previewHeight()),
        image);
}

bool TfBmp::eventFilter(QObject* watched, QEvent* event) {
    const bool onPreview = watched == preview_ || watched == scrollBox_->viewport();
    switch (event->type()) {
    case QEvent::Paint:
        // Covers the strip, the preview and the bare viewport around it. Reading is only queued
        // here, since a refresh can resize the preview and must not do so in the middle of a
        // paint.
        refreshSoon();
        if (watched == strip_) {
            paintStrip();
            // Returning true ends the event here, so the plain widget's own paint handling does
            // not run after ours.
            return true;
        }
        if (watched == preview_) {
            paintPreview(static_cast<QPaintEvent*>(event)->rect());
            return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == strip_) {
            const QPoint at = mouse->position().toPoint();
            if (const std::optional<int> depth = ThumbnailAt(at.x(), at.y()))
                editor_->clickThumbnail(*depth);
            return true;
        }
        if (onPreview) {
            editor_->pressPreview(mouse->button() == Qt::LeftButton);
            // The preview lies inside the viewport, which is filtered too. A press left unhandled
            // would travel up to it and zoom a second time.
            return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (watched == strip_) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (const std::optional<int> depth = ThumbnailAt(at.x(), at.y())) {
                // Selects again before opening, because editPicture() works on the selected depth
                // and takes no argument.
                editor_->clickThumbnail(*depth);
                editPicture();
            }
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (watched == strip_) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            strip_->setCursor(ThumbnailAt(at.x(), at.y()) ? Qt::PointingHandCursor
                                                          : Qt::ArrowCursor);
        }
        break;
    case QEvent::ContextMenu:
        // The right button zooms out there; it opens no menu.
        if (onPreview)
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TfBmp::restorePosition() {
    if (!positions_)
        return;
    const WindowPlacement placement = positions_->load(BitmapPositionSection);
    QWidget* frame = parentWidget();
    frame->move(placement.left, placement.top);
    // The main window sizes its child windows to their size hint once it has shown them.
    restoredSize_ = QSize(placement.width, BitmapWindowHeight(placement.height));
    if (placement.state == WindowState::Normal)
        return;
    // Changing the state waits until the current parent change has been dealt with. The frame is
    // the timer's context, so the captured pointer is not used once the frame is gone.
    QTimer::singleShot(0, frame, [frame, maximised = placement.state == WindowState::Maximised] {
        if (maximised)
            frame->showMaximized();
        else
            frame->showMinimized();
    });
}

void TfBmp::savePosition() {
    if (!positions_)
        return;
    const QWidget* frame = parentWidget() ? parentWidget() : this;
    // The store keeps only the state of a maximised or minimised frame, not its bounds.
    WindowPlacement placement = FrameBounds(*this);
    placement.state = frame->isMaximized()   ? WindowState::Maximised
                      : frame->isMinimized() ? WindowState::Minimised
                                             : WindowState::Normal;
    positions_->save(BitmapPositionSection, placement);
}

QSize TfBmp::sizeHint() const {
    const QWidget* frame = parentWidget();
    if (!restoredSize_.isValid() || !frame)
        return {BitmapStripWidth + 200, BitmapMinimumHeight};
    // The stored size is the frame's, the hint is the content's, so the frame's decoration is
    // taken off. With a restored size of 500 x 400, a frame of 308 x 330 and content of 300 x 300,
    // the decoration is 8 x 30 and the hint 492 x 370.
    return restoredSize_ - (frame->size() - size());
}

bool TfBmp::event(QEvent* event) {
    // The frame exists only once the main window took the window in.
    if (event->type() == QEvent::ParentChange && !placed_ &&
        qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Marks the one restore as done, so a later change of parent leaves the frame where the
        // user put it.
        placed_ = true;
        // The height the window keeps at least is the frame's, title bar included.
        parentWidget()->setMinimumHeight(BitmapMinimumHeight);
        restorePosition();
    }
    if (event->type() == QEvent::WindowActivate)
        refreshSoon();
    return QWidget::event(event);
}

void TfBmp::closeEvent(QCloseEvent* event) {
    // Runs before the base handles the event, while the frame still has the bounds and state to be
    // saved.
    closeDesigner();
    QWidget::closeEvent(event);
}

} // namespace quillane::ui
