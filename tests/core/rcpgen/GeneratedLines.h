/*
 * Helpers that turn generated text into lists of lines and pick sections out of them. Generate and
 * GenerationErrorOf run the generator in memory with a fixed date, one for projects that must
 * succeed and one for those that must fail. Block and SectionTitles then work on the split lines,
 * relying on IsSectionComment to find where sections begin.
 */
#pragma once

#include "core/rcpgen/GenerateResources.h"
#include "core/rcpgen/TestProject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillane::test {

inline const DateTimeText FixedNow{"22/12/2026", "01:02:03"};

// The lines of a generated text; fails the test when a line end is not CR LF.
inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "a\r\n\r\n" this gives "a" and "", and start ends at 5, the text size. An unterminated
    // last line is not returned, but leaves start short of the size and fails the check below.
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "text does not end with CR LF";
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "bare line end in: " << line;
    return lines;
}

struct GeneratedLines {
    std::vector<std::string> script;
    std::vector<std::string> header;
};

inline GeneratedLines Generate(TestProject& test, bool pilrc2x = true,
                               const std::vector<std::string>& userDefinedRcp = {}) {
    GeneratorOptions options;
    options.pilrc2x = pilrc2x;
    GeneratedText text = GenerateResourceText(test.project, options, FixedNow, userDefinedRcp);
    EXPECT_EQ(text.error, "");
    return {CrLfLines(text.script), CrLfLines(text.header)};
}

// The error of a run that must fail, with nothing generated.
inline std::string GenerationErrorOf(TestProject& test, bool pilrc2x = true) {
    GeneratorOptions options;
    options.pilrc2x = pilrc2x;
    GeneratedText text = GenerateResourceText(test.project, options, FixedNow, {});
    EXPECT_EQ(text.script, "");
    EXPECT_EQ(text.header, "");
    return text.error;
}

// rfind with position 0 tests only the start of the line.
inline bool IsSectionComment(const std::string& line) {
    return line.rfind("//.", 0) == 0;
}

// The lines after the section comment with `title`, up to the next section comment.
inline std::vector<std::string> Block(const std::vector<std::string>& lines,
                                      const std::string& title) {
    std::vector<std::string> block;
    bool inside = false;
    for (const std::string& line : lines) {
        if (IsSectionComment(line)) {
            if (inside)
                break;
            // Matches the end of the line against a space plus the title. The size test keeps the
            // subtraction from wrapping below zero when the line is no longer than the title.
            inside =
                line.size() > title.size() &&
                line.compare(line.size() - title.size() - 1, std::string::npos, " " + title) == 0;
            continue;
        }
        if (inside)
            block.push_back(line);
    }
    return block;
}

// Takes what follows the first space, so titles of several words stay whole.
inline std::vector<std::string> SectionTitles(const std::vector<std::string>& lines) {
    std::vector<std::string> titles;
    for (const std::string& line : lines)
        if (IsSectionComment(line))
            titles.push_back(line.substr(line.find(' ') + 1));
    return titles;
}

using Lines = std::vector<std::string>;

} // namespace quillane::test
