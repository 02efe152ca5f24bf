#pragma once

#include "core/shell/IniFile.h"

#include <string>
#include <vector>

namespace quillane {

inline constexpr std::size_t RecentListSize = 10;

// Full paths, most recent first, no duplicates, at most ten.
using RecentList = std::vector<std::string>;

struct RecentLists {
    RecentList projects;
    RecentList files;
};

void AddToRecentList(RecentList& list, const std::string& path);

// Keys "Project_%d" and "File_%d" of section "LastOpen"; empty entries are not entries.
RecentLists LoadRecentLists(const IniFile& settings);
// Writes every entry under its key in one access; empty entries are not written.
void SaveRecentLists(IniFile& settings, const RecentLists& lists);

// The Reopen menu: the project entries, a separator (an empty entry) when there is at least
// one, then the file entries.
std::vector<std::string> ReopenMenuEntries(const RecentLists& lists);

// Whether a reopen entry is a project, to be opened as one, rather than a source file.
bool IsProjectEntry(const std::string& path);

} // namespace quillane
