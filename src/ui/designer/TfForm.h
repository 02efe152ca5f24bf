#pragma once

#include "core/designer/FormDesigner.h"
#include "core/shell/DesignerDisplay.h"
#include "core/shell/WindowLayout.h"
#include "ui/shell/TfMain.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <memory>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;

namespace quillane::ui {

// The form designer window: shows the FormDesigner's picture and hands it the pointer and
// the keys. Everything it decides lives in the FormDesigner.
class TfForm : public QWidget, public RebuildableDesigner, private FormDesignerHost {
    Q_OBJECT
public:
    explicit TfForm(QWidget* parent = nullptr);
    ~TfForm() override;

    // Before open: the values from the settings, the inspector (which must outlive the open
    // designer), where "FormPosition" lives.
    void setSettings(const DesignerSettings& settings);
    void setInspector(ElementInspector* inspector);
    void setPositionStore(WindowPositionStore* positions);
    // Sets the main window's handlers for the control band and the Edit menu's designer
    // items, and shows the position read-outs there.
    void attach(TfMain& main);

    void open(Project& project, ProjectNode& form);
    // Saves the position, releases the inspector and the read-outs, forgets the form.
    void closeDesigner();
    bool isOpen() const { return designer_ != nullptr; }

    void newControl(int kind);
    void deleteControl();
    void sendToBack();
    void bringToFront();
    void selectControlById(int id);
    void selectRecord(const ProjectNode& record);
    void rebuild(const DesignerDisplay& display);
    // From the main window after the zoom, grid or red frame changed.
    void RebuildDesigner() override;
    void undo();
    void redo();

    FormDesigner* designer() const { return designer_.get(); }
    ElementEditor* elementEditor() const { return designer_.get(); }
    QMenu* contextMenu() const { return popup_; }
    QAction* lockAction() const { return mLock_; }
    // The picture as shown, for tests and screenshots.
    const QImage& picture();

signals:
    // Record nodes of the form changed: the project window's tree should re-read them.
    void formRecordsChanged();
    void readoutsChanged(const QString& leftTop, const QString& widthHeight);
    void pointerPositionChanged(const QString& position);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void invalidate(const Rect& area) override;
    void showReadouts(const std::string& leftTop, const std::string& widthHeight) override;
    void showPointerPosition(const std::string& position) override;
    void setPointerShape(PointerShape shape) override;
    void setCaption(const std::string& caption) override;
    void recordsChanged() override;

    void buildContextMenu();
    QAction* actionForKey(const QKeyEvent& key) const;
    void resizeSurface();
    void composeDirty();
    void showReadout(int index, const std::string& text);
    void restorePosition();
    void savePosition();
    // Edit > Undo and Redo follow the steps the designer holds.
    void updateUndoCommands();

    DesignerSettings settings_;
    ElementInspector* inspector_ = nullptr;
    WindowPositionStore* positions_ = nullptr;
    QPointer<TfMain> main_;
    std::unique_ptr<FormDesigner> designer_;
    Canvas surface_;
    QImage image_;
    QRegion dirty_;
    QMenu* popup_ = nullptr;
    QAction* mLock_ = nullptr;
    QAction* mHide_ = nullptr;
    bool leftPressed_ = false;
};

} // namespace quillane::ui
