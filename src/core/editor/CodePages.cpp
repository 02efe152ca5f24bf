/*
 * Holds the editor's pages in a fixed array of slots and derives from plain state what the window
 * shows: captions, status texts, colouring and enabled commands. A page's slot index stays its
 * identity while it is open, so lookups return indexes and no slot is moved to close a gap. Pages
 * may also point at a project node they do not own, and FollowedNode checks that link against the
 * tree before it is used.
 */
#include "core/editor/CodePages.h"

#include "core/project/ProjectTree.h"
#include "core/project/ResourceOperations.h"
#include "core/project/Sections.h"
#include "core/shell/Settings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quillane {

std::optional<std::size_t> CodeSlots::firstFree() const {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        if (!slots_[slot].used)
            return slot;
    return std::nullopt;
}

std::optional<std::size_t> CodeSlots::findPath(std::string_view path) const {
    // New texts are used slots with an empty path, so without this test an empty search would find
    // one of them.
    if (path.empty())
        return std::nullopt;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        if (slots_[slot].used && slots_[slot].path == path)
            return slot;
    return std::nullopt;
}

std::optional<std::size_t> CodeSlots::firstUsed() const {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        if (slots_[slot].used)
            return slot;
    return std::nullopt;
}

std::size_t CodeSlots::usedCount() const {
    return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(),
                                                  [](const CodeFile& file) { return file.used; }));
}

bool FollowsNode(const ProjectNode& node) {
    // The index test counts only for direct children of the Resource section; deeper nodes and
    // those of other sections are followed whatever their index.
    return !(node.level() == 1 && SectionOf(node) == SectionResource && node.indexInParent() < 2);
}

// The given node may already be deleted, so its address is compared with the live children before
// its text is read; the && order matters. The name test then rejects a renamed node, or a new one
// created at the same address. Only direct children of the top-level nodes are searched, so a
// deeper node gives null.
ProjectNode* FollowedNode(ProjectTree& tree, const ProjectNode* node, const std::string& name) {
    if (!node)
        return nullptr;
    for (std::size_t section = 0; section < tree.topLevelCount(); ++section) {
        ProjectNode& top = tree.topLevel(section);
        for (std::size_t k = 0; k < top.childCount(); ++k)
            if (&top.child(k) == node && node->text() == name)
                return &top.child(k);
    }
    return nullptr;
}

std::string PageCaption(const CodeFile& file, std::size_t slot) {
    // The number is the slot index, from 0: a new text in slot 3 is "New3", and a later one can
    // take the same caption once that slot is free.
    return file.isNew ? "New" + std::to_string(slot) : file.name;
}

std::string EditorCaption(const CodeFile* active) {
    return active ? "Editor - " + active->path : "Editor";
}

bool ColourForFile(std::string_view path, const EditorSettings& settings) {
    if (settings.colorDisable)
        return false;
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    // The text from the last dot on is lowered before the comparison, so "MAIN.CPP" is coloured
    // and "main.c.bak" is not. The lambda takes unsigned char because tolower is undefined for
    // negative values.
    std::string extension = name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 6> Coloured = {".c",   ".h",   ".rcp",
                                                          ".tmp", ".cpp", ".hpp"};
    return std::find(Coloured.begin(), Coloured.end(), extension) != Coloured.end();
}

StatusTexts EditorStatusTexts(int caretColumn, int caretLine, bool insertMode, bool modified) {
    return {std::to_string(caretColumn + 1) + ":" + std::to_string(caretLine + 1),
            insertMode ? "Insert" : "Overwite", modified ? "Modified" : ""};
}

// The set grows from general to specific: error commands first, then those any page allows, then
// those that need a modified page, an undo step, a selection or a search text. Without a page the
// later flags are ignored.
std::set<PageCommand> MenuEnable(const PageMenuState& state) {
    std::set<PageCommand> enabled;
    // The error list does not need a page: its entries open their own.
    if (state.errorEntries)
        enabled.insert({PageCommand::NextError, PageCommand::PreviousError});
    if (!state.hasPage)
        return enabled;
    enabled.insert({PageCommand::SaveAs, PageCommand::Paste, PageCommand::SelectAll,
                    PageCommand::Find, PageCommand::Replace, PageCommand::ClosePage,
                    PageCommand::OpenFileAtCursor});
    if (state.modified)
        enabled.insert(PageCommand::Save);
    if (state.undoable)
        enabled.insert(PageCommand::Undo);
    if (state.selection)
        enabled.insert({PageCommand::Cut, PageCommand::Copy, PageCommand::Delete});
    if (state.findTextSet)
        enabled.insert(PageCommand::SearchAgain);
    return enabled;
}

int ClampGotoLine(long long typedLine, int lineCount) {
    // An empty text must leave here, since clamp is undefined when its upper bound, then -1, lies
    // below the lower one.
    if (lineCount <= 0)
        return 0;
    // In a text of 10 lines, typing 1 gives 0, typing 0 gives 0 and typing 25 gives 9. The clamp
    // runs in long long, so a huge number is limited before it is narrowed to int.
    return static_cast<int>(std::clamp<long long>(typedLine - 1, 0, lineCount - 1));
}

} // namespace quillane
