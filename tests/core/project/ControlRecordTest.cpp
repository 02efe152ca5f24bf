/*
 * Checks how a form control's comma-separated record is split, joined, created and edited. The
 * third field is the kind, which fixes the index of the rest field, the last one, where commas are
 * plain text. Splitting and joining must give back the same record, since a lost or shifted field
 * would change the control. New records are checked both as text and as nodes added to a form.
 */
#include "core/project/ControlRecord.h"

#include "core/project/NewControl.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// Kind 0 has its rest field at index 14. The fourteen fields before it are split at commas, then
// "Main, Title" is taken whole and the record's final comma is removed.
TEST(SplitControlRecordTest, RestFieldKeepsItsCommas) {
    const auto fields =
        SplitControlRecord("1005,Form1005,0,0,0,160,160,1,0,0,0,0,0,0,Main, Title,");
    ASSERT_EQ(fields.size(), 15u);
    EXPECT_EQ(fields[14], "Main, Title");
    EXPECT_EQ(JoinControlRecord(fields), "1005,Form1005,0,0,0,160,160,1,0,0,0,0,0,0,Main, Title,");
}

// Two columns give two widths, yet both stay in field 9 as "25,25", so the field count does not
// depend on the number of columns.
TEST(SplitControlRecordTest, TableColumnWidthsAreOneRestField) {
    const auto fields = SplitControlRecord("1005,Table1005,13,40,40,50,50,3,2,25,25,");
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[9], "25,25");
}

// The last comma here ends field 15, and nothing follows it. Splitting still reports an empty
// field 16; joining stops at that field after writing sixteen fields with their commas, which
// restores the record.
TEST(SplitControlRecordTest, EmptyLabelIsAnEmptyRestFieldNotAShorterRecord) {
    const std::string record = "1005,Button1005,1,40,40,37,12,1,1,0,1,1,0,0,0,0,";
    const auto fields = SplitControlRecord(record);
    ASSERT_EQ(fields.size(), 17u);
    EXPECT_EQ(fields[16], "");
    EXPECT_EQ(JoinControlRecord(fields), record);
}

TEST(SplitControlRecordTest, RecordsWithoutTheFinalCommaOrAKnownKind) {
    EXPECT_EQ(SplitControlRecord("1,L,2,50,50,40,13,1,0,>>>").at(9), ">>>");
    EXPECT_EQ(SplitControlRecord("1,G,7,148,148,").at(4), "148");
    // A kind outside 0 to 14 has no rest field: every comma splits, trailing text is dropped.
    EXPECT_EQ(SplitControlRecord("1,X,99,a,b,c"),
              (std::vector<std::string>{"1", "X", "99", "a", "b"}));
    EXPECT_EQ(SplitControlRecord("1,X,-3,a,"), (std::vector<std::string>{"1", "X", "-3", "a"}));
    // Text without a comma is no record and gives no fields, not one field.
    EXPECT_TRUE(SplitControlRecord("no commas").empty());
    // The number of fields is capped, however many commas there are.
    EXPECT_EQ(SplitControlRecord(std::string(100, ',')).size(), MaxRecordFields);
}

// Each written field is followed by a comma. The "4" after the empty field is dropped, so joining
// suits only records whose inner fields are filled.
TEST(JoinControlRecordTest, StopsAtTheFirstEmptyFieldAndAfterTwentyFields) {
    EXPECT_EQ(JoinControlRecord({"1", "B", "", "4"}), "1,B,");
    EXPECT_EQ(JoinControlRecord({}), "");
    std::vector<std::string> many(30, "7");
    // A one-character field and its comma take two characters, so the length shows how many of the
    // 30 fields were written.
    EXPECT_EQ(JoinControlRecord(many).size(), MaxJoinedFields * 2);
}

struct NewRecordCase {
    int kind;
    std::string record;
};

