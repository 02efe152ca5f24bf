/*
 * Checks the split lines of a project text and returns the first error found, or nothing when
 * there is none. One pass over the lines checks characters and indentation while it counts
 * sections and the fields of the Program node. Only after that pass are the counts, the first
 * section's name and the ID counter judged, so a bad character in a late line is reported before a
 * missing section. Line numbers in errors start at 1, and 0 stands for the file as a whole.
 */
#include "core/project/ProjectValidation.h"

#include "core/project/TextHelpers.h"
#include "core/shell/Format.h"

namespace quillane {

namespace {

std::string_view withoutTrailingBlanks(std::string_view line) {
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return line;
}

std::optional<ProjectTextError> checkCharacters(std::string_view line, std::size_t number) {
    // One branch-free pass over the common, clean line; the loop below only names the fault.
    bool control = false;
    // The cast matters where char is signed: a byte above 127 would be negative there and count as
    // a control character.
    for (const char c : line)
        control |= static_cast<unsigned char>(c) < 32 && c != '\t';
    if (!control)
        return std::nullopt;
    for (const char c : line) {
        const auto code = static_cast<unsigned char>(c);
        if (code == 0)
            return ProjectTextError{number, "the line holds a NUL character: this is not a "
                                            "project text file"};
        if (code < 32 && c != '\t')
            return ProjectTextError{number,
                                    Format("the line holds the control character %u: this is not a "
                                           "project text file",
                                           static_cast<unsigned>(code))};
    }
    return std::nullopt;
}

} // namespace

std::optional<ProjectTextError> ValidateProjectText(const std::vector<std::string_view>& lines,
                                                    std::size_t textSize) {
    if (textSize == 0 || lines.empty())
        return ProjectTextError{0, "the file is empty"};
    std::size_t sections = 0;
    std::size_t previousLevel = 0;
    // The Program node is the first level-1 line of the first section.
    std::optional<std::size_t> programLine;
    bool inProgram = false;
    std::size_t programChildren = 0;
    std::size_t counterLine = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (auto error = checkCharacters(lines[n], n + 1))
            return error;
        const std::string_view line = withoutTrailingBlanks(lines[n]);
        const std::size_t level = LineLevel(line);
        if (n == 0 && level > 0)
            return ProjectTextError{1, "the first line is indented"};
        // Levels may drop by any amount but rise by only one: after level 1, level 2 passes and
        // level 3 is an error.
        if (n > 0 && level > previousLevel + 1)
            return ProjectTextError{
                n + 1, Format("level %zu follows a line of level %zu: \"%.60s\"", level,
                              previousLevel, std::string(line.substr(level)).c_str())};
        previousLevel = level;
        if (level == 0) {
            ++sections;
            inProgram = false;
        } else if (level == 1) {
            // The next level-1 line turns this off again, because programLine is set by then, so
            // only the first one's fields are counted.
            inProgram = sections == 1 && !programLine;
            if (inProgram)
                programLine = n;
        } else if (level == 2 && inProgram && programChildren++ == 0) {
            // The increment counts every level-2 field of the Program node, while the comparison
            // with the old count holds for the first alone.
            counterLine = n;
        }
    }
    if (withoutTrailingBlanks(lines[0]) != "Application")
        return ProjectTextError{1, "the first section is not \"Application\""};
    if (sections < MinProjectSections)
        return ProjectTextError{0, Format("the file has %zu sections, at least %zu are needed",
                                          sections, MinProjectSections)};
    if (!programLine)
        return ProjectTextError{1, "the section \"Application\" has no Program node"};
    if (programChildren < MinProgramChildren)
        return ProjectTextError{*programLine + 1,
                                Format("the Program node has %zu fields, at least %zu are needed",
                                       programChildren, MinProgramChildren)};
    // At least MinProgramChildren fields were found by now, so counterLine points at a real field
    // and no longer holds its initial 0.
    const std::string_view counter =
        withoutTrailingBlanks(lines[counterLine].substr(LineLevel(lines[counterLine])));
    if (!ParseDecimal(counter))
        return ProjectTextError{
            counterLine + 1,
            Format("the next auto ID \"%.40s\" is not a number", std::string(counter).c_str())};
    return std::nullopt;
}

} // namespace quillane
