#include "ui/resedit/TfString.h"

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

TfString::TfString(Project& project, ProjectNode& string, ElementInspector* inspector,
                   WindowPositionStore* positions, QWidget* parent)
    : QWidget(parent), positions_(positions) {
    setObjectName("fString");
    setAttribute(Qt::WA_OpaquePaintEvent);
    StringEditorHost& host = *this;
    editor_ = std::make_unique<StringEditor>(project, string, host);
    editor_->setInspector(inspector);
    editor_->open();
}

TfString::~TfString() {
    // The frame may be half gone here; only the inspector is released.
    editor_->close();
}

const ProjectNode& TfString::resourceNode() const {
    return editor_->stringNode();
}

void TfString::applyDisplay(const PaintDisplay& display) {
    editor_->setDisplay(display);
}

void TfString::closeDesigner() {
    if (closed_)
        return;
    closed_ = true;
    savePosition();
    editor_->close();
}

QSize TfString::sizeHint() const {
    return image_.size();
}

void TfString::pictureChanged() {
    const Canvas& picture = editor_->picture();
    // A copy, so that the picture the editor paints next cannot pull the pixels away.
    image_ = QImage(reinterpret_cast<const uchar*>(picture.data()), picture.width(),
                    picture.height(), picture.bytesPerLine(), QImage::Format_RGB32)
                 .copy();
    setMinimumSize(image_.size());
    resize(image_.size());
    update();
}

void TfString::setCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
}

void TfString::nodesReplaced() {
    emit stringNodesReplaced();
}

void TfString::restorePosition() {
    RestoreFramePosition(*this, positions_, StringPositionSection);
}

void TfString::savePosition() {
    SaveFramePosition(*this, positions_, StringPositionSection);
}

bool TfString::event(QEvent* event) {
    // The frame exists only once the main window took the window in.
    if (event->type() == QEvent::ParentChange && !placed_ &&
        qobject_cast<QMdiSubWindow*>(parentWidget())) {
        placed_ = true;
        restorePosition();
    }
    return QWidget::event(event);
}

void TfString::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& outside : QRegion(event->rect()) - QRegion(image_.rect()))
        painter.fillRect(outside, palette().window());
    painter.drawImage(event->rect().topLeft(), image_, event->rect());
}

void TfString::closeEvent(QCloseEvent* event) {
    closeDesigner();
    QWidget::closeEvent(event);
}

} // namespace quillane::ui
