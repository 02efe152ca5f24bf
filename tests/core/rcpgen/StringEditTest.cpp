#include "core/rcpgen/GeneratedLines.h"
#include "core/resedit/StringEditor.h"
#include "core/resedit/StringTestSupport.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

// The script after edits in the string editor: lines keep blanks, quotes and brackets of
// their own and empty lines, a renamed string is generated under its new name, and an
// emptied string writes no statement.
TEST(StringEditTest, EditedStringGeneratesTheStatementOfItsLines) {
    TestProject test;
    ProjectNode& string = test.addString("String1002", "1002", {"String", "text"});
    SheetInspector inspector(test.project);
    RecordingPictureHost host;
    StringEditor editor(test.project, string, host);
    editor.setInspector(&inspector);
    editor.open();
    const std::string prefix(21, ' ');
    EXPECT_EQ(Block(Generate(test).script, "Strings"),
              (Lines{"STRING ID String1002 \"String\\n\" \\", prefix + "\"text\"", ""}));

    ASSERT_EQ(inspector.type("Label Text", "\"Say \"\"hi\"\"\",,\" <b> \""), CommitResult::Stored);
    ASSERT_EQ(inspector.type("Object Identifier", "Help"), CommitResult::Stored);
    const GeneratedLines generated = Generate(test);
    const std::string helpPrefix(15, ' ');
    EXPECT_EQ(Block(generated.script, "Strings"),
              (Lines{"STRING ID Help \"Say \\\"hi\\\"\\n\" \\", helpPrefix + "\"\\n\" \\",
                     helpPrefix + "\" <b> \"", ""}));
    EXPECT_EQ(Block(generated.header, "Strings"), (Lines{"#define Help 1002", ""}));

    ASSERT_EQ(inspector.type("Label Text", ""), CommitResult::Stored);
    EXPECT_EQ(Block(Generate(test).script, "Strings"), (Lines{""}));
}

} // namespace
} // namespace quillane::test
