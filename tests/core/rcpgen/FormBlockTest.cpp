/*
 * Compares the "Forms" block of the generated script, and the matching block of the ID header,
 * with the lines expected for given records. A form is a node whose first record describes the
 * form itself and whose further records are its controls, so tests add them in that order. The
 * first tests cover the frame around the controls and the offset taken from the form's position. A
 * parameterised test then covers the statement of each control kind, and the last ones cover
 * wrapping, limits, references and defines.
 */
#include "core/project/ControlRecord.h"
#include "core/rcpgen/GeneratedLines.h"
#include "support/TestNames.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quillane::test {
namespace {

// The new form of a new project with its new button, as in the example of the form block.
class FormBlockTest : public ::testing::Test {
protected:
    TestProject test;

    // Adds a form named after its ID together with its default record, which places it at the
    // origin. Controls added to the returned node keep their coordinates in the script, because
    // there is no offset to subtract.
    ProjectNode& newForm(int id) {
        ProjectNode& form = test.addForm("Form" + std::to_string(id));
        TestProject::addRecord(form, NewControlRecordText(KindForm, id));
        return form;
    }
    // Generates from the current state on each call, so records have to be added before it. The
    // flag selects PilRC 2.x or 1.5 mode.
    Lines forms(bool pilrc2x = true) { return Block(Generate(test, pilrc2x).script, "Forms"); }
    Lines formDefines(bool pilrc2x = true) {
        return Block(Generate(test, pilrc2x).header, "Forms");
    }
};

TEST_F(FormBlockTest, NewFormWithButtonMatchesTheExample) {
    ProjectNode& form = newForm(1004);
    TestProject::addRecord(form, NewControlRecordText(KindButton, 1005));
    // The block ends with an empty string because a blank line follows each form's END.
    EXPECT_EQ(forms(), (Lines{
                           "FORM ID Form1004 AT (0 0 160 160)",
                           "NOFRAME",
                           "NOSAVEBEHIND",
                           "USABLE",
                           "BEGIN",
                           "    TITLE \"Form\"",
                           "    BUTTON \"Button\" ID Button1005 AT (40 40 37 12) USABLE "
                           "LEFTANCHOR FRAME FONT 0",
                           "END",
                           "",
                       }));
    EXPECT_EQ(formDefines(), (Lines{"#define Form1004 1004", "#define Button1005 1005", ""}));
}

TEST_F(FormBlockTest, FormAttributesFollowTheirFields) {
    ProjectNode& form = test.addForm("Main");
    // usable 0, modal, save behind, help 1200, menu 1201, default button 1005, double frame.
    TestProject::addRecord(form, "1004,Main,0,2,40,156,118,0,1,1,1200,1201,1005,2,Main, Title,");
    // The string and the menu supply the names for 1200 and 1201 in the form's record. The default
    // button 1005 is found among the form's own controls and written as Ok.
    test.addString("Help", "1200", {"Some help"});
    test.addMenu("Bar", "1201");
    // The button is stored at 10, 60 and the form lies at 2, 40, so the script has 10 - 2 = 8 and
    // 60 - 40 = 20. The size is not affected.
    TestProject::addRecord(form, "1005,Ok,1,10,60,37,12,1,1,0,1,1,0,0,0,0,OK,");
    EXPECT_EQ(forms(), (Lines{
                           "FORM ID Main AT (2 40 156 118)",
                           "BOLDFRAME",
                           "MODAL",
                           "SAVEBEHIND",
                           "NONUSABLE",
                           "HELPID Help",
                           "DEFAULTBTNID Ok",
                           "MENUID Bar",
                           "BEGIN",
                           "    TITLE \"Main, Title\"",
                           "    BUTTON \"OK\" ID Ok AT (8 20 37 12) USABLE LEFTANCHOR FRAME FONT 0",
                           "END",
                           "",
                       }));
}

TEST_F(FormBlockTest, OffsetAppliesOnlyWhileTheFormIsNotAtTheOrigin) {
    ProjectNode& modal = test.addForm("Modal");
    // Away from the origin, so the offset 2, 40 applies to this form's controls.
    TestProject::addRecord(modal, "1004,Modal,0,2,40,156,118,1,1,0,0,0,0,1,Modal,");
    TestProject::addRecord(modal, "1005,Ok,1,10,60,37,12,1,1,0,1,1,0,0,0,0,OK,");
    ProjectNode& second = newForm(1006);
    // Stored at the same place as the button of the first form, but written as 10, 60: the second
    // form is at the origin, and the offset of the first must not carry over to it.
    TestProject::addRecord(second, "1007,Next,1,10,60,37,12,1,1,0,1,1,0,0,0,0,Next,");
    Lines lines = forms();
    // Ten lines for the modal form and nine for the other, which has no MODAL line. The fixed
    // indexes below rely on this count.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "FORM ID Modal AT (2 40 156 118)");
    EXPECT_EQ(lines[2], "MODAL");
    EXPECT_EQ(lines[7], "    BUTTON \"OK\" ID Ok AT (8 20 37 12) USABLE LEFTANCHOR FRAME FONT 0");
    EXPECT_EQ(lines[10], "FORM ID Form1006 AT (0 0 160 160)");
    EXPECT_EQ(lines[16],
              "    BUTTON \"Next\" ID Next AT (10 60 37 12) USABLE LEFTANCHOR FRAME FONT 0");
}

TEST_F(FormBlockTest, FormWithoutItsRecordKeepsThePreviousOffset) {
    ProjectNode& modal = test.addForm("Modal");
    TestProject::addRecord(modal, "1004,Modal,0,2,40,156,118,1,1,0,0,0,0,1,Modal,");
    ProjectNode& broken = test.addForm("Broken");
    // The only record of this form is a button, so nothing sets a new offset and the one from
    // Modal, 2 and 40, is still in force. That makes the result depend on the order of the forms.
    TestProject::addRecord(broken, "1007,Next,1,10,60,37,12,1,1,0,1,1,0,0,0,0,Next,");
    Lines lines = forms();
    // Nine lines for Modal, then just the button, END and a blank line. The second form has no
    // FORM, BEGIN or TITLE line, since those come from the form's record.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[9],
              "    BUTTON \"Next\" ID Next AT (8 20 37 12) USABLE LEFTANCHOR FRAME FONT 0");
    EXPECT_EQ(lines[10], "END");
}

