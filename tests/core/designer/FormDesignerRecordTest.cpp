/*
 * Checks the way between a control's stored record and the element the designer edits.
 * ReadDesignerRecord fills a CONTROL from a node and its child lines, and WriteBack puts it back,
 * reporting whether it changed the node. The rule behind the tests is that a record is rewritten
 * only when its meaning has changed, never merely because it is spelt differently.
 */
#include "core/designer/FormDesignerRecord.h"

#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

class DefaultRecords : public ::testing::TestWithParam<int> {};

// Every kind's new record reads and writes back to the very same text and lines.
TEST_P(DefaultRecords, RoundTripUnchanged) {
    const int kind = GetParam();
    ProjectNode node(NewControlRecordText(kind, 1005));
    // The default lines come without the angle brackets that the tree stores around each of them.
    for (const std::string& line : NewControlChildLines(kind))
        node.addChild("<" + line + ">");
    CONTROL control;
    ASSERT_FALSE(ReadDesignerRecord(node, control));
    EXPECT_EQ(control.node, &node);
    EXPECT_EQ(JoinControlRecord(ControlRecordFields(control)), node.text());
    EXPECT_FALSE(WriteBack(control));
    control.x += 1;
    EXPECT_TRUE(WriteBack(control));
    // Field 3 holds x, the one value changed above.
    EXPECT_EQ(SplitControlRecord(node.text())[3], std::to_string(control.x));
    EXPECT_EQ(node.childCount(), NewControlChildLines(kind).size());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DefaultRecords, ::testing::Range(0, ControlKindCount),
                         test::KindNamed());

TEST(DesignerRecords, ACutOffRecordIsNamedAsSuch) {
    ProjectNode node("1002,Button1002,1,40,40,");
    CONTROL control;
    const std::optional<std::string> error = ReadDesignerRecord(node, control);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "the record has too few fields");
    // A failed read leaves the control without a node, so it is not tied to the bad record.
    EXPECT_EQ(control.node, nullptr);
}

TEST(DesignerRecords, AnEmptyRestFieldIsNotTooFew) {
    // All sixteen fields before the text are present, and the text after the last comma is empty.
    ProjectNode node("1002,Button1002,1,40,40,37,12,1,1,0,1,1,0,0,0,0,");
    CONTROL control;
    EXPECT_FALSE(ReadDesignerRecord(node, control));
    EXPECT_EQ(control.text, "");
}

TEST(DesignerRecords, ASpellingThatReadsTheSameIsLeftAlone) {
    ProjectNode node("1002,Button1002,1,040,40,37,12,1,1,0,1,1,0,0,0,0,Button,");
    CONTROL control;
    ASSERT_FALSE(ReadDesignerRecord(node, control));
    // The comparison must go by value: joining the fields again would give 40 where the record
    // says 040.
    EXPECT_FALSE(WriteBack(control));
    EXPECT_EQ(node.text(), "1002,Button1002,1,040,40,37,12,1,1,0,1,1,0,0,0,0,Button,");
}

TEST(DesignerRecords, LabelLinesKeepTheirOwnBrackets) {
    ProjectNode node("1003,Label1003,2,50,50,40,13,1,0,>>>,");
    node.addChild("<plain>");
    node.addChild("<<b>>");
    CONTROL control;
    ASSERT_FALSE(ReadDesignerRecord(node, control));
    // Commas separate the lines in the text, so this adds a third one. Reading takes one pair of
    // brackets off each line, so <<b>> becomes <b> and gets its outer pair back on writing.
    control.text += ",more";
    ASSERT_TRUE(WriteBack(control));
    ASSERT_EQ(node.childCount(), 3u);
    EXPECT_EQ(node.child(1).text(), "<<b>>");
    EXPECT_EQ(node.child(2).text(), "<more>");
    CONTROL again;
    ASSERT_FALSE(ReadDesignerRecord(node, again));
    EXPECT_EQ(again.text, control.text);
}

TEST(DesignerRecords, AListWithoutItemsEndsAfterItsFont) {
    ProjectNode node("1004,List1004,8,50,50,40,40,1,1,2,0,>>>,");
    node.addChild("<a>");
    CONTROL control;
    ASSERT_FALSE(ReadDesignerRecord(node, control));
    // Without items the >>> that refers to the child lines goes as well, together with the lines.
    control.items.clear();
    ASSERT_TRUE(WriteBack(control));
    EXPECT_EQ(node.text(), "1004,List1004,8,50,50,40,40,1,1,2,0,");
    EXPECT_EQ(node.childCount(), 0u);
}

} // namespace
} // namespace quillane
