#pragma once

#include "core/project/ProjectTree.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace quillane {

// Whether the node's text is a file name or path (units, resource files, external modules,
// icon and bitmap pictures, font and data files) rather than Palm text: such texts are shown
// and typed in the file system's encoding.
bool NamesFile(const ProjectNode& node);

// Whether the node is the generated script or header, which a build writes afresh.
bool IsGeneratedFileNode(const ProjectNode& node);

// The nodes that name a file, in tree order, those with an empty name left out.
std::vector<const ProjectNode*> FileNamingNodes(const ProjectTree& tree);

// Every file a node of the project names, as stored and in tree order, empty names left
// out: units, the script and header files, extern modules, icon and bitmap pictures, custom
// font files and data files.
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