TEST_F(FormBlockTest, FormWithoutTitleWritesNoTitleLine) {
    ProjectNode& form = test.addForm("Bare");
    // The record ends before the title field, so there is no TITLE line at all rather than an
    // empty one. Its frame value 7 gives no frame line either.
    TestProject::addRecord(form, "1004,Bare,0,0,0,160,160,1,0,0,0,0,0,7,");
    EXPECT_EQ(forms(false), (Lines{"FORM ID Bare AT (0 0 160 160)", "USABLE", "BEGIN", "END", ""}));
}

// One control record and the lines it must produce. The children become child nodes of the record
// and hold the lines of a label or the items of a list; an empty script means that the control
// writes nothing.
struct ControlCase {
    const char* what;
    std::string record;
    Lines children;
    Lines script; // the control's lines inside the form
    bool pilrc2x = true;
};

// Combines the form fixture with a case as parameter, so each case runs on a project of its own.
class ControlStatementTest : public FormBlockTest,
                             public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlStatementTest, WritesTheStatement) {
    const ControlCase& c = GetParam();
    // The records of the cases refer to bitmaps by 1100 and 1101; these two turn the numbers into
    // Up and Down in the expected lines.
    test.addBitmap({.name = "Up", .id = "1100"});
    test.addBitmap({.name = "Down", .id = "1101"});
    ProjectNode& form = newForm(1004);
    // A list that the popup trigger case refers to by its ID 1050. It stands in the form for every
    // case, so the lines to skip are the same for all kinds.
    TestProject::addRecord(form, "1050,Choices,8,0,0,40,40,1,1,2,0,>>>,", {"a"});
    TestProject::addRecord(form, c.record, c.children);
    Lines lines = forms(c.pilrc2x);
    // In 2.x mode the lines before the control are FORM, NOFRAME, NOSAVEBEHIND, USABLE, BEGIN,
    // TITLE and the list, seven in all. In 1.5 mode NOSAVEBEHIND is not written, which leaves six.
    std::size_t begin = c.pilrc2x ? 7 : 6; // after TITLE and the list
    // END and the blank line must follow. A control that writes nothing gives exactly this number,
    // and the slice below is then empty; with fewer lines its iterators would cross.
    ASSERT_GE(lines.size(), begin + 2) << c.what;
    Lines control(lines.begin() + static_cast<std::ptrdiff_t>(begin), lines.end() - 2);
    EXPECT_EQ(control, c.script) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ControlStatementTest,
    ::testing::Values(
        ControlCase{"graphical button, no selected bitmap",
                    "1005,Pic,1,40,40,37,12,0,0,1,0,1,3,1,1100,0,Go,",
                    {},
                    {"    BUTTON \"Go\" ID Pic AT (40 40 37 12) NONUSABLE DISABLED RIGHTANCHOR "
                     "NOFRAME FONT 3",
                     "        GRAPHICAL BITMAPID Up"}},
        ControlCase{"graphical button with both bitmaps, bold frame",
                    "1005,Pic,1,40,40,37,12,1,1,0,1,0,0,1,1100,1101,Go,",
                    {},
                    {"    BUTTON \"Go\" ID Pic AT (40 40 37 12) USABLE LEFTANCHOR BOLDFRAME FONT 0",
                     "        GRAPHICAL BITMAPID Up SELECTEDBITMAPID Down"}},
        ControlCase{"new repeat button passes its escape through",
                    NewControlRecordText(KindRepeatButton, 1005),
                    {},
                    {"    REPEATBUTTON \"\\001\" ID Repeat1005 AT (40 40 13 8) USABLE LEFTANCHOR "
                     "NOFRAME FONT 5"}},
        ControlCase{"two-line label",
                    "1005,Label1005,2,50,50,40,13,1,1,>>>,",
                    {"Hello", "World"},
                    {"    LABEL \"Hello\\015World\" ID Label1005 AT (50 50) USABLE FONT 1"}},
        ControlCase{"label with a quote",
                    "1005,Label1005,2,50,50,40,13,0,0,>>>,",
                    {"Say \"hi\""},
                    {"    LABEL \"Say \\\"hi\\\"\" ID Label1005 AT (50 50) NONUSABLE FONT 0"}},
        ControlCase{"new field",
                    NewControlRecordText(KindField, 1005),
                    {},
                    {"    FIELD ID Field1005 AT (50 50 40 11) USABLE LEFTALIGN FONT 0 EDITABLE "
                     "UNDERLINED SINGLELINE MAXCHARS 10 AUTOSHIFT "}},
        ControlCase{"field with the other words, MAXCHARS 0",
                    "1005,Field1005,3,50,50,40,11,0,0,0,2,0,0,0,1,0,0,1,1,",
                    {},
                    {"    FIELD ID Field1005 AT (50 50 40 11) NONUSABLE DISABLED RIGHTALIGN FONT 2 "
                     "NONEDITABLE MULTIPLELINES DYNAMICSIZE NUMERIC HASSCROLLBAR "}},
        ControlCase{"field in PilRC 1.5 mode: no AUTOSHIFT, no HASSCROLLBAR",
                    "1005,Field1005,3,50,50,40,11,1,1,1,0,1,1,1,0,10,1,0,1,",
                    {},
                    {"    FIELD ID Field1005 AT (50 50 40 11) USABLE LEFTALIGN FONT 0 EDITABLE "
                     "UNDERLINED SINGLELINE MAXCHARS 10 "},
                    false},
        ControlCase{"field of an old record without the scroll bar field",
                    "1005,Field1005,3,50,50,40,11,1,1,1,0,1,1,1,0,10,0,0,",
                    {},
                    {"    FIELD ID Field1005 AT (50 50 40 11) USABLE LEFTALIGN FONT 0 EDITABLE "
                     "UNDERLINED SINGLELINE MAXCHARS 10 "}},
        ControlCase{"check box: left justified writes RIGHTANCHOR, group and checked",
                    "1005,Agree,4,50,50,60,11,1,0,1,0,3,1,I agree, really,",
                    {},
                    {"    CHECKBOX \"I agree, really\" ID Agree AT (50 50 60 11) USABLE DISABLED "
                     "RIGHTANCHOR FONT 0 GROUP 3 CHECKED "}},
        ControlCase{"new check box",
                    NewControlRecordText(KindCheckBox, 1005),
                    {},
                    {"    CHECKBOX \"Check Box\" ID CheckBox1005 AT (50 50 60 11) USABLE "
                     "RIGHTANCHOR FONT 0 "}},
        ControlCase{"form bitmap",
                    "1005,Bitmap1005,5,50,50,1100,0,",
                    {},
                    {"    FORMBITMAP AT (50 50) BITMAP Up NONUSABLE "}},
        ControlCase{"form bitmap without bitmap writes nothing",
                    NewControlRecordText(KindFormBitmap, 1005),
                    {},
                    {}},
        ControlCase{"gadget",
                    NewControlRecordText(KindGadget, 1005),
                    {},
                    {"    GADGET ID Gadget1005 AT (50 50 16 16) USABLE "}},
        ControlCase{"graffiti shift indicator",
                    NewControlRecordText(KindGraffitiShift, 1005),
                    {},
                    {"    GRAFFITISTATEINDICATOR AT (148 148) "}},
        ControlCase{"new list",
                    NewControlRecordText(KindList, 1005),
                    {"List1", "List2", "List3"},
                    {"    LIST \"List1\" \"List2\" \"List3\" ID List1005 AT (50 50 40 40) USABLE "
                     "VISIBLEITEMS 2 FONT 0"}},
        ControlCase{"list without items, visible items 0, disabled",
                    "1005,Empty,8,50,50,40,40,0,0,0,1,>>>,",
                    {},
                    {"    LIST \"\" ID Empty AT (50 50 40 40) NONUSABLE DISABLED FONT 1"}},
        ControlCase{
            "popup trigger: width one larger, its list and graphic",
            "1005,Pick,9,50,50,50,11,1,1,0,1,1050,1,1100,1101,Choose,",
            {},
            {"    POPUPTRIGGER \"Choose\" ID Pick AT (50 50 51 11) USABLE RIGHTANCHOR FONT 0",
             "    POPUPLIST ID Pick Choices",
             "        GRAPHICAL BITMAPID Up SELECTEDBITMAPID Down"}},
        ControlCase{"new popup trigger",
                    NewControlRecordText(KindPopupTrigger, 1005),
                    {},
                    {"    POPUPTRIGGER \"Trigger\" ID Trigger1005 AT (50 50 51 11) USABLE "
                     "RIGHTANCHOR FONT 0"}},
        ControlCase{"push button with group 0",
                    NewControlRecordText(KindPushButton, 1005),
                    {},
                    {"    PUSHBUTTON \"Button\" ID Push1005 AT (40 40 37 12) USABLE LEFTANCHOR "
                     "FONT 0 GROUP 0"}},
        ControlCase{"graphical push button in a group",
                    "1005,Push1005,10,40,40,37,12,0,1,1,2,1,1,0,1101,Day,",
                    {},
                    {"    PUSHBUTTON \"Day\" ID Push1005 AT (40 40 37 12) USABLE DISABLED "
                     "RIGHTANCHOR FONT 1 GROUP 2",
                     "        GRAPHICAL SELECTEDBITMAPID Down"}},
        ControlCase{"selector trigger",
                    "1005,When,12,40,40,50,12,1,0,1,2,1,1100,1101,Date,",
                    {},
                    {"    SELECTORTRIGGER \"Date\" ID When AT (40 40 50 12) NONUSABLE RIGHTANCHOR "
                     "FONT 2",
                     "        GRAPHICAL BITMAPID Up SELECTEDBITMAPID Down"}},
        ControlCase{
            "new table",
            NewControlRecordText(KindTable, 1005),
            {},
            {"    TABLE ID Table1005 AT (40 40 50 50) ROWS 3 COLUMNS 2 COLUMNWIDTHS 25 25 "}},
        ControlCase{"table with 2 columns and one width",
                    "1005,Table1005,13,40,40,50,50,3,2,30,",
                    {},
                    {"    TABLE ID Table1005 AT (40 40 50 50) ROWS 3 COLUMNS 2 COLUMNWIDTHS 30 "}},
        ControlCase{"table with more widths than columns",
                    "1005,Table1005,13,40,40,50,50,3,1,20,30,",
                    {},
                    {"    TABLE ID Table1005 AT (40 40 50 50) ROWS 3 COLUMNS 1 COLUMNWIDTHS 20 "}},
        ControlCase{"scroll bar",
                    NewControlRecordText(KindScrollBar, 1005),
                    {},
                    {"    SCROLLBAR ID ScrollBar1005 AT (153 16 7 120) USABLE VALUE 10 MIN 0 "
                     "MAX 100 PAGESIZE 0"}},
        ControlCase{"scroll bar in PilRC 1.5 mode writes nothing",
                    NewControlRecordText(KindScrollBar, 1005),
                    {},
                    {},
                    false},
        ControlCase{"kind outside 0 to 14 writes nothing", "1005,Odd,15,1,2,3,4,", {}, {}}),
    NameEach(&ControlCase::what));

