/*
 * Gives a picture-only designer its window: the designer calls back with a new picture, a caption
 * or replaced nodes, and the window shows its own copy of the picture. A derived class constructs
 * the window, makes the designer with host() and hands it to start(); resourceNode() and
 * applyDisplay() need that to have happened. Closing runs through closeDesigner(), which saves the
 * place and closes the designer once.
 */
#include "ui/resedit/PictureResourceWindow.h"

#include "ui/shell/CanvasImages.h"
#include "ui/shell/DesignerSurface.h"
#include "ui/shell/FramePlacement.h"
#include "ui/shell/Text.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPaintEvent>

namespace quillane::ui {

// Only the pointer to the section name is kept, so the string must outlive the window, as a
// literal does.
PictureResourceWindow::PictureResourceWindow(const char* objectName, const char* positionSection,
                                             WindowPositionStore* positions, QWidget* parent)
    : QWidget(parent), positionSection_(positionSection), positions_(positions) {
    setObjectName(objectName);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureResourceWindow::~PictureResourceWindow() {
    // The frame may be half gone here; only the inspector is released.
    if (designer_)
        designer_->close();
}

void PictureResourceWindow::start(std::unique_ptr<PictureDesigner> designer,
                                  ElementInspector* inspector) {
    // Stored before open(), because pictureChanged() reads designer_ when the designer calls back.
    designer_ = std::move(designer);
    designer_->setInspector(inspector);
    designer_->open();
}

const ProjectNode& PictureResourceWindow::resourceNode() const {
    return designer_->resourceNode();
}

void PictureResourceWindow::applyDisplay(const PaintDisplay& display) {
    designer_->setDisplay(display);
}

void PictureResourceWindow::closeDesigner() {
    // Both the owner and closeEvent() may come here; the flag keeps the second call from saving
    // the position again.
    if (closed_)
        return;
    closed_ = true;
    SaveFramePosition(*this, positions_, positionSection_);
    designer_->close();
}

QSize PictureResourceWindow::sizeHint() const {
    return image_.size();
}

void PictureResourceWindow::pictureChanged() {
    const Canvas& picture = designer_->picture();
    // A copy, so that the picture the designer paints next cannot pull the pixels away.
    image_ = ImageOfCanvas(picture);
    // The minimum is raised to the picture's size as well, so a layout or frame cannot squeeze the
    // window below it.
    setMinimumSize(image_.size());
    resize(image_.size());
    update();
}

void PictureResourceWindow::setCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
}

void PictureResourceWindow::nodesReplaced() {
    emit resourceNodesReplaced();
}

bool PictureResourceWindow::event(QEvent* event) {
    // The frame exists only once the main window took the window in.
    if (event->type() == QEvent::ParentChange && !placed_ &&
        qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Restored once only: a later change of parent leaves the window where the user put it.
        placed_ = true;
        RestoreFramePosition(*this, positions_, positionSection_);
    }
    return QWidget::event(event);
}

void PictureResourceWindow::paintEvent(QPaintEvent* event) {
    PaintSurface(*this, image_, event->rect());
}

void PictureResourceWindow::closeEvent(QCloseEvent* event) {
    // Done before the base class handles the close, while the frame whose position is saved still
    // stands.
    closeDesigner();
    QWidget::closeEvent(event);
}

} // namespace quillane::ui
