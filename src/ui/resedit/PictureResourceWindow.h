#pragma once

#include "core/resedit/PictureDesigner.h"
#include "core/shell/WindowPositions.h"
#include "ui/resedit/ResourceWindow.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace quillane::ui {

// The window of a designer that only shows its picture (string, alert, category): it paints
// the designer's picture, keeps its place in its position section, and takes no input of its
// own; the values are edited in the property inspector.
class PictureResourceWindow : public QWidget, public ResourceWindow, private PictureDesignerHost {
    Q_OBJECT
public:
    ~PictureResourceWindow() override;

    // ResourceWindow
    const ProjectNode& resourceNode() const override;
    void applyDisplay(const PaintDisplay& display) override;
    // Saves the position and releases the inspector.
    void closeDesigner() override;

    // The picture as shown, for tests and screenshots.
    const QImage& picture() const { return image_; }
    QSize sizeHint() const override;

signals:
    // An edit rewrote the node: the project window's tree should re-read it.
    void resourceNodesReplaced();

protected:
    // `positions` may be null (no position is kept); the inspector must outlive the window.
    PictureResourceWindow(const char* objectName, const char* positionSection,
                          WindowPositionStore* positions, QWidget* parent);
    PictureDesignerHost& host() { return *this; }
    // Takes the designer made for this window (with host()) and opens it.
    void start(std::unique_ptr<PictureDesigner> designer, ElementInspector* inspector);
    PictureDesigner& pictureDesigner() const { return *designer_; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pictureChanged() override;
    void setCaption(const std::string& caption) override;
    void nodesReplaced() override;

    const char* positionSection_;
    WindowPositionStore* positions_;
    std::unique_ptr<PictureDesigner> designer_;
    QImage image_;
    bool placed_ = false;
    bool closed_ = false;
};

} // namespace quillane::ui