TEST_F(FormBlockTest, ListWrapsAfterTheItemThatPassesTheLimit) {
    ProjectNode& form = newForm(1004);
    Lines items;
    // Each item has 4 + 5 + 1 = 10 characters and takes 13 in the script with its quotes and a
    // blank. The last letter, A to T, shows where an item ended up.
    for (int i = 0; i < 20; ++i)
        items.push_back("Item" + std::string(5, 'x') + static_cast<char>('A' + i));
    TestProject::addRecord(form, "1005,Long,8,50,50,40,40,1,1,5,0,>>>,", items);
    Lines lines = forms();
    // Six lines up to TITLE, three for the list, then END and the blank line.
    ASSERT_EQ(lines.size(), 11u);
    std::string first = "    LIST ";
    // Continuation lines are indented by 9, the width of "    LIST ", so the items stand below
    // each other.
    std::string second = std::string(9, ' ');
    for (int i = 0; i < 10; ++i) {
        first += "\"" + items[static_cast<std::size_t>(i)] + "\" ";
        second += "\"" + items[static_cast<std::size_t>(i + 10)] + "\" ";
    }
    // 9 + 10 * 13 = 139. Nine items reach only 126 and the line goes on; the tenth passes the
    // limit and is still written before the break.
    EXPECT_EQ(first.size(), 139u);
    EXPECT_EQ(lines[6], first);
    EXPECT_EQ(lines[7], second);
    // The second ten items fill their line in the same way, so the ID and the attributes start a
    // third one.
    EXPECT_EQ(lines[8],
              std::string(9, ' ') + "ID Long AT (50 50 40 40) USABLE VISIBLEITEMS 5 FONT 0");
}

