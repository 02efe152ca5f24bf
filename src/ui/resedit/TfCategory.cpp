#include "ui/resedit/TfCategory.h"

#include "core/shell/WindowPositions.h"
#include "ui/shell/FramePlacement.h"
#include "ui/shell/Text.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace quillane::ui {

TfCategory::TfCategory(Project& project, ProjectNode& category, ElementInspector* inspector,
                       WindowPositionStore* positions, QWidget* parent)
    : QWidget(parent), positions_(positions) {
    setObjectName("fCategory");
    setAttribute(Qt::WA_OpaquePaintEvent);
    CategoryDesignerHost& host = *this;
    designer_ = std::make_unique<CategoryDesigner>(project, category, PaintDisplay{}, host);
    designer_->setInspector(inspector);
    designer_->open();
}

TfCategory::~TfCategory() {
    // The frame may be half gone here; only the inspector is released.
    designer_->close();
}

const ProjectNode& TfCategory::resourceNode() const {
    return designer_->categoryNode();
}

void TfCategory::applyDisplay(const PaintDisplay& display) {
    designer_->setDisplay(display);
}

void TfCategory::closeDesigner() {
    if (closed_)
        return;
    closed_ = true;
    savePosition();
    designer_->close();
}

QSize TfCategory::sizeHint() const {
    return image_.size();
}

void TfCategory::pictureChanged() {
    const Canvas& picture = designer_->picture();
    // A copy, so that the picture the designer paints next cannot pull the pixels away.
    image_ = QImage(reinterpret_cast<const uchar*>(picture.data()), picture.width(),
                    picture.height(), picture.bytesPerLine(), QImage::Format_RGB32)
                 .copy();
    setMinimumSize(image_.size());
    resize(image_.size());
    update();
}

void TfCategory::setCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
}

void TfCategory::nodeChanged() {
    emit categoryChanged();
}

void TfCategory::restorePosition() {
    RestoreFramePosition(*this, positions_, CategoryPositionSection);
}

void TfCategory::savePosition() {
    SaveFramePosition(*this, positions_, CategoryPositionSection);
}

bool TfCategory::event(QEvent* event) {
    // The frame exists only once the main window took the window in.
    if (event->type() == QEvent::ParentChange && !placed_ &&
        qobject_cast<QMdiSubWindow*>(parentWidget())) {
        placed_ = true;
        restorePosition();
    }
    return QWidget::event(event);
}

void TfCategory::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& outside : QRegion(event->rect()) - QRegion(image_.rect()))
        painter.fillRect(outside, palette().window());
    painter.drawImage(event->rect().topLeft(), image_, event->rect());
}

void TfCategory::closeEvent(QCloseEvent* event) {
    closeDesigner();
    QWidget::closeEvent(event);
}

} // namespace quillane::ui
