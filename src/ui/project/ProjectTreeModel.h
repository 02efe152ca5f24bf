#pragma once

#include "core/project/Project.h"

#include <QAbstractItemModel>

namespace quillane::ui {

// Shows the project tree as it is; the tree stays the only copy of the data.
class ProjectTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ProjectTreeModel(Project& project, QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    ProjectNode* nodeAt(const QModelIndex& index) const;
    QModelIndex indexOf(const ProjectNode* node) const;
    // After any change to the tree: the view reads it anew.
    void reload();

private:
    Project& project_;
};

} // namespace quillane::ui
