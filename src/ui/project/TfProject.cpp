/*
 * Runs the project window: one tab with the resource tree, one with the property grid, both
 * working on the Project owned here. Menu entries, shortcuts, clicks and Enter act on the selected
 * node. A command that changes the tree does so through the core functions, then reloads the
 * model, selects the node concerned if it still exists and announces the change. The reload comes
 * first because a node's index is looked up in the model. Opening a resource ends in a signal, as
 * no designer is created here.
 */
#include "ui/project/TfProject.h"

#include "core/designer/CustomFontTable.h"
#include "core/project/ControlRecord.h"
#include "core/project/FontList.h"
#include "core/project/NewProject.h"
#include "core/project/ResourceExchange.h"
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"
#include "core/shell/Messages.h"
#include "ui/project/ProjectTreeModel.h"
#include "ui/project/PropertyInspector.h"
#include "ui/shell/FileDialogs.h"
#include "ui/shell/Text.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace quillane::ui {

namespace {
const char* UnitFilter = "C Source File|*.c|C++ Source File|*.cpp";
const char* ExternFilter =
    "C Source File|*.c|C++ Source File|*.cpp|C Header (*.h)|*.h|C++ Header (*.hpp)|*.hpp|"
    "Resource (*.rcp)|*.rcp|Assembler file (*.asm)|*.asm|Assembler Include file "
    "(*.inc)|*.inc|Test file (*.txt)|*.txt|Ini file (*.ini)|*.ini|All Files (*.*)|*.*";
} // namespace

TfProject::TfProject(QWidget* parent) : QWidget(parent) {
    setObjectName("fProject");
    setWindowTitle("Project");
    pages_ = new QTabWidget(this);
    cTree_ = new QTreeView;
    cTree_->setObjectName("cTree");
    cTree_->setHeaderHidden(true);
    cTree_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Node texts change through the designers and the property grid, never in place.
    cTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cTree_->installEventFilter(this);
    model_ = new ProjectTreeModel(project_, this);
    cTree_->setModel(model_);
    inspector_ = new PropertyInspector(project_);
    // Both pages were made without a parent; addTab hands them to the tab widget, which then owns
    // them.
    pages_->addTab(cTree_, "Project");
    pages_->addTab(inspector_, "Properties");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);

    // Must follow the setup of tree and model: it ends in updatePopupMenu, which finds the
    // selected node through both.
    buildPopupMenu();
    connect(cTree_, &QTreeView::customContextMenuRequested, this, [this](const QPoint& pos) {
        QModelIndex index = cTree_->indexAt(pos);
        // A right click on a node selects it first, so the enabled entries fit that node; a click
        // on empty space keeps the earlier selection.
        if (index.isValid())
            cTree_->setCurrentIndex(index);
        pmTree_->popup(cTree_->viewport()->mapToGlobal(pos));
    });
    connect(cTree_, &QTreeView::clicked, this, &TfProject::onClicked);
    connect(cTree_, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        // A node that MayExpandNode refuses under the present setting is folded again right after
        // it opens.
        ProjectNode* node = model_->nodeAt(index);
        if (node && !MayExpandNode(*node, expandSetting_))
            cTree_->collapse(index);
    });
}

TfProject::~TfProject() = default;

