/*
 * Turns a command's arguments into the words it is started with, keeping their order and looking
 * up each pattern in the given directory.
 */
#include "core/pipeline/ToolCommand.h"

#include "core/pipeline/FilePattern.h"

#include <filesystem>

namespace quillane {

std::vector<std::string> ExpandArguments(const ToolCommand& command, const std::string& directory) {
    std::vector<std::string> words;
    for (const CommandArgument& argument : command.arguments) {
        if (!argument.pattern) {
            words.push_back(argument.text);
            continue;
        }
        std::vector<std::string> matches = MatchingFileNames(directory, argument.text);
        std::erase_if(matches, [&](const std::string& name) {
            return command.keptFromPatterns.contains(std::filesystem::path(directory) / name);
        });
        // Tested after the removal, so a pattern that matched only kept files also stays as
        // written.
        if (matches.empty())
            words.push_back(argument.text);
        words.insert(words.end(), matches.begin(), matches.end());
    }
    return words;
}

} // namespace quillane
