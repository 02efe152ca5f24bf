#pragma once

#include "core/project/ProjectTree.h"

#include <string>
#include <vector>

namespace quillane {

// The names the tree gives files by their place in the project folder, each once, in tree
// order: icons, bitmap pictures, units, the user's script and header, extern modules, font
// and data files. The generated script and header are left out; the first build in a new
// folder writes them afresh.
std::vector<std::string> RelativeFileNames(const ProjectTree& tree);

// How the relative files stand between the old folder and a new one. Files the old folder
// does not hold, and files the new folder already holds with the same content, need nothing.
struct FilesAlong {
    std::vector<std::string> toCopy;
    std::vector<std::string> differentThere; // the new folder holds another file of that name
    std::vector<std::string> outside;        // the name leads out of the folder with ".."
};
FilesAlong PlanFilesAlong(const std::vector<std::string>& names, const std::string& oldDirectory,
                          const std::string& newDirectory);

// Copies each name to the same place under the new folder, never over an existing file;
// returns the names that could not be written.
std::vector<std::string> CopyFilesAlong(const std::vector<std::string>& names,
                                        const std::string& oldDirectory,
                                        const std::string& newDirectory);

// After the project was saved into another folder: asks whether its relative files go along,
// copies them or names the ones left behind, and names every file it could not take.
// Without windows the question takes the terminal's answer, No: nothing but the project file
// is written into the new folder, and the files left behind are named on standard error.
void TakeProjectFilesAlong(const ProjectTree& tree, const std::string& oldDirectory,
                           const std::string& newDirectory);

} // namespace quillane
