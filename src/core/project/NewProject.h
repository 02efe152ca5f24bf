#pragma once

#include "core/project/Project.h"

#include <array>
#include <string>

namespace quillane {

// The fifteen empty sections of a project, each with the section picture.
void AddSectionNodes(ProjectTree& tree);

// The picture files of an icon list: black and white, gray, gray 16, colour.
using IconFiles = std::array<std::string, 4>;

// The file names of a project's own copies of the icon pictures, which lie in its folder:
// name + infix + depth + ".bmp".
IconFiles IconFileNames(const std::string& name, const char* infix);

// The Program node of a new project with its fifteen children, its IDs from the counter.
ProjectNode& AddProgramNode(Project& project, const std::string& name, const IconFiles& large,
                            const IconFiles& small);

// The main source file and the four script and header files of a new project.
void AddStarterFileNodes(ProjectTree& tree, const std::string& name);

// Builds a new project at `path` after the previous one was closed: the tree, the starter
// files copied from `templateDirectory` and the first form with its record and one button.
// The caller then saves it and writes the .def file.
void CreateProjectContent(Project& project, const std::string& path,
                          const std::string& templateDirectory, int autoId);

// Gives an empty form its own record; a form of a project still being created also gets
// one button.
void AddNewFormRecords(Project& project, ProjectNode& form);

} // namespace quillane
