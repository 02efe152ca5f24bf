/*
 * Keeps the lists of recently opened projects and files, and turns them into menu entries.
 * LoadRecentLists and SaveRecentLists map each list to numbered settings keys, AddToRecentList
 * changes a list in memory only, and ReopenMenuEntries joins both lists into one, in which
 * IsProjectEntry tells the two kinds apart by extension.
 */
#include "core/project/RecentLists.h"

#include "core/project/ProjectHost.h"
#include "core/shell/Format.h"

#include <algorithm>
#include <cctype>

namespace quillane {

void AddToRecentList(RecentList& list, const std::string& path) {
    // A path already listed moves to the front; a new one pushes out the tenth entry of a full
    // list. The list is replaced only at the end, so path may refer to one of its own entries.
    RecentList updated{path};
    for (const std::string& entry : list)
        if (entry != path && updated.size() < RecentListSize)
            updated.push_back(entry);
    list = std::move(updated);
}

namespace {

RecentList loadList(const IniDocument& settings, const char* keyFormat) {
    RecentList list;
    for (std::size_t i = 0; i < RecentListSize; ++i) {
        // Keys 0 to 9 are all tried, so a gap closes up: a, empty, a, b loads as a, b.
        std::string entry =
            settings.readString(ReopenSection, Format(keyFormat, static_cast<int>(i)), "");
        // A hand-edited file may repeat a path; the list never does.
        if (!entry.empty() && std::find(list.begin(), list.end(), entry) == list.end())
            list.push_back(std::move(entry));
    }
    return list;
}

void saveList(IniDocument& settings, const RecentList& list, const char* keyFormat) {
    for (std::size_t i = 0; i < list.size() && i < RecentListSize; ++i)
        if (!list[i].empty())
            settings.writeString(ReopenSection, Format(keyFormat, static_cast<int>(i)), list[i]);
}

} // namespace

RecentLists LoadRecentLists(const IniFile& settings) {
    const IniDocument document = settings.read();
    return {loadList(document, "Project_%d"), loadList(document, "File_%d")};
}

void SaveRecentLists(IniFile& settings, const RecentLists& lists) {
    settings.reportFailure(settings.update([&](IniDocument& document) {
        saveList(document, lists.projects, "Project_%d");
        saveList(document, lists.files, "File_%d");
    }));
}

std::vector<std::string> ReopenMenuEntries(const RecentLists& lists) {
    std::vector<std::string> entries = lists.projects;
    if (!entries.empty())
        entries.emplace_back();
    entries.insert(entries.end(), lists.files.begin(), lists.files.end());
    return entries;
}

bool IsProjectEntry(const std::string& path) {
    // A shorter path would make size() - 4 wrap around.
    if (path.size() < 4)
        return false;
    std::string extension = path.substr(path.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ppp";
}

} // namespace quillane
