#pragma once

#include "core/designer/PropertySheet.h"
#include "core/designer/PropertyTestSupport.h"
#include "core/project/NewProject.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "core/resedit/PictureDesignerTestSupport.h"
#include "core/resedit/StringEditor.h"

#include <string>
#include <vector>

namespace quillane::test {

// A string node of these children; the list child is given as ">>>" (or whatever a broken
// file holds) followed by its lines as stored.
struct StringNodeShape {
    std::string name = "String1023";
    std::vector<std::vector<std::string>> children = {{"1023"},
                                                      {">>>", "<Hello>", "<>", "<there>"}};
};

// An open project with its fifteen sections and nothing changed.
struct StringProject {
    StringProject() {
        AddSectionNodes(project.tree);
        project.projectOpen = true;
    }
    ProjectNode& add(const StringNodeShape& shape) {
        return AddShapedResource(project.tree, SectionStrings, ImageString, shape.name,
                                 shape.children);
    }
    std::string text() const { return WriteProjectText(project.tree); }

    Project project;
};

} // namespace quillane::test
