#pragma once

#include "core/project/ProjectTree.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace quillane {

// Every file a node of the project names, as stored, empty names left out: units, the
// script and header files, extern modules, icon and bitmap pictures, custom font files and
// data files.
std::vector<std::string> NamedProjectFiles(const ProjectTree& tree);

// The project's own files, for telling whether a file found on disk is one of them however
// its name is written (relative, absolute, through a link).
class ProjectFileSet {
public:
    ProjectFileSet() = default;
    ProjectFileSet(const ProjectTree& tree, const std::string& projectDirectory);

    bool contains(const std::filesystem::path& file) const;

private:
    std::set<std::filesystem::path> files_;
};

} // namespace quillane
