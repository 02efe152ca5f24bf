/*
 * Checks that ReadControlRecord turns the comma-separated text of a node, together with its child
 * lines, into the members of a CONTROL owned by the caller. The reader answers with an empty
 * optional on success and with the error text on a refusal. Default records are run through it
 * kind by kind, handwritten records then cover fields whose place depends on the kind, and the
 * remaining tests show what a read leaves untouched, both when it fails and when it succeeds.
 */
#include "core/designer/ControlRecordReader.h"

#include "core/project/ControlRecord.h"
#include "core/project/TextHelpers.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

struct Geometry {
    int x, y, w, h;
};

struct DefaultCase {
    int kind;
    Geometry geometry;
    std::string text;
};

class DefaultRecord : public ::testing::TestWithParam<DefaultCase> {};

// Every kind's new-element record reads into the members its fields mean; form bitmaps and
// graffiti shift indicators take the sizes their records do not hold.
TEST_P(DefaultRecord, ReadsIntoTheMembersOfItsKind) {
    const DefaultCase& c = GetParam();
    ProjectNode node(NewControlRecordText(c.kind, 1005));
    // The children have to be attached before the read, because the lines or items of a control
    // can sit in child nodes instead of in the record.
    for (const std::string& line : NewControlChildLines(c.kind))
        node.addChild(line);
    CONTROL control;
    // ASSERT ends the case on a refusal: the control would still hold its initial values, and the
    // checks below would only repeat the same failure.
    ASSERT_EQ(ReadControlRecord(node, control), std::nullopt) << node.text();
    EXPECT_EQ(control.id, 1005);
    EXPECT_EQ(control.kind, c.kind);
    // The kind is used directly as an index into ControlKinds, so a case may only name a kind that
    // has an entry there.
    EXPECT_EQ(control.name, std::string(ControlKinds[c.kind].namePrefix) + "1005");
    EXPECT_EQ(control.x, c.geometry.x);
    EXPECT_EQ(control.y, c.geometry.y);
    EXPECT_EQ(control.w, c.geometry.w);
    EXPECT_EQ(control.h, c.geometry.h);
    // A list keeps its entries in items, so List1,List2,List3 is looked for there; the other kinds
    // are checked through text.
    EXPECT_EQ(c.kind == KindList ? control.items : control.text, c.text);
    EXPECT_TRUE(control.usable);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, DefaultRecord,
    ::testing::Values(DefaultCase{KindForm, {0, 0, 160, 160}, "Form"},
                      DefaultCase{KindButton, {40, 40, 37, 12}, "Button"},
                      DefaultCase{KindLabel, {50, 50, 40, 13}, "Label"},
                      DefaultCase{KindField, {50, 50, 40, 11}, ""},
                      DefaultCase{KindCheckBox, {50, 50, 60, 11}, "Check Box"},
                      DefaultCase{KindFormBitmap, {50, 50, 50, 50}, ""},
                      DefaultCase{KindGadget, {50, 50, 16, 16}, ""},
                      DefaultCase{KindGraffitiShift, {148, 148, 40, 40}, ""},
                      DefaultCase{KindList, {50, 50, 40, 40}, "List1,List2,List3"},
                      DefaultCase{KindPopupTrigger, {50, 50, 50, 11}, "Trigger"},
                      DefaultCase{KindPushButton, {40, 40, 37, 12}, "Button"},
                      DefaultCase{KindRepeatButton, {40, 40, 13, 8}, "\\001"},
                      DefaultCase{KindSelectorTrigger, {40, 40, 50, 12}, "Selector"},
                      DefaultCase{KindTable, {40, 40, 50, 50}, ""},
                      DefaultCase{KindScrollBar, {153, 16, 7, 120}, ""}),
    test::KindNamed(&DefaultCase::kind));

// Reads a record that is expected to be good. EXPECT is used because ASSERT needs a function
// returning void, so after a refusal the caller goes on with an unfilled control. The temporary
// node is gone once the read is over, so callers must not rely on a pointer to it.
CONTROL Read(const std::string& text) {
    CONTROL control;
    EXPECT_EQ(ReadControlRecord(ProjectNode(text), control), std::nullopt) << text;
    return control;
}

