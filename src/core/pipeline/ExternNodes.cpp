/*
 * Turns the file text of an extern node into a command to run or a path to edit, using the
 * association table. The extension picks the table row, and the first "@" of its command gives way
 * to the file text without its extension. The makefile node is told apart by its name alone.
 */
#include "core/pipeline/ExternNodes.h"

#include "core/pipeline/CommandWords.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace quillane {

// Cuts at the last dot: "icons.v2.txt" gives "icons.v2", and a text without a dot gives an empty
// base.
std::string ExternBase(std::string_view fileText) {
    std::size_t dot = fileText.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(fileText.substr(0, dot));
}

const Association* FindCommandAssociation(const AssociationTable& table,
                                          std::string_view fileText) {
    std::string extension = AssociationExtension(fileText);
    // The first row that fits wins. A row without a command is passed over, so a later one for the
    // same extension can still serve.
    for (const Association& entry : table)
        if (!entry.extension.empty() && entry.extension == extension && !entry.command.empty())
            return &entry;
    return nullptr;
}

namespace {
// Stands for the file's base while the line is split into words.
constexpr char BasePlaceholder = '\x01';

void replacePlaceholder(std::string& word, const std::string& base) {
    // The search resumes behind the inserted base, so a base that itself held the placeholder
    // could not make the loop run forever.
    for (std::size_t at = word.find(BasePlaceholder); at != std::string::npos;
         at = word.find(BasePlaceholder, at + base.size()))
        word.replace(at, 1, base);
}
} // namespace

std::optional<ToolCommand> ExternCommand(const std::string& command, std::string_view fileText) {
    std::size_t at = command.find('@');
    if (at == std::string::npos)
        return std::nullopt;
    std::string before = command.substr(0, at);
    std::string after = command.substr(at + 1);
    std::string base = ExternBase(fileText);

    // Splitting comes before the base goes in, so that quotes or blanks in a file name cannot
    // change the words. The added quotes also take in the text after the "@": "conv @.in" with "my
    // notes.txt" gives the words "conv" and "my notes.in".
    std::vector<std::string> words =
        SplitCommandWords(before + "\"" + BasePlaceholder + after + "\"");
    for (std::string& word : words)
        replacePlaceholder(word, base);
    // A command of just "@" with a file text that has no dot leaves no program name to start.
    if (words.empty() || words.front().empty())
        return std::nullopt;
    ToolCommand result = ToolCommand::fromWords(before + "\"" + base + after + "\"", words);
    result.settingHint = "Its command is set on the Extern page of Environment Options "
                         "(Tools menu).";
    return result;
}

std::optional<std::string> ExternEditorPath(const AssociationTable& table,
                                            std::string_view fileText,
                                            const std::string& projectDirectory) {
    std::string extension = AssociationExtension(fileText);
    // One row with edit set is enough, even when an earlier row for the same extension has it off.
    bool editable = std::any_of(table.begin(), table.end(), [&](const Association& entry) {
        return entry.edit && !entry.extension.empty() && entry.extension == extension;
    });
    if (!editable)
        return std::nullopt;
    // An absolute file text replaces the project directory in this join.
    return (std::filesystem::path(projectDirectory) / std::string(fileText)).string();
}

bool IsMakefileNode(std::string_view fileText) {
    std::string upper(fileText);
    // The whole text must match in any case: "Makefile" does, "sub/makefile" does not. Taking
    // unsigned char keeps toupper defined for bytes above 127.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper == "MAKEFILE";
}

} // namespace quillane
