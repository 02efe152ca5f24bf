#pragma once

#include "core/shell/IniFile.h"

#include <array>
#include <string>

namespace quillane {

inline constexpr int ReopenListSize = 10;

// The reopen lists of section "LastOpen", most recent first; an empty entry is no entry.
struct ReopenLists {
    std::array<std::string, ReopenListSize> projects; // Project_0 .. Project_9
    std::array<std::string, ReopenListSize> files;    // File_0 .. File_9
};

ReopenLists LoadReopenLists(const IniFile& file);
// Writes each non-empty entry under its key; empty entries are not written.
IniWriteResult SaveReopenLists(IniFile& file, const ReopenLists& lists);

// Section "Project", key Last: the full path of the last project opened or saved.
std::string LoadLastProject(const IniFile& file);
IniWriteResult SaveLastProject(IniFile& file, const std::string& projectPath);

} // namespace quillane
