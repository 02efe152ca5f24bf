#pragma once

#include "core/project/Project.h"

#include <array>
#include <string>
#include <vector>

namespace quillane {

// The tool chain's intermediate files, which every clean looks for.
inline constexpr std::array<const char*, 6> CleanPatterns = {"*.bin", "*.grc", "*.o",
                                                             "*.ld",  "*.s",   "*.sym"};

// What the clean dialog's check boxes ask for; the silent clean of Build ignores both.
struct CleanChoices {
    bool backups = false; // "*.~*"
    bool program = true;  // B + ".prc"
};

// The intermediate and output files of the tool chain in the project directory, as bare
// file names in list order. Only regular, writable, non-hidden files are listed, and never
// a file that a node of the project names (NamedProjectFiles). `silent` is Build's automatic
// clean, which also deletes what it lists. Empty when no project is open; when the
// directory is not usable it says "Error Changing Directory" and lists nothing.
std::vector<std::string> CollectCleanFiles(const Project& project, bool silent,
                                           const CleanChoices& choices = {});

// Deletes the listed files of the project directory; a file that cannot go stays.
void DeleteCleanFiles(const Project& project, const std::vector<std::string>& names);

// The text after "Project:" and a list line with or without the directory.
std::string CleanProjectLabel(const Project& project);
std::string CleanDisplayName(const Project& project, const std::string& name, bool fullPath);

} // namespace quillane
