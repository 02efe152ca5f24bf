/*
 * Edits one resource of each of four kinds through the small resource editor, then checks the
 * generated statements and defines. Each edit opens an editor, changes the fields it returns and
 * commits them back into the project's nodes. Generation follows after all four commits, so it
 * also shows that the edits do not disturb each other.
 */
#include "core/rcpgen/GeneratedLines.h"
#include "core/resedit/SmallResourceEditor.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

using Lines = std::vector<std::string>;

// Edits in the four editors reach the statements and defines the script and header get.
TEST(SmallResourceEditScriptTest, EditedResourcesGenerateTheirStatements) {
    RecordingReporter messages;
    TempDir dir;
    WriteFile(dir / "table.bin", "\x01\x02");
    TestProject test;
    // The project directory is the temporary folder with table.bin in it, so the relative name
    // typed below refers to a real file.
    test.project.directory = dir.path().string();
    ProjectNode& table = test.addStringTable("Days", "1100", {"Mon"});
    ProjectNode& hex = test.addHex("Raw", "1101", {"0x00"}, "junk");
    ProjectNode& data = test.addData("Table", "1102", "", "junk");
    ProjectNode& integer = test.addInteger("Limit", "1103", "1");
    // A failed ASSERT_TRUE returns from this lambda only: the failure is recorded, but the
    // remaining edits still run.
    const auto commit = [&](ProjectNode& node, SmallResourceKind kind, auto change) {
        SmallResourceEditor editor(test.project, node, kind, true);
        SmallResourceFields typed = editor.open();
        change(typed);
        ASSERT_TRUE(editor.commit(typed).accepted());
    };
    // Each line of the text becomes one string. Brackets typed by the user survive beside the ones
    // used for storage, so <Sun> comes out unchanged.
    commit(table, SmallResourceKind::StringTable, [](SmallResourceFields& f) {
        f.object = "Week";
        f.lines = "Mon\nSay \"hi\"\n<Sun>";
    });
    // The empty line in the middle is kept and comes out as the bare indent of four blanks.
    commit(hex, SmallResourceKind::Hex, [](SmallResourceFields& f) {
        f.type = "tabl";
        f.lines = "0x01 \"two\" 0x00\n\n'3'";
    });
    commit(data, SmallResourceKind::Data, [&](SmallResourceFields& f) { f.file = "table.bin"; });
    // The ID is typed with leading zeros, and the header shows it as 42.
    commit(integer, SmallResourceKind::Integer, [](SmallResourceFields& f) {
        f.id = "0042";
        f.integer = "-7";
    });
    EXPECT_TRUE(messages.silent());
    const GeneratedLines generated = Generate(test);
    EXPECT_EQ(Block(generated.script, "String Table"),
              (Lines{"STRINGTABLE ID Week", "    \"\"", "    \"Mon\"", "    \"Say \\\"hi\\\"\"",
                     "    \"<Sun>\"", ""}));
    EXPECT_EQ(Block(generated.script, "Hex"),
              (Lines{"HEX \"tabl\" ID Raw", "    0x01 \"two\" 0x00", "    ", "    '3'", ""}));
    EXPECT_EQ(Block(generated.script, "Data"), (Lines{"DATA \"junk\" ID Table \"table.bin\"", ""}));
    EXPECT_EQ(Block(generated.script, "Integer"), (Lines{"INTEGER ID Limit -7", ""}));
    EXPECT_EQ(Block(generated.header, "String Table"), (Lines{"#define Week 1100", ""}));
    EXPECT_EQ(Block(generated.header, "Integer"), (Lines{"#define Limit 42", ""}));
}

} // namespace
} // namespace quillane::test
