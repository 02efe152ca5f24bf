#pragma once

#include "core/resedit/StringEditor.h"
#include "core/shell/WindowLayout.h"
#include "ui/resedit/ResourceWindow.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace quillane::ui {

// The string editor window: shows the StringEditor's picture of the "Tips" dialog. The
// lines, name and ID are edited in the property inspector; the window itself takes no input.
class TfString : public QWidget, public ResourceWindow, private StringEditorHost {
    Q_OBJECT
public:
    // The inspector must outlive the window; "StringPosition" lives in `positions` (none
    // keeps no position).
    TfString(Project& project, ProjectNode& string, ElementInspector* inspector,
             WindowPositionStore* positions, QWidget* parent = nullptr);
    ~TfString() override;

    // ResourceWindow
    const ProjectNode& resourceNode() const override;
    void applyDisplay(const PaintDisplay& display) override;
    // Saves the position and releases the inspector.
    void closeDesigner() override;

    StringEditor& editor() { return *editor_; }
    // The picture as shown, for tests and screenshots.
    const QImage& picture() const { return image_; }
    QSize sizeHint() const override;

signals:
    // An edit replaced child nodes of the string: the project window's tree should re-read it.
    void stringNodesReplaced();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pictureChanged() override;
    void setCaption(const std::string& caption) override;
    void nodesReplaced() override;

    void restorePosition();
    void savePosition();

    WindowPositionStore* positions_ = nullptr;
    std::unique_ptr<StringEditor> editor_;
    QImage image_;
    bool placed_ = false;
    bool closed_ = false;
};

} // namespace quillane::ui
