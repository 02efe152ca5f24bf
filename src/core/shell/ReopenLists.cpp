/*
 * Loads and saves the reopen lists and the path of the last project in an ini file. forEachEntry
 * pairs each key with its list and index, and both loading and saving go through it, so they agree
 * on the key names.
 */
#include "core/shell/ReopenLists.h"

namespace quillane {

namespace {
constexpr const char* LastOpenSection = "LastOpen";
constexpr const char* ProjectSection = "Project";
constexpr const char* LastKey = "Last";

std::string entryKey(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

// The list is passed as a pointer to member, so the same walk serves the lists being filled and
// the const ones being saved. Visitors get the projects first, then the files, with keys numbered
// from 0.
template <typename Visit> void forEachEntry(Visit&& visit) {
    for (int i = 0; i < ReopenListSize; ++i)
        visit(entryKey("Project_", i), i, &ReopenLists::projects);
    for (int i = 0; i < ReopenListSize; ++i)
        visit(entryKey("File_", i), i, &ReopenLists::files);
}
} // namespace

ReopenLists LoadReopenLists(const IniFile& file) {
    IniDocument document = file.read();
    ReopenLists lists;
    forEachEntry([&](const std::string& key, int index, auto list) {
        (lists.*list)[index] = document.readString(LastOpenSection, key, "");
    });
    return lists;
}

IniWriteResult SaveReopenLists(IniFile& file, const ReopenLists& lists) {
    return file.update([&](IniDocument& document) {
        forEachEntry([&](const std::string& key, int index, auto list) {
            const std::string& entry = (lists.*list)[index];
            if (!entry.empty())
                document.writeString(LastOpenSection, key, entry);
        });
    });
}

std::string LoadLastProject(const IniFile& file) {
    return file.readString(ProjectSection, LastKey, "");
}

IniWriteResult SaveLastProject(IniFile& file, const std::string& projectPath) {
    return file.writeString(ProjectSection, LastKey, projectPath);
}

} // namespace quillane
