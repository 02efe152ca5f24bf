#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace quillane {

class ProjectNode;
class ProjectTree;
struct EditorSettings;

inline constexpr std::size_t CodeSlotCount = 50;

// One page of the editor window. The window keeps the page's widgets beside it, under the
// same slot index.
struct CodeFile {
    bool used = false;
    std::string name; // file name without folder; empty for a new text
    std::string path; // full path as opened; empty for a new text
    std::filesystem::file_time_type fileTime{};
    // The disk time last asked about while the page held changes, so that one change on
    // disk is asked about once.
    std::filesystem::file_time_type askedTime{};
    bool followsNode = false;
    bool isNew = false;
    ProjectNode* node = nullptr;
    bool colour = false;
};

class CodeSlots {
public:
    CodeFile& operator[](std::size_t slot) { return slots_.at(slot); }
    const CodeFile& operator[](std::size_t slot) const { return slots_.at(slot); }

    // The lowest free slot; none when all 50 hold pages.
    std::optional<std::size_t> firstFree() const;
    // The used slot opened with exactly this path (letter case counts); never a new text.
    std::optional<std::size_t> findPath(std::string_view path) const;
    // The used slot with the lowest index.
    std::optional<std::size_t> firstUsed() const;
    std::size_t usedCount() const;

private:
    std::array<CodeFile, CodeSlotCount> slots_{};
};

// Whether a page opened from this node gives the node its new name after Save As: not for
// the generated script and header, the first two files of the Resource section.
bool FollowsNode(const ProjectNode& node);
// The node a page follows, if it is still in the tree under the name the page had; a node
// deleted or renamed since is nobody's to change.
ProjectNode* FollowedNode(ProjectTree& tree, const ProjectNode* node, const std::string& name);

// "New" and the slot index for a new text, otherwise the file name.
std::string PageCaption(const CodeFile& file, std::size_t slot);
// "Editor", or "Editor - " and the path of the active page.
std::string EditorCaption(const CodeFile* active);

// Whether a file is shown in colour: never with "ColorDisable"; otherwise for the C and
// resource script kinds only, whatever the associations mark as editable.
bool ColourForFile(std::string_view path, const EditorSettings& settings);

// What the status bar's three editor panels show.
struct StatusTexts {
    std::string position; // column ':' line, both from 1
    std::string mode;     // "Insert" or "Overwite"
    std::string modified; // "Modified" or empty
    bool operator==(const StatusTexts&) const = default;
};
StatusTexts EditorStatusTexts(int caretColumn, int caretLine, bool insertMode, bool modified);

// The commands whose enabled state follows the active page.
enum class PageCommand {
    Save,
    SaveAs,
    Undo,
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
    Find,
    Replace,
    SearchAgain,
    ClosePage,
    OpenFileAtCursor,
    NextError,
    PreviousError,
};

struct PageMenuState {
    bool hasPage = false;
    bool modified = false;
    bool undoable = false;
    bool selection = false;
    bool findTextSet = false;
    bool errorEntries = false;
};

// The enabled commands; every command of PageCommand not in the set is disabled.
std::set<PageCommand> MenuEnable(const PageMenuState& state);

// A line number typed by the user (from 1) as a 0-based line of a text of `lineCount`
// lines; out of range numbers go to the first or the last line.
int ClampGotoLine(long long typedLine, int lineCount);

} // namespace quillane
