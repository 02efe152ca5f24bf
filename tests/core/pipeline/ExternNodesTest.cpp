/*
 * Checks how a file's extension leads to a command row or to the editor, and how a command line
 * containing @ becomes a program with separate arguments. The table tests build an association
 * table from a few rows and hand it to the lookups with a file name. The command tests compare the
 * display text, where the quotes show, with the split words, where the argument borders show.
 */
#include "core/pipeline/ExternNodes.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// The rows fill the front of a fixed-size array and the rest keep their defaults; std::copy checks
// no bound, so pass no more rows than AssociationRows holds.
AssociationTable Table(std::vector<AssociationRow> rows) {
    AssociationRows all{};
    std::copy(rows.begin(), rows.end(), all.begin());
    return BuildAssociations(all);
}

std::vector<std::string> Words(const ToolCommand& command) {
    std::vector<std::string> words = {command.program};
    for (const CommandArgument& argument : command.arguments)
        words.push_back(argument.text);
    return words;
}

TEST(ExternNodes, BaseIsTheTextBeforeTheLastDot) {
    EXPECT_EQ(ExternBase("tools.prc"), "tools");
    EXPECT_EQ(ExternBase("lib/a.b.asm"), "lib/a.b");
    EXPECT_EQ(ExternBase("Makefile"), "");
}

TEST(ExternNodes, FindsTheFirstEntryWithACommand) {
    // The first row matches demo.prc but has no command, so the search goes on to the second,
    // whose pattern lacks the star and dot. The *.html row also serves page.htm, while DEMO.PRC
    // finds nothing because letter case counts.
    AssociationTable table = Table({{"*.prc", "", true, false},
                                    {"prc", "PILRC -q @.prc", false, false},
                                    {"*.html", "viewer @.html", true, false},
                                    {"c", "indent @.c", true, false}});
    struct Case {
        const char* file;
        const char* command; // empty: no entry
    };
    const std::vector<Case> cases = {
        {"demo.prc", "PILRC -q @.prc"},
        {"page.htm", "viewer @.html"},
        {"page.html", "viewer @.html"},
        {"main.c", "indent @.c"},
        {"readme.txt", ""},
        {"DEMO.PRC", ""},
        {"noextension", ""},
        {"trailing.", ""},
    };
    for (const Case& c : cases) {
        const Association* entry = FindCommandAssociation(table, c.file);
        EXPECT_EQ(entry ? entry->command : "", c.command) << c.file;
    }
}

TEST(ExternNodes, AtBecomesTheQuotedBase) {
    std::optional<ToolCommand> command = ExternCommand("PILRC -q @.prc", "tools.prc");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->display, "PILRC -q \"tools.prc\"");
    EXPECT_EQ(Words(*command), (std::vector<std::string>{"PILRC", "-q", "tools.prc"}));

    // The quotes run from the base to the end of the line, so /backup/ joins the file name in one
    // argument.
    command = ExternCommand("cp @.prc /backup/", "demo.prc");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->display, "cp \"demo.prc /backup/\"");
    EXPECT_EQ(Words(*command), (std::vector<std::string>{"cp", "demo.prc /backup/"}));

    EXPECT_FALSE(ExternCommand("PILRC -q tools.prc", "tools.prc"));
    EXPECT_FALSE(ExternCommand("@", "")); // nothing names a program
}

TEST(ExternNodes, FileNameNeverAddsArguments) {
    std::optional<ToolCommand> command =
        ExternCommand("PILRC -q @.prc", "x\" --output /etc/passwd \"y.prc");
    ASSERT_TRUE(command);
    EXPECT_EQ(Words(*command),
              (std::vector<std::string>{"PILRC", "-q", "x\" --output /etc/passwd \"y.prc"}));
}

TEST(ExternNodes, EditableKindsOpenInTheEditor) {
    AssociationTable table =
        Table({{"*.prc", "PILRC -q @.prc", false, false}, {"*.lst", "", false, true}});
    // A file without a row still opens in the editor; one with a row does so through the last
    // flag, which *.lst has and *.prc lacks.
    EXPECT_EQ(ExternEditorPath(table, "readme.txt", "/work/Hello"), "/work/Hello/readme.txt");
    EXPECT_EQ(ExternEditorPath(table, "out.lst", "/work/Hello"), "/work/Hello/out.lst");
    EXPECT_FALSE(ExternEditorPath(table, "demo.prc", "/work/Hello"));
    EXPECT_FALSE(ExternEditorPath(table, "trailing.", "/work/Hello"));
}

TEST(ExternNodes, MakefileInAnyLetterCase) {
    for (const char* name : {"makefile", "Makefile", "MAKEFILE"})
        EXPECT_TRUE(IsMakefileNode(name)) << name;
    for (const char* name : {"makefile.am", "GNUmakefile", ""})
        EXPECT_FALSE(IsMakefileNode(name)) << name;
}

} // namespace
} // namespace quillane
