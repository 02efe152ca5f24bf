#pragma once

#include "core/designer/ElementEditor.h"
#include "core/designer/PropertySheet.h"
#include "core/designer/PropertyTestSupport.h"
#include "core/project/NewProject.h"
#include "core/project/Project.h"
#include "core/project/Sections.h"
#include "core/resedit/CategoryDesigner.h"
#include "core/resedit/PictureDesignerTestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quillane::test {

// A category node as a hand-edited file may hold it: any part may be missing.
struct CategoryShape {
    std::string name = "Cats";
    std::optional<std::string> id = "1100";
    std::optional<std::string> marker = ">>>";
    std::vector<std::string> names = {"<Unfiled>", "<Business>"};
};

inline ProjectNode& AddCategory(ProjectNode& section, const CategoryShape& shape) {
    ProjectNode& category = section.addChild(shape.name, ImageCategory);
    if (!shape.id)
        return category;
    category.addChild(*shape.id);
    if (!shape.marker)
        return category;
    ProjectNode& list = category.addChild(*shape.marker);
    for (const std::string& name : shape.names)
        list.addChild(name);
    return category;
}

// The subtree as indented lines, for readable comparisons of whole nodes.
inline std::vector<std::string> NodeLines(const ProjectNode& node, int depth = 0) {
    std::vector<std::string> lines = {std::string(static_cast<std::size_t>(depth), '\t') +
                                      node.text()};
    for (std::size_t i = 0; i < node.childCount(); ++i)
        for (std::string& line : NodeLines(node.child(i), depth + 1))
            lines.push_back(std::move(line));
    return lines;
}

// An open project with its fifteen sections.
inline void OpenEmptyProject(Project& project) {
    AddSectionNodes(project.tree);
    project.projectOpen = true;
}

} // namespace quillane::test
