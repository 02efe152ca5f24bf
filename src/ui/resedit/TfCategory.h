#pragma once

#include "core/resedit/CategoryDesigner.h"
#include "core/shell/WindowLayout.h"
#include "ui/resedit/ResourceWindow.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace quillane::ui {

// The category designer window: shows the CategoryDesigner's picture of the dialog. The
// names, name and ID are edited in the property inspector; the window itself takes no input.
class TfCategory : public QWidget, public ResourceWindow, private CategoryDesignerHost {
    Q_OBJECT
public:
    // The inspector must outlive the window; "CategoryPosition" lives in `positions` (none
    // keeps no position).
    TfCategory(Project& project, ProjectNode& category, ElementInspector* inspector,
               WindowPositionStore* positions, QWidget* parent = nullptr);
    ~TfCategory() override;

    // ResourceWindow
    const ProjectNode& resourceNode() const override;
    void applyDisplay(const PaintDisplay& display) override;
    // Saves the position and releases the inspector.
    void closeDesigner() override;

    CategoryDesigner& designer() { return *designer_; }
    // The picture as shown, for tests and screenshots.
    const QImage& picture() const { return image_; }
    QSize sizeHint() const override;

signals:
    // An edit rewrote the node: the project window's tree should re-read it.
    void categoryChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pictureChanged() override;
    void setCaption(const std::string& caption) override;
    void nodeChanged() override;

    void restorePosition();
    void savePosition();

    WindowPositionStore* positions_ = nullptr;
    std::unique_ptr<CategoryDesigner> designer_;
    QImage image_;
    bool placed_ = false;
    bool closed_ = false;
};

} // namespace quillane::ui
