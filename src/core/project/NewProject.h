#pragma once

#include "core/project/Project.h"

#include <string>

namespace quillane {

// The fifteen empty sections of a project, each with the section picture.
void AddSectionNodes(ProjectTree& tree);

// Builds a new project at `path` after the previous one was closed: the tree, the starter
// files copied from `templateDirectory` and the first form with its record and one button.
// The caller then saves it and writes the .def file.
void CreateProjectContent(Project& project, const std::string& path,
                          const std::string& templateDirectory, int autoId);

// Gives an empty form its own record; a form of a project still being created also gets
// one button.
void AddNewFormRecords(Project& project, ProjectNode& form);

} // namespace quillane
