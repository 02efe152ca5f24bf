#pragma once

#include "core/designer/PropertySheet.h"
#include "core/designer/PropertyTestSupport.h"
#include "core/project/NewProject.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"
#include "core/resedit/AlertDesigner.h"
#include "core/resedit/PictureDesignerTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace quillane::test {

// An alert node of these children; list children are given as ">>>" followed by their
// already stored lines.
struct AlertNodeShape {
    std::string name;
    std::vector<std::vector<std::string>> children;
};

// The alert a new project gets, stored the way its designer stores lines.
inline AlertNodeShape StoredNewAlert(std::string name = "Alert1010") {
    return {std::move(name),
            {{"1010"},
             {"0"},
             {"0"},
             {"Title"},
             {">>>", "<Message>", "<text>"},
             {">>>", "<OK>", "<Cancel>"},
             {"0"}}};
}

// The new alert with one child's lines replaced, as a hand-edited file may have it.
inline AlertNodeShape WithChild(std::size_t child, std::vector<std::string> value) {
    AlertNodeShape shape = StoredNewAlert();
    shape.children.at(child) = std::move(value);
    return shape;
}

// The new alert with only its first `count` children.
inline AlertNodeShape FirstChildren(std::size_t count) {
    AlertNodeShape shape = StoredNewAlert();
    shape.children.resize(count);
    return shape;
}

// An open project with its fifteen sections and nothing changed.
struct AlertProject {
    AlertProject() {
        AddSectionNodes(project.tree);
        project.projectOpen = true;
    }
    ProjectNode& add(const AlertNodeShape& shape) {
        return AddShapedResource(project.tree, SectionAlerts, ImageAlert, shape.name,
                                 shape.children);
    }

    Project project;
};

} // namespace quillane::test
