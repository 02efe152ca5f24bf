/*
 * Renders a resource to an image once, when showPreview asks for it, and from then on answers
 * paint events by copying out of that image. The request combines what the constructor was given
 * with the display values last passed to setDisplay, so setDisplay has to come before the
 * showPreview it is meant to affect.
 */
#include "ui/designer/TfFormPreview.h"

#include "core/project/Sections.h"
#include "core/resedit/ResourcePreview.h"
#include "core/shell/Messages.h"
#include "ui/shell/CanvasImages.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

namespace quillane::ui {

TfFormPreview::TfFormPreview(PictureLoader* loader, const Canvas* placeholder,
                             std::function<std::string()> projectDirectory, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      loader_(loader), placeholder_(placeholder), projectDirectory_(std::move(projectDirectory)) {
    setObjectName("fFormPreview");
    setWindowTitle("Preview");
    // Qt does not clear the background first, so paintEvent has to cover the exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(PreviewSide, PreviewSide);
    image_ = ImageOfCanvas(Canvas(PreviewSide, PreviewSide, display_.window));
}

void TfFormPreview::setDisplay(const PaintDisplay& display) {
    display_ = display;
}

void TfFormPreview::showPreview(const ProjectNode& resource, const std::string& templateDirectory) {
    PreviewRequest request;
    request.display = display_;
    request.loader = loader_;
    request.placeholder = placeholder_;
    request.templateDirectory = templateDirectory;
    // Calling an empty std::function would throw, so a missing callback becomes an empty
    // directory.
    request.projectDirectory = projectDirectory_ ? projectDirectory_() : std::string();
    const bool form = PreviewSection(resource) == SectionForms;
    if (form)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResourcePreview preview = RenderResourcePreview(resource, request);
    // Override cursors stack in Qt, so this must run under the same condition as the set above.
    if (form)
        QApplication::restoreOverrideCursor();
    image_ = ImageOfCanvas(preview.picture);
    update();
    if (preview.failure)
        ReportMessage(MessageError, *preview.failure);
}

void TfFormPreview::placeBeside(QPoint topLeft) {
    move(topLeft);
}

void TfFormPreview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), image_, event->rect());
}

} // namespace quillane::ui
