#include "core/rcpgen/GeneratedLines.h"
#include "core/resedit/CategoryDesigner.h"
#include "core/resedit/CategoryTestSupport.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

// The script after edits in the category designer: names keep blanks, quotes and brackets
// of their own, a renamed category is generated under its new name.
TEST(CategoryEditTest, EditedCategoryGeneratesTheStatementsOfItsNames) {
    TestProject test;
    ProjectNode& category = test.addCategory("Cats", "1100", {"Unfiled"});
    SheetInspector inspector(test.project);
    RecordingPictureHost host;
    CategoryDesigner designer(test.project, category, {}, host);
    designer.setInspector(&inspector);
    designer.open();
    const Lines viewed = Block(Generate(test).script, "Categories");
    EXPECT_EQ(viewed, (Lines{"CATEGORIES ID Cats \"Unfiled\"", ""}));

    ASSERT_EQ(inspector.type("Categories", "Unfiled,\"Say \"\"x\"\"\",\" Home \",<b>"),
              CommitResult::Stored);
    ASSERT_EQ(inspector.type("Object Identifier", "Kinds"), CommitResult::Stored);
    const GeneratedLines generated = Generate(test);
    EXPECT_EQ(Block(generated.script, "Categories"),
              (Lines{"CATEGORIES ID Kinds \"Unfiled\" \"Say \\\"x\\\"\" \" Home \" \"<b>\"", ""}));
    EXPECT_EQ(Block(generated.header, "Categories"), (Lines{"#define Kinds 1100", ""}));

    ASSERT_EQ(inspector.type("Categories", ""), CommitResult::Stored);
    EXPECT_EQ(Block(Generate(test).script, "Categories"), (Lines{"CATEGORIES ID Kinds \"\"", ""}));
}

} // namespace
} // namespace quillane::test