// Builds the menu once; afterwards updatePopupMenu only switches entries on and off. Those in
// openProjectOnly_ follow the open project, while those kept as members are also judged by the
// selected node.
void TfProject::buildPopupMenu() {
    pmTree_ = new QMenu(this);
    struct NewItem {
        const char* caption;
        int kind;
        bool needsProject;
    };
    const NewItem items[] = {
        {"New &Form", NewForm, true},
        {"New &Menu", NewMenu, true},
        {"New &String", NewString, true},
        {"New Alert", NewAlert, true},
        {"New &Bitmap", NewBitmap, true},
        {"New &Unit", NewUnit, true},
        {"New Cate&gory", NewCategory, true},
        {"New Font", NewFont, true},
        {"New String &Table", NewStringTable, false},
        {"New &Hex", NewHex, false},
        {"New &Data", NewData, false},
        {"New &Integer", NewInteger, false},
    };
    for (const NewItem& item : items) {
        QAction* action = pmTree_->addAction(item.caption);
        // Copied so that the lambda holds the number itself, as the items array is gone when the
        // action fires.
        const int kind = item.kind;
        connect(action, &QAction::triggered, this, [this, kind] { newResource(kind); });
        if (item.needsProject)
            openProjectOnly_.append(action);
    }
    pmTree_->addSeparator();
    QAction* addExtern = pmTree_->addAction("&Add External Module To Project");
    connect(addExtern, &QAction::triggered, this, [this] { newResource(NewExternModule); });
    openProjectOnly_.append(addExtern);
    QMenu* exchange = pmTree_->addMenu("&Import / Export");
    QAction* import = exchange->addAction("&Import resource");
    import->setObjectName("mImportResource");
    connect(import, &QAction::triggered, this, &TfProject::importResourceRequested);
    openProjectOnly_.append(import);
    mExport_ = exchange->addAction("&Export resource");
    mExport_->setObjectName("mExportResource");
    connect(mExport_, &QAction::triggered, this, [this] { exportSelected(false); });
    pmTree_->addSeparator();
    QAction* fromTemplate = pmTree_->addAction("&Create resource from template");
    fromTemplate->setObjectName("mCreateFromTemplate");
    connect(fromTemplate, &QAction::triggered, this, &TfProject::templateManagerRequested);
    openProjectOnly_.append(fromTemplate);
    mSaveTemplate_ = pmTree_->addAction("&Save resource as template");
    mSaveTemplate_->setObjectName("mSaveAsTemplate");
    connect(mSaveTemplate_, &QAction::triggered, this, [this] { exportSelected(true); });
    pmTree_->addSeparator();
    mMove_ = pmTree_->addMenu("Mo&ve");
    auto addMove = [this](const char* caption, const char* keys, MoveDirection direction) {
        QAction* action = mMove_->addAction(caption);
        action->setShortcut(QKeySequence(keys));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Adding the action to this window too lets its keys work without the menu while the focus
        // is inside the window.
        addAction(action);
        connect(action, &QAction::triggered, this,
                [this, direction] { moveSelectedNode(direction); });
        return action;
    };
    mUp_ = addMove("&Up", "Shift+Ctrl+Up", MoveDirection::Up);
    mDown_ = addMove("&Down", "Shift+Ctrl+Down", MoveDirection::Down);
    mTop_ = addMove("&Top", "Shift+Ctrl+T", MoveDirection::Top);
    mBottom_ = addMove("&Bottom", "Shift+Ctrl+B", MoveDirection::Bottom);
    connect(pmTree_->addAction("Full &Expand"), &QAction::triggered, this, &TfProject::fullExpand);
    connect(pmTree_->addAction("Full &Collapse"), &QAction::triggered, this,
            &TfProject::fullCollapse);
    pmTree_->addSeparator();
    mDelete_ = pmTree_->addAction("&Delete Node");
    connect(mDelete_, &QAction::triggered, this, &TfProject::deleteSelectedNode);
    openProjectOnly_.append(mDelete_);
    connect(pmTree_, &QMenu::aboutToShow, this, &TfProject::updatePopupMenu);
    updatePopupMenu();
}

