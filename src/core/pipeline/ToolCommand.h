#pragma once

#include "core/project/ProjectFiles.h"

#include <string>
#include <vector>

namespace quillane {

// One argument of a started program. A pattern ("*.grc") is expanded in the working
// directory just before the start, because no shell is there to do it.
struct CommandArgument {
    std::string text;
    bool pattern = false;

    bool operator==(const CommandArgument&) const = default;
};

// A command as the user sees it in the Output window and as it is started: the program
// and its arguments, each passed to the process as one word.
struct ToolCommand {
    std::string display;
    std::string program;
    std::vector<CommandArgument> arguments;
    // Files no pattern may take: a project's own data file is no tool's input or output.
    ProjectFileSet keptFromPatterns{};
    // Where the settings say how to reach the program, for the message when it cannot be
    // started; empty for a command the user typed.
    std::string settingHint{};

    void add(std::string text) { arguments.push_back({std::move(text), false}); }
    // A file name that begins with "-" would be read as an option; "./" keeps it a file.
    void addFile(std::string name) {
        add(name.starts_with("-") ? "./" + std::move(name) : std::move(name));
    }
    void addPattern(std::string text) { arguments.push_back({std::move(text), true}); }
    void addWords(const std::vector<std::string>& words) {
        for (const std::string& word : words)
            add(word);
    }
    void addFiles(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            addFile(name);
    }

    // The first word names the program, the others are its arguments; `words` is not empty.
    static ToolCommand fromWords(std::string display, const std::vector<std::string>& words) {
        ToolCommand command{std::move(display), words.front(), {}};
        command.addWords(std::vector<std::string>(words.begin() + 1, words.end()));
        return command;
    }
};

// The argument words, with every pattern replaced by the matching file names of
// `directory` in name order, less the files kept from patterns; a pattern that matches
// nothing stays as it is, so that the tool names the missing files in its own message.
std::vector<std::string> ExpandArguments(const ToolCommand& command, const std::string& directory);

} // namespace quillane
