#pragma once

#include "core/resedit/AlertDesigner.h"
#include "core/shell/WindowLayout.h"
#include "ui/resedit/ResourceWindow.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace quillane::ui {

// The alert designer window: shows the AlertDesigner's picture. It takes no mouse or keys;
// the alert is edited in the property inspector, which hands its edits to the designer.
class TfAlert : public QWidget, public ResourceWindow, private AlertDesignerHost {
    Q_OBJECT
public:
    explicit TfAlert(QWidget* parent = nullptr);
    ~TfAlert() override;

    // Before open: the inspector (which must outlive the open designer) and where
    // "AlertPosition" lives.
    void setInspector(ElementInspector* inspector);
    void setPositionStore(WindowPositionStore* positions);
    void open(Project& project, ProjectNode& alert);
    bool isOpen() const { return designer_ != nullptr; }
    AlertDesigner* designer() const { return designer_.get(); }
    // The picture as shown, for tests and screenshots.
    const QImage& picture() const { return image_; }

    // ResourceWindow
    const ProjectNode& resourceNode() const override;
    void applyDisplay(const PaintDisplay& display) override;
    // Saves the position, releases the inspector, forgets the alert.
    void closeDesigner() override;

signals:
    // Child nodes of the alert were replaced: the project window's tree should re-read them.
    void alertNodesReplaced();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void pictureChanged() override;
    void setCaption(const std::string& caption) override;
    void nodesReplaced() override;

    void restorePosition();
    void savePosition();

    ElementInspector* inspector_ = nullptr;
    WindowPositionStore* positions_ = nullptr;
    PaintDisplay display_;
    std::unique_ptr<AlertDesigner> designer_;
    QImage image_;
    bool placed_ = false;
};

} // namespace quillane::ui