// The first pass goes by the open project alone, the second by the selected node. Delete is in
// both, so the node tests must come last. With no selection, open is false and the null node isn't
// followed.
void TfProject::updatePopupMenu() {
    for (QAction* action : openProjectOnly_)
        action->setEnabled(project_.projectOpen);
    const ProjectNode* node = selectedNode();
    const bool open = project_.projectOpen && node;
    mDelete_->setEnabled(open && CanDeleteNode(*node));
    mExport_->setEnabled(open && CanExportNode(*node));
    mSaveTemplate_->setEnabled(open && CanExportNode(*node));
    mMove_->setEnabled(open && CanDeleteNode(*node));
    mUp_->setEnabled(open && CanMoveNode(*node, MoveDirection::Up));
    mDown_->setEnabled(open && CanMoveNode(*node, MoveDirection::Down));
    mTop_->setEnabled(open && CanMoveNode(*node, MoveDirection::Top));
    mBottom_->setEnabled(open && CanMoveNode(*node, MoveDirection::Bottom));
}

void TfProject::reloadTree() {
    // The view forgets what was open when the model is read anew; the user should not.
    std::vector<const ProjectNode*> expanded;
    // Walks only into open nodes, so one left open under a closed parent isn't remembered.
    const std::function<void(const QModelIndex&)> collect = [&](const QModelIndex& parent) {
        for (int row = 0; row < model_->rowCount(parent); ++row) {
            const QModelIndex index = model_->index(row, 0, parent);
            if (cTree_->isExpanded(index)) {
                expanded.push_back(model_->nodeAt(index));
                collect(index);
            }
        }
    };
    collect({});
    const ProjectNode* selected = selectedNode();
    model_->reload();
    // The remembered pointers are only compared with the nodes now in the tree, not followed,
    // since a remembered node may have been removed.
    for (ProjectNode* node = project_.tree.first(); node; node = node->nextDepthFirst()) {
        if (std::find(expanded.begin(), expanded.end(), node) != expanded.end())
            cTree_->expand(model_->indexOf(node));
        if (node == selected)
            cTree_->setCurrentIndex(model_->indexOf(node));
    }
    // The project name is its file name.
    setWindowTitle(project_.projectOpen ? PathToQString(project_.name) : QString("Project"));
    updatePopupMenu();
}

// Counts from the next expansion on; nodes already open stay open.
void TfProject::setExpandSetting(bool expand) {
    expandSetting_ = expand;
}

ProjectNode* TfProject::selectedNode() const {
    return model_->nodeAt(cTree_->currentIndex());
}

// Looks the node up in the model, so callers reload first after a change. Setting the current
// index emits no clicked signal, so selecting doesn't open the node.
void TfProject::selectNode(const ProjectNode* node) {
    QModelIndex index = model_->indexOf(node);
    cTree_->setCurrentIndex(index);
    cTree_->scrollTo(index);
}

void TfProject::changed() {
    emit projectChanged();
    updatePopupMenu();
}

// Units and external modules take another way because they need a path from the user. For the rest
// a null node means that nothing was made, and nothing is refreshed. Opening comes last, when the
// tree already shows the new node.
void TfProject::newResource(int kind) {
    if (!project_.projectOpen)
        return;
    if (kind == NewUnit || kind == NewExternModule) {
        addFileResource(kind);
        return;
    }
    ProjectNode* node = NewResource(project_, kind);
    if (!node)
        return;
    model_->reload();
    selectNode(node);
    cTree_->expand(model_->indexOf(node));
    changed();
    openNode(*node);
}

// A unit may be a new file, so it uses a save dialog; an external module is picked from existing
// files with an open dialog. Cancelling gives an empty path and changes nothing.
void TfProject::addFileResource(int kind) {
    const QString directory = PathToQString(project_.directory);
    const QString path = kind == NewUnit
                             ? QFileDialog::getSaveFileName(this, "New Source File", directory,
                                                            DialogFilter(UnitFilter))
                             : QFileDialog::getOpenFileName(this, "Add to project", directory,
                                                            DialogFilter(ExternFilter));
    if (path.isEmpty())
        return;
    std::string chosen = PathFromQString(path);
    // A unit typed without an extension becomes a C file: clock turns into clock.c, while
    // clock.cpp stays as it is.
    if (kind == NewUnit && QFileInfo(path).suffix().isEmpty())
        chosen += ".c";
    if (AddFileResource(project_, kind, chosen) != AddFileResult::Added)
        return;
    model_->reload();
    // Relies on the added node being the last child of its section. The section comes back const,
    // but openNode needs a node it may change.
    const ProjectNode& section =
        project_.tree.section(kind == NewUnit ? SectionUnits : SectionExtern);
    ProjectNode& node = const_cast<ProjectNode&>(section.child(section.childCount() - 1));
    selectNode(&node);
    changed();
    openNode(node);
}

