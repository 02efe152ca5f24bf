#pragma once

#include "core/project/Project.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace quillane::test {

// Adds a resource node written as lines, each child one tab deeper than its parent, the
// first line the node's own text: {"Hex1", "\t1001", "\t>>>", "\t\t<0x00>", "\tjunk"}.
inline ProjectNode& AddNodeLines(ProjectNode& section, const std::vector<std::string>& lines) {
    std::vector<ProjectNode*> parents = {&section};
    ProjectNode* first = nullptr;
    for (const std::string& line : lines) {
        const std::size_t depth = line.find_first_not_of('\t') == std::string::npos
                                      ? line.size()
                                      : line.find_first_not_of('\t');
        parents.resize(depth + 1);
        ProjectNode& node = parents.back()->addChild(line.substr(depth));
        parents.push_back(&node);
        if (!first)
            first = &node;
    }
    return *first;
}

// The sample project read from its file, as the IDE opens it.
inline bool ReadSampleProject(Project& project) {
    std::ifstream in(std::filesystem::path(QUILLANE_DATA_DIR).parent_path() / "examples" / "Hello" /
                         "Hello.ppp",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    project.tree.clear();
    project.directory =
        (std::filesystem::path(QUILLANE_DATA_DIR).parent_path() / "examples" / "Hello").string();
    project.projectOpen = true;
    return !ReadProjectLines(SplitProjectLines(text.str()), project.tree);
}

} // namespace quillane::test