// Each row is checked three ways: the new text matches, its last field sits at the kind's rest
// index, and joining the split fields restores it. KindLabel, for example, splits into ten fields
// with rest index 9.
TEST(NewControlRecordTest, EveryKindWithItsDefaultsAndRestFieldIndex) {
    const std::vector<NewRecordCase> cases = {
        {KindForm, "1005,Form1005,0,0,0,160,160,1,0,0,0,0,0,0,Form,"},
        {KindButton, "1005,Button1005,1,40,40,37,12,1,1,0,1,1,0,0,0,0,Button,"},
        {KindLabel, "1005,Label1005,2,50,50,40,13,1,0,>>>,"},
        {KindField, "1005,Field1005,3,50,50,40,11,1,1,1,0,1,1,1,0,10,1,0,0,"},
        {KindCheckBox, "1005,CheckBox1005,4,50,50,60,11,1,1,1,0,0,0,Check Box,"},
        {KindFormBitmap, "1005,Bitmap1005,5,50,50,0,1,"},
        {KindGadget, "1005,Gadget1005,6,50,50,16,16,1,"},
        {KindGraffitiShift, "1005,GraffitiShift1005,7,148,148,"},
        {KindList, "1005,List1005,8,50,50,40,40,1,1,2,0,>>>,"},
        {KindPopupTrigger, "1005,Trigger1005,9,50,50,50,11,1,1,0,1,0,0,0,0,Trigger,"},
        {KindPushButton, "1005,Push1005,10,40,40,37,12,1,1,0,0,0,0,0,0,Button,"},
        {KindRepeatButton, "1005,Repeat1005,11,40,40,13,8,1,1,0,0,1,5,0,0,0,\\001,"},
        {KindSelectorTrigger, "1005,Selector1005,12,40,40,50,12,1,1,0,0,0,0,0,Selector,"},
        {KindTable, "1005,Table1005,13,40,40,50,50,3,2,25,25,"},
        {KindScrollBar, "1005,ScrollBar1005,14,153,16,7,120,1,10,0,100,0,"},
    };
    // Makes a kind added without a row here fail the test.
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(ControlKindCount));
    for (const NewRecordCase& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(NewControlRecordText(c.kind, 1005), c.record);
        const auto fields = SplitControlRecord(c.record);
        EXPECT_EQ(static_cast<int>(fields.size()) - 1, *RestFieldIndex(c.kind));
        EXPECT_EQ(JoinControlRecord(fields), c.record);
    }
    // Kinds run from 0 to 14, so 15 gives empty text and -1 has no rest index.
    EXPECT_EQ(NewControlRecordText(15, 1), "");
    EXPECT_FALSE(RestFieldIndex(-1));
}

TEST(NewControlRecordTest, AppendsToTheFormWithChildLinesAndTakesTheCounter) {
    Project project;
    // The three controls take 1005, 1006 and 1007, leaving the counter at 1008.
    project.nextAutoId = 1005;
    ProjectNode& form = project.tree.addTopLevel("Forms").addChild("Form1004");
    // These references are used after further siblings are added, so adding a child must not move
    // existing nodes.
    ProjectNode& label = NewControlRecord(project, form, KindLabel);
    ProjectNode& list = NewControlRecord(project, form, KindList);
    ProjectNode& button = NewControlRecord(project, form, KindButton);
    EXPECT_EQ(label.text(), "1005,Label1005,2,50,50,40,13,1,0,>>>,");
    // The label and the list get child lines for their text; the button has its caption in the
    // record and gets none.
    ASSERT_EQ(label.childCount(), 1u);
    EXPECT_EQ(label.child(0).text(), "<Label>");
    ASSERT_EQ(list.childCount(), 3u);
    EXPECT_EQ(list.child(2).text(), "<List3>");
    EXPECT_EQ(list.text().substr(0, 13), "1006,List1006");
    EXPECT_EQ(button.childCount(), 0u);
    EXPECT_EQ(form.childCount(), 3u);
    EXPECT_EQ(project.nextAutoId, 1008);
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_TRUE(project.idsChanged);
}

// Only the one field changes: a title with commas after it and an empty field before it stay.
TEST(ReplaceRecordFieldTest, ChangesOneFieldAndKeepsEveryOtherCharacter) {
    struct Case {
        const char* record;
        std::size_t index;
        const char* value;
        const char* result;
    };
    // The index counts from 0. An empty field can be filled, where splitting and joining would cut
    // the record off at it. An index past the end, as in "7,Short" with 3, leaves the record as it
    // was.
    const Case cases[] = {
        {"1005,Form1005,0,0,0,160,160,1,0,0,0,0,0,0,Main, Title,", 12, "1010",
         "1005,Form1005,0,0,0,160,160,1,0,0,0,0,1010,0,Main, Title,"},
        {"1005,Form1005,0,0,0,160,160,1,0,0,0,0,0,0,Main, Title,", 0, "2000",
         "2000,Form1005,0,0,0,160,160,1,0,0,0,0,0,0,Main, Title,"},
        {"7,,2,50,50,40,13,1,0,>>>,", 1, "Label7", "7,Label7,2,50,50,40,13,1,0,>>>,"},
        {"7,Short", 3, "9", "7,Short"},
        {"7,Short,", 1, "Long", "7,Long,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceRecordField(c.record, c.index, c.value), c.result) << c.record;
}

TEST(ControlKindNamesTest, DisplayNamesByKindCode) {
    EXPECT_EQ(ControlKindNames[KindPopupTrigger], "Popup Triger");
    EXPECT_EQ(ControlKindNames[KindScrollBar], "Scroll Bar");
    // The two tables must agree for each kind.
    for (int kind = 0; kind < ControlKindCount; ++kind)
        EXPECT_EQ(ControlKindNames[kind], ControlKinds[kind].displayName);
}

} // namespace
} // namespace quillane