// Fields that sit at different places in the layouts of different kinds.
TEST(ControlRecordReader, KindFieldsLandInTheirMembers) {
    // The text is the last field and may contain commas: "Main" and " Title" come back joined by
    // theirs, and only the comma that closes the record is dropped.
    const CONTROL form = Read("1004,Form1004,0,2,3,156,150,1,1,0,1017,1020,1005,2,Main, Title,");
    EXPECT_TRUE(form.modal);
    EXPECT_EQ(form.helpId, 1017);
    EXPECT_EQ(form.menuBarId, 1020);
    EXPECT_EQ(form.defaultButtonId, 1005);
    EXPECT_EQ(form.frameWidth, 2);
    EXPECT_EQ(form.text, "Main, Title");

    // The font, 7, is the thirteenth field here, while in the push button record below it is the
    // twelfth, right after the group.
    const CONTROL button = Read("1005,Button1005,1,40,40,37,12,1,0,0,1,0,7,1,1020,1021,Go,");
    EXPECT_FALSE(button.usable);
    EXPECT_TRUE(button.frame);
    EXPECT_FALSE(button.plainFrame);
    EXPECT_EQ(button.font, 7);
    EXPECT_TRUE(button.graphical);
    EXPECT_EQ(button.bitmapId, 1020);
    EXPECT_EQ(button.selectedBitmapId, 1021);

    const CONTROL push = Read("1006,Push1006,10,40,40,37,12,1,1,0,3,2,0,0,0,Small,");
    EXPECT_EQ(push.groupId, 3);
    EXPECT_EQ(push.font, 2);

    // The 80 stands between a 0 and a 1, so a reader that is one field off gets a wrong character
    // limit.
    const CONTROL field = Read("1007,Field1007,3,4,30,146,33,0,1,1,1,1,1,0,0,80,1,0,1,");
    EXPECT_FALSE(field.usable);
    EXPECT_EQ(field.font, 1);
    EXPECT_TRUE(field.underlined);
    EXPECT_FALSE(field.singleLine);
    EXPECT_EQ(field.maxCharacters, 80);
    EXPECT_TRUE(field.hasScrollBar);

    const CONTROL check = Read("1009,CheckBox1009,4,4,68,60,12,1,1,1,0,0,1,Beep, first,");
    EXPECT_TRUE(check.checked);
    EXPECT_EQ(check.text, "Beep, first");

    // This layout has no width and height: the bitmap id follows y directly, and the usable flag
    // comes after it.
    const CONTROL bitmap = Read("1026,Bitmap1026,5,128,116,1025,0,");
    EXPECT_EQ(bitmap.bitmapId, 1025);
    EXPECT_FALSE(bitmap.usable);

    const CONTROL list = Read("1011,List1011,8,84,68,60,33,0,1,5,1,>>>,");
    EXPECT_EQ(list.visibleItems, 5);
    EXPECT_EQ(list.font, 1);

    // The widths are the fields after the column count, one for each column, and are kept together
    // as one comma-separated string.
    const CONTROL table = Read("1014,Table1014,13,40,40,50,50,3,2,20,30,");
    EXPECT_EQ(table.rows, 3);
    EXPECT_EQ(table.columns, 2);
    EXPECT_EQ(table.columnWidths, "20,30");

    // The last four values all differ, so swapping two of them makes a check fail.
    const CONTROL bar = Read("1008,ScrollBar1008,14,153,30,7,33,1,4,1,9,2,");
    EXPECT_EQ(bar.value, 4);
    EXPECT_EQ(bar.minimum, 1);
    EXPECT_EQ(bar.maximum, 9);
    EXPECT_EQ(bar.pageSize, 2);
}

TEST(ControlRecordReader, LinesAndItemsComeFromTheChildrenWithOnePairOfBracketsRemoved) {
    // The text field holds >>> and the expected text contains none of it: the lines come from the
    // children alone.
    ProjectNode label("1006,Label1006,2,4,18,50,11,1,0,>>>,");
    // The four lines cover a bracketed line with a comma, a bare line, doubled brackets that lose
    // only the outer pair, and empty brackets that still count as an empty line.
    for (const char* line : {"<One, two>", "Plain", "<<kept>>", "<>"})
        label.addChild(line);
    CONTROL control;
    ASSERT_EQ(ReadControlRecord(label, control), std::nullopt);
    EXPECT_EQ(control.text, EncodeCommaText({"One, two", "Plain", "<kept>", ""}));
}

struct BadRecord {
    const char* name;
    const char* record;
    const char* error;
};

class RefusedRecord : public ::testing::TestWithParam<BadRecord> {};

// The control is filled only if the whole record is good. In the LetterOForZero case the name is a
// valid field ahead of the bad y, yet it must not reach the control.
TEST_P(RefusedRecord, NamesTheFaultAndLeavesTheControlAsItWas) {
    CONTROL control;
    control.name = "before";
    control.view.left = 17;
    // An empty optional equals no text, so this also fails if the record is accepted.
    EXPECT_EQ(ReadControlRecord(ProjectNode(GetParam().record), control), GetParam().error);
    EXPECT_EQ(control.name, "before");
    EXPECT_EQ(control.view.left, 17);
}

// Fifteen is one past the scroll bar's 14, the highest kind used here. A record that ends early is
// reported as an empty number, with the same message as an empty record.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedRecord,
    ::testing::Values(BadRecord{"LetterInTheId", "x1,Gadget1,6,50,50,16,16,1,",
                                "'x1' is not a valid integer value"},
                      BadRecord{"WordForTheKind", "1,Gadget1,six,50,50,16,16,1,",
                                "'six' is not a valid integer value"},
                      BadRecord{"UnknownKind", "1,Thing1,15,50,50,", "'15' is not a control kind"},
                      BadRecord{"LetterOForZero", "1,Gadget1,6,50,5O,16,16,1,",
                                "'5O' is not a valid integer value"},
                      BadRecord{"CutOffBeforeTheWidth", "1,Gadget1,6,50,50,",
                                "'' is not a valid integer value"},
                      BadRecord{"EmptyRecord", "", "'' is not a valid integer value"}),
    test::CaseName);

TEST(ControlRecordReader, KeepsTheViewAndNodeOfTheControl) {
    ProjectNode node("1015,Gadget1015,6,4,124,16,16,1,");
    CONTROL control;
    // The view starts at 40 while the record's x is 4, so copying the position into the view would
    // show.
    control.view.left = 40;
    control.node = &node;
    ASSERT_EQ(ReadControlRecord(node, control), std::nullopt);
    EXPECT_EQ(control.view.left, 40);
    EXPECT_EQ(control.node, &node);
}

} // namespace
} // namespace quillane
