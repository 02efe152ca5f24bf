/*
 * Feeds chunks of tool output to the splitter and checks the lines that come out, whatever the
 * line break and wherever a chunk ends.
 */
#include "core/pipeline/OutputLineSplitter.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

std::vector<std::string> Split(const std::vector<std::string>& chunks) {
    std::vector<std::string> lines;
    OutputLineSplitter splitter([&](const std::string& line) { lines.push_back(line); });
    for (const std::string& chunk : chunks)
        splitter.feed(chunk);
    // Without this call a last line that has no break, such as "last" after "a\n", would not be
    // delivered.
    splitter.finish();
    return lines;
}

TEST(OutputLineSplitter, CutsLinesAsTheToolWroteThem) {
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        std::vector<std::string> lines;
    };
    // A bare LF after a break adds no line, but a second CR LF does, so "a\r\n\r\nb\n" gives three
    // lines. The NUL case passes its length of 4 because the literal would otherwise end at the
    // NUL.
    const std::vector<Case> cases = {
        {"CrLf", {"a\r\nb\r\n"}, {"a", "b"}},
        {"BlankLineAfterLfIsSkipped", {"a\n\nb\n"}, {"a", "b"}},
        {"LoneCrEndsALine", {"a\rb\r"}, {"a", "b"}},
        {"CrLfCrLfKeepsTheEmptyLine", {"a\r\n\r\nb\n"}, {"a", "", "b"}},
        {"LastLineWithoutBreakIsShown", {"a\nlast"}, {"a", "last"}},
        {"NothingGivesNoLine", {}, {}},
        {"LineCompletedByALaterChunk", {"main.c:1", "2: error\n"}, {"main.c:12: error"}},
        {"CrLfSplitAcrossChunks", {"a\r", "\nb\n"}, {"a", "b"}},
        {"NulBytesAreDropped", {std::string("a\0b\n", 4)}, {"ab"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Split(c.chunks), c.lines) << c.name;
}

} // namespace
} // namespace quillane