TEST_F(FormBlockTest, TableWidthsStopAtTheNinetyEighthField) {
    ProjectNode& form = newForm(1004);
    // The nine fields up to the column count are numbered 0 to 8, so the first width is field 9.
    std::string record = "1005,Wide,13,0,0,160,100,3,95,";
    for (int i = 0; i < 95; ++i)
        record += std::to_string(i % 10) + ",";
    TestProject::addRecord(form, record);
    std::string widths;
    // 97 - 9 + 1 = 89 widths are written and the last 6 of the 95 are dropped, while COLUMNS still
    // says 95. The repeating digits would reveal a width that was skipped or written twice.
    for (int i = 0; i < 89; ++i) // fields 9 to 97
        widths += std::to_string(i % 10) + " ";
    EXPECT_EQ(forms()[6],
              "    TABLE ID Wide AT (0 0 160 100) ROWS 3 COLUMNS 95 COLUMNWIDTHS " + widths);
}

TEST_F(FormBlockTest, DefinesLeaveOutFormBitmapsShiftIndicatorsAndOldModeScrollBars) {
    ProjectNode& form = newForm(1004);
    // The ID follows from the kind, so that each control has its own: the gadget, kind 6, gets
    // 1011 and the scroll bar, kind 14, gets 1019.
    for (int kind : {KindFormBitmap, KindGraffitiShift, KindGadget, KindScrollBar})
        TestProject::addRecord(form, NewControlRecordText(kind, 1005 + kind));
    // The form bitmap and the shift indicator have no ID in their statements, so a define for 1010
    // or 1012 would have no use.
    EXPECT_EQ(formDefines(true), (Lines{"#define Form1004 1004", "#define Gadget1011 1011",
                                        "#define ScrollBar1019 1019", ""}));
    // A scroll bar is not written in 1.5 mode, and its define goes with it.
    EXPECT_EQ(formDefines(false), (Lines{"#define Form1004 1004", "#define Gadget1011 1011", ""}));
}

