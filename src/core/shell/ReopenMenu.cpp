/*
 * Flattens the two reopen lists into one menu, marking each path by its extension so that the
 * choice can open a project or a source file.
 */
#include "core/shell/ReopenMenu.h"

#include <algorithm>
#include <cctype>

namespace quillane {

std::vector<ReopenMenuItem> BuildReopenMenu(const ReopenLists& lists) {
    std::vector<ReopenMenuItem> items;
    for (const std::string& path : lists.projects)
        if (!path.empty())
            items.push_back({path, IsProjectFile(path)});
    // Depends on running before the files are added: items then holds projects only.
    if (!items.empty())
        items.push_back({});
    for (const std::string& path : lists.files)
        if (!path.empty())
            items.push_back({path, IsProjectFile(path)});
    return items;
}

bool IsProjectFile(const std::string& path) {
    const std::string extension = ".ppp";
    // Without this, a path shorter than the extension would make the iterator below point before
    // its start.
    if (path.size() < extension.size())
        return false;
    return std::equal(
        extension.begin(), extension.end(),
        path.end() - static_cast<std::ptrdiff_t>(extension.size()),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace quillane
