#pragma once

#include "core/designer/PropertySheet.h"
#include "core/designer/PropertyTestSupport.h"
#include "core/project/NewProject.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "core/resedit/StringEditor.h"

#include <string>
#include <vector>

namespace quillane::test {

class RecordingStringHost : public StringEditorHost {
public:
    void pictureChanged() override { ++pictures; }
    void setCaption(const std::string& caption) override { captions.push_back(caption); }
    void nodesReplaced() override { ++replaced; }

    int pictures = 0;
    std::vector<std::string> captions;
    int replaced = 0;
};

// A string node of these children; the list child is given as ">>>" (or whatever a broken
// file holds) followed by its lines as stored.
struct StringNodeShape {
    std::string name = "String1023";
    std::vector<std::vector<std::string>> children = {{"1023"},
                                                      {">>>", "<Hello>", "<>", "<there>"}};
};

inline ProjectNode& AddStringNode(ProjectTree& tree, const StringNodeShape& shape) {
    ProjectNode& string = tree.section(SectionStrings).addChild(shape.name, ImageString);
    for (const std::vector<std::string>& child : shape.children) {
        ProjectNode& node = string.addChild(child.at(0));
        for (std::size_t i = 1; i < child.size(); ++i)
            node.addChild(child[i]);
    }
    return string;
}

// An open project with its fifteen sections and nothing changed.
struct StringProject {
    StringProject() {
        AddSectionNodes(project.tree);
        project.projectOpen = true;
    }
    ProjectNode& add(const StringNodeShape& shape) { return AddStringNode(project.tree, shape); }
    std::string text() const { return WriteProjectText(project.tree); }

    Project project;
};

} // namespace quillane::test
