/*
 * Presents the project's node tree through Qt's model interface without copying it. A valid index
 * carries a raw ProjectNode pointer, which nodeAt reads back; an invalid index stands for the
 * root, whose children are the top rows. Since views hold on to these pointers, a change to the
 * tree must be followed by reload before they are used again.
 */
#include "ui/project/ProjectTreeModel.h"

#include "core/project/ProjectFiles.h"
#include "ui/project/ProjectIcons.h"
#include "ui/shell/Text.h"

namespace quillane::ui {

ProjectTreeModel::ProjectTreeModel(Project& project, QObject* parent)
    : QAbstractItemModel(parent), project_(project) {}

namespace {
const ProjectNode& parentNode(const Project& project, const ProjectNode* node) {
    return node ? *node : project.tree.root();
}
} // namespace

ProjectNode* ProjectTreeModel::nodeAt(const QModelIndex& index) const {
    return index.isValid() ? static_cast<ProjectNode*>(index.internalPointer()) : nullptr;
}

QModelIndex ProjectTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const ProjectNode& owner = parentNode(project_, nodeAt(parent));
    // With three children, rows 0 to 2 get an index and row 3 gets an invalid one.
    if (row < 0 || column != 0 || static_cast<std::size_t>(row) >= owner.childCount())
        return {};
    return createIndex(row, column,
                       const_cast<ProjectNode*>(&owner.child(static_cast<std::size_t>(row))));
}

QModelIndex ProjectTreeModel::parent(const QModelIndex& child) const {
    const ProjectNode* node = nodeAt(child);
    return node ? indexOf(node->parent()) : QModelIndex();
}

QModelIndex ProjectTreeModel::indexOf(const ProjectNode* node) const {
    if (!node)
        return {};
    return createIndex(static_cast<int>(node->indexInParent()), 0, const_cast<ProjectNode*>(node));
}

int ProjectTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children. The invalid index has column -1 and so passes on to the root.
    if (parent.column() > 0)
        return 0;
    return static_cast<int>(parentNode(project_, nodeAt(parent)).childCount());
}

int ProjectTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ProjectTreeModel::data(const QModelIndex& index, int role) const {
    const ProjectNode* node = nodeAt(index);
    if (!node)
        return {};
    // Nodes that name a file need the path conversion; other texts take the ordinary one.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return NamesFile(*node) ? PathToQString(node->text()) : ToQString(node->text());
    if (role == Qt::DecorationRole && node->imageIndex() > 0)
        return ProjectImageIcon(node->imageIndex());
    return {};
}

void ProjectTreeModel::reload() {
    // The reset makes views drop their old indexes, and with them the selection and the expanded
    // rows.
    beginResetModel();
    endResetModel();
}

} // namespace quillane::ui
