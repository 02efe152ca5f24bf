/*
 * Checks two text helpers by table: one splits a command line into words without a shell, the
 * other matches a file name against a wildcard pattern.
 */
#include "core/pipeline/CommandWords.h"

#include "core/pipeline/FilePattern.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(CommandWords, SplitWithoutAShell) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    // Double quotes hold blanks together and vanish, even inside a word. A lone pair gives one
    // empty word, and an unclosed quote runs to the end. Backslashes and shell characters are
    // ordinary text.
    const std::vector<Case> cases = {
        {"", {}},
        {"   \t ", {}},
        {"make", {"make"}},
        {"  pilrc  -q \"Hello.rcp\" ", {"pilrc", "-q", "Hello.rcp"}},
        {"-I\"/my sdk/include\" -O1", {"-I/my sdk/include", "-O1"}},
        {"\"\"", {""}},
        {"tool $(rm -rf x); echo | cat", {"tool", "$(rm", "-rf", "x);", "echo", "|", "cat"}},
        {"C:\\PalmDev\\bin\\gcc \"unclosed arg", {"C:\\PalmDev\\bin\\gcc", "unclosed arg"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCommandWords(c.text), c.words) << c.text;
}

TEST(FilePattern, MatchesLikeTheFileSystemWildcards) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"main.o", "*.o", true},
        {"main.obj", "*.o", false},
        {"Hello.sym", "*.s", false},
        {"sections.s", "*.s", true},
        {"Hello.~pp", "*.~*", true},
        {"main.~c", "*.~*", true},
        {"Hello.prc", "*.~*", false},
        {"a.b.grc", "*.grc", true},
        {".o", "*.o", true},
        {"tver0001.bin", "t???0001.bin", true},
        {"tver001.bin", "t???0001.bin", false},
        {"anything", "*", true},
        {"MAIN.O", "*.o", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

} // namespace
} // namespace quillane
