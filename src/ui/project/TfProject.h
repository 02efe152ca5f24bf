#pragma once

#include "core/project/Project.h"
#include "core/project/ResourceOperations.h"

#include <QWidget>

class QMenu;
class QTabWidget;
class QTreeView;
class QAction;
class QModelIndex;

namespace quillane::ui {

class ProjectTreeModel;
class PropertyInspector;

// The project window: owns the project, shows its tree and carries out the tree commands.
class TfProject : public QWidget {
    Q_OBJECT
public:
    explicit TfProject(QWidget* parent = nullptr);
    ~TfProject() override;

    Project& project() { return project_; }
    // The tree changed outside this window (open, close, import): show it anew.
    void reloadTree();
    void setExpandSetting(bool expand);
    ProjectNode* selectedNode() const;
    void selectNode(const ProjectNode* node);

    void newResource(int kind);
    void deleteSelectedNode();
    void moveSelectedNode(MoveDirection direction);
    // Asks for the selected resource's export, when it is one that is exported.
    void exportSelected(bool asTemplate);
    // A resource was imported: the tree shows it selected.
    void showImportedResource(ProjectNode& node);
    void fullExpand();
    void fullCollapse();
    void openNode(ProjectNode& node);

    QMenu* popupMenu() const { return pmTree_; }
    QTreeView* tree() const { return cTree_; }
    // The "Properties" page; designers and editors show their elements through it.
    PropertyInspector* inspector() const { return inspector_; }

signals:
    // A resource or file node asks for its designer or editor; the main window routes it.
    void openResourceRequested(quillane::ProjectNode* node, int section);
    // A control record was clicked: the open form designer selects that control.
    void selectControlRequested(int controlId);
    // A node leaves the project: every resource window closes first.
    void closeResourceEditorsRequested();
    // Anything in the tree changed, so captions and enabled commands may change.
    void projectChanged();
    // The exchange commands of the pop-up menu, which need the project file and its dialogs.
    void exportResourceRequested(quillane::ProjectNode* node, bool asTemplate);
    void importResourceRequested();
    void templateManagerRequested();

private:
    void buildPopupMenu();
    void updatePopupMenu();
    void addFileResource(int kind);
    void changed();
    void onClicked(const QModelIndex& index);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Project project_;
    bool expandSetting_ = true;
    QTabWidget* pages_ = nullptr;
    QTreeView* cTree_ = nullptr;
    PropertyInspector* inspector_ = nullptr;
    ProjectTreeModel* model_ = nullptr;
    QMenu* pmTree_ = nullptr;
    QList<QAction*> openProjectOnly_;
    QAction* mDelete_ = nullptr;
    QAction* mExport_ = nullptr;
    QAction* mSaveTemplate_ = nullptr;
    QMenu* mMove_ = nullptr;
    QAction* mUp_ = nullptr;
    QAction* mDown_ = nullptr;
    QAction* mTop_ = nullptr;
    QAction* mBottom_ = nullptr;
};

} // namespace quillane::ui
