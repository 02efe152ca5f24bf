#include "ui/resedit/TfAlert.h"

#include "core/shell/WindowPositions.h"
#include "ui/shell/FramePlacement.h"
#include "ui/shell/Text.h"

#include <QPaintEvent>
#include <QPainter>

namespace quillane::ui {

TfAlert::TfAlert(QWidget* parent) : QWidget(parent) {
    setObjectName("fAlert");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TfAlert::~TfAlert() {
    // The frame may be half gone here; only the inspector is released.
    if (designer_)
        designer_->close();
}

void TfAlert::setInspector(ElementInspector* inspector) {
    inspector_ = inspector;
    if (designer_)
        designer_->setInspector(inspector);
}

void TfAlert::setPositionStore(WindowPositionStore* positions) {
    positions_ = positions;
}

void TfAlert::open(Project& project, ProjectNode& alert) {
    closeDesigner();
    AlertDesignerHost& host = *this;
    designer_ = std::make_unique<AlertDesigner>(project, alert, host);
    designer_->setDisplay(display_);
    designer_->setInspector(inspector_);
    designer_->open();
    if (isVisible())
        restorePosition();
}

const ProjectNode& TfAlert::resourceNode() const {
    return designer_->alertNode();
}

void TfAlert::applyDisplay(const PaintDisplay& display) {
    display_ = display;
    if (designer_)
        designer_->setDisplay(display);
}

void TfAlert::closeDesigner() {
    if (!designer_)
        return;
    savePosition();
    designer_->close();
    designer_.reset();
    image_ = QImage();
    update();
}

void TfAlert::pictureChanged() {
    const Canvas& canvas = designer_->picture();
    // The image borrows the designer's pixels, which stay until its next picture.
    image_ = QImage(reinterpret_cast<const uchar*>(canvas.data()), canvas.width(), canvas.height(),
                    canvas.bytesPerLine(), QImage::Format_RGB32);
    const int side = designer_->clientSide();
    setMinimumSize(side, side);
    resize(side, side);
    update();
}

void TfAlert::setCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
}

void TfAlert::nodesReplaced() {
    emit alertNodesReplaced();
}

void TfAlert::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& outside : QRegion(event->rect()) - QRegion(image_.rect()))
        painter.fillRect(outside, palette().window());
    if (!image_.isNull())
        painter.drawImage(event->rect().topLeft(), image_, event->rect());
}

void TfAlert::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame exists once the window is shown in it.
    if (designer_ && !placed_)
        restorePosition();
}

void TfAlert::restorePosition() {
    RestoreFramePosition(*this, positions_, AlertPositionSection);
}

void TfAlert::savePosition() {
    SaveFramePosition(*this, positions_, AlertPositionSection);
}

} // namespace quillane::ui