void TfProject::deleteSelectedNode() {
    ProjectNode* node = selectedNode();
    if (!project_.projectOpen || !node || !CanDeleteNode(*node))
        return;
    if (ReportMessage(MessageYesNo, DeleteNodeQuestion(*node)) != ResultYes)
        return;
    // The grid and the resource windows let go of the node while it still exists. The font is
    // unloaded before the deletion too, since CustomFontId reads the node.
    inspector_->clearElement();
    emit closeResourceEditorsRequested();
    if (SectionOf(*node) == SectionFonts)
        UnloadCustomFont(CustomFontId(*node));
    DeleteResourceNode(project_, *node);
    model_->reload();
    changed();
}

void TfProject::exportSelected(bool asTemplate) {
    ProjectNode* node = selectedNode();
    if (project_.projectOpen && node && CanExportNode(*node))
        emit exportResourceRequested(node, asTemplate);
}

void TfProject::showImportedResource(ProjectNode& node) {
    model_->reload();
    selectNode(&node);
    changed();
}

// When MoveNode returns false the tree isn't reloaded. After a move the same pointer finds the
// node's new row.
void TfProject::moveSelectedNode(MoveDirection direction) {
    ProjectNode* node = selectedNode();
    if (!project_.projectOpen || !node || !MoveNode(project_, *node, direction))
        return;
    model_->reload();
    selectNode(node);
    changed();
}

void TfProject::fullExpand() {
    if (expandSetting_) {
        cTree_->expandAll();
        return;
    }
    // With the setting off only the top rows are opened, and the expanded handler may still fold
    // them.
    for (int row = 0; row < model_->rowCount(); ++row)
        cTree_->expand(model_->index(row, 0));
}

void TfProject::fullCollapse() {
    cTree_->collapseAll();
}

void TfProject::onClicked(const QModelIndex& index) {
    if (ProjectNode* node = model_->nodeAt(index))
        openNode(*node);
}

// Enter opens the selected node as a click does. The key is consumed even with nothing selected,
// so the tree view doesn't handle it itself.
bool TfProject::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cTree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (ProjectNode* node = selectedNode())
                openNode(*node);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Goes by depth: a record two levels down in the forms section only asks for its control to be
// selected, a node one level down is opened, and anything else is ignored.
void TfProject::openNode(ProjectNode& node) {
    const int level = node.level();
    const int section = SectionOf(node);
    if (level == 2 && section == SectionForms) {
        // The control's id stands before the first comma: 1004,OK is cut at the comma and read as
        // 1004. Only the first nine characters are looked at, and 0 is the fallback.
        std::string head = node.text().substr(0, 9);
        emit selectControlRequested(TextToIntDef(head.substr(0, head.find(',')), 0));
        return;
    }
    if (level != 1)
        return;
    // The range test needs the section constants from SectionForms to SectionBitmaps to stay in
    // one run.
    if (section >= SectionForms && section <= SectionBitmaps)
        project_.currentResourceNode = &node;
    if (section != SectionUnits && section != SectionResource && section != SectionExtern)
        inspector_->clearElement();
    // The designer gives a new form its own record as it opens it.
    if (section == SectionForms && node.childCount() == 0) {
        // Done before the open request, so that its receiver finds the records in place and the
        // tree showing them.
        AddNewFormRecords(project_, node);
        model_->reload();
        selectNode(&node);
        changed();
    }
    emit openResourceRequested(&node, section);
}

} // namespace quillane::ui
