#pragma once

#include "core/designer/BitmapFiles.h"
#include "core/designer/DisplayColors.h"
#include "core/project/ProjectTree.h"

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

namespace quillane::ui {

// The stay-on-top "Preview" beside the template manager: the picked template's resource in
// Palm look at zoom 1. It only draws; the manager shows and hides it.
class TfFormPreview : public QWidget {
    Q_OBJECT
public:
    // The loader and the placeholder must outlive the window; `projectDirectory` names the
    // open project's folder, where a template's relative picture names are looked for after
    // the template's own folder.
    TfFormPreview(PictureLoader* loader, const Canvas* placeholder,
                  std::function<std::string()> projectDirectory, QWidget* parent = nullptr);

    // The colours, the red frame and the colour display of the designers.
    void setDisplay(const PaintDisplay& display);
    // Replaces what the window shows by the resource; a bitmap whose picture cannot be
    // loaded is reported and leaves the empty screen.
    void showPreview(const ProjectNode& resource, const std::string& templateDirectory);
    // Puts the window's top-left corner, frame included, at the point.
    void placeBeside(QPoint topLeft);

    // The picture as shown, for tests and screenshots.
    const QImage& picture() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureLoader* loader_;
    const Canvas* placeholder_;
    std::function<std::string()> projectDirectory_;
    PaintDisplay display_;
    QImage image_;
};

} // namespace quillane::ui