TEST_F(FormBlockTest, ReferencesUseTheFirstNameForAnIdAndIconIdForTheIcon) {
    test.addBitmap({.name = "First", .id = "1100"});
    // Shares the ID 1100 with First on purpose; a reference by number has to settle on the one
    // added first.
    test.addBitmap({.name = "Second", .id = "1100"});
    ProjectNode& form = newForm(1004);
    TestProject::addRecord(form, "1005,Bitmap1005,5,10,10,1100,1,");
    // This test adds no bitmap with the ID 1001. The number belongs to the program's icon and is
    // written as IconID.
    TestProject::addRecord(form, "1006,Bitmap1006,5,20,20,1001,1,");
    // No resource has the ID 4711, so the number itself is written instead of a name.
    TestProject::addRecord(form, "1007,Bitmap1007,5,30,30,4711,1,");
    Lines lines = forms();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[6], "    FORMBITMAP AT (10 10) BITMAP First USABLE ");
    EXPECT_EQ(lines[7], "    FORMBITMAP AT (20 20) BITMAP IconID USABLE ");
    EXPECT_EQ(lines[8], "    FORMBITMAP AT (30 30) BITMAP 4711 USABLE ");
}

TEST_F(FormBlockTest, EveryFormEndsWithEndAndBlankLines) {
    newForm(1004);
    newForm(1005);
    GeneratedLines out = Generate(test);
    Lines script = Block(out.script, "Forms");
    EXPECT_EQ(std::count(script.begin(), script.end(), "END"), 2);
    // The header separates the forms in the same way: a blank line follows the defines of each
    // form, not just the whole block.
    EXPECT_EQ(Block(out.header, "Forms"),
              (Lines{"#define Form1004 1004", "", "#define Form1005 1005", ""}));
}

} // namespace
} // namespace quillane::test
