/*
 * Checks how the program node of a project becomes a HeadFields value and how an edited value goes
 * back into the node. Reading yields the fields together with a list of problems, and anything
 * that is missing shows a default, so a damaged node can still be displayed. Writing takes the
 * fields as opened and as edited and touches the tree just where the two differ, which keeps
 * unreadable but untouched values alive. The table-driven cases break or edit a fresh Demo project
 * and compare whole field sets or the whole project text, so a stray change elsewhere fails as
 * well.
 */
#include "core/resedit/HeadFields.h"

#include "core/project/ProjectLines.h"
#include "core/rcpgen/TestProject.h"
#include "support/TestNames.h"

#include <functional>
#include <gtest/gtest.h>

namespace quillane {
namespace {

using test::TestProject;

// What an untouched Demo node reads as. The icon lists and the trap flag keep their defaults: no
// paths, no transparency, flags off.
HeadFields DemoFields() {
    HeadFields f;
    // The order is that of the texts, not of the children in the node: the launcher ID and name
    // come before the trap pair here, but are children 13 and 14, behind the trap.
    f.texts = {"1001", "Demo", "1", "0.09", "1002", "Demo", "1000", "My Programs", "1003", "365"};
    return f;
}

TEST(HeadFieldsTest, ReadsEveryFieldFromItsChild) {
    TestProject test;
    ProjectNode& large = test.program(ProgramLargeIcons);
    // Every picture gets a different name, so two swapped depths would show up in the comparison.
    for (std::size_t k = 0; k < 4; ++k)
        large.child(k).setText("big" + std::to_string(k) + ".bmp");
    // The extra values hang one level below the pictures: the transparency under picture 2, the
    // colour table flag under picture 3.
    large.child(2).child(0).setText("255 0 255");
    large.child(3).child(0).setText("1");
    // One name in the small list is enough to show that the two lists are not mixed up.
    test.program(ProgramSmallIcons).child(1).setText("small4.bmp");
    test.program(ProgramTrapEnabled).setText("1");

    const HeadReading reading = ReadHeadFields(test.program());
    EXPECT_EQ(reading.problems, std::vector<std::string>());
    HeadFields expected = DemoFields();
    expected.icon(LargeIcon) = {
        {"big0.bmp", "big1.bmp", "big2.bmp", "big3.bmp"}, "255 0 255", true};
    expected.icon(SmallIcon).paths[1] = "small4.bmp";
    expected.trapEnabled = true;
    // The whole value is compared, so a text that landed in a second field as well would be
    // noticed.
    EXPECT_EQ(reading.fields, expected);
}

TEST(HeadFieldsTest, FlagsAreOnForAnyNumberButZero) {
    // The same text goes into two flags stored at different depths of the tree, as both must
    // follow one rule: 0 is off, while 1, 2 and -1 are on.
    for (const auto& [text, on] : std::vector<std::pair<std::string, bool>>{
             {"0", false}, {"1", true}, {"2", true}, {"-1", true}}) {
        TestProject test;
        test.program(ProgramTrapEnabled).setText(text);
        test.program(ProgramSmallIcons).child(3).child(0).setText(text);
        const HeadReading reading = ReadHeadFields(test.program());
        EXPECT_TRUE(reading.problems.empty()) << text;
        EXPECT_EQ(reading.fields.trapEnabled, on) << text;
        EXPECT_EQ(reading.fields.icon(SmallIcon).colourTable, on) << text;
    }
}

// One way to damage the Demo node, with the problems expected in their exact order and the fields
// that are shown in spite of the damage.
struct BrokenCase {
    const char* name;
    std::function<void(ProjectNode& program)> breakIt;
    std::vector<std::string> problems;
    // What the fields show instead of the Demo values.
    std::function<void(HeadFields& shown)> shows;
};

class BrokenNodeTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenNodeTest, NamesWhatCannotBeReadAndShowsDefaults) {
    const BrokenCase& c = GetParam();
    TestProject test;
    c.breakIt(test.program());
    const HeadReading reading = ReadHeadFields(test.program());
    EXPECT_EQ(reading.problems, c.problems);
    HeadFields expected = DemoFields();
    // The function is empty where the damage leaves the Demo values on show. Calling an empty
    // std::function would throw, hence the test.
    if (c.shows)
        c.shows(expected);
    EXPECT_EQ(reading.fields, expected);
}

// Removes the children from index first onwards. It works from the end, so the ones that stay keep
// their indexes: with 15 children and first 13 it deletes 14, then 13. A node that is already
// shorter is left alone.
void dropFrom(ProjectNode& node, std::size_t first) {
    while (node.childCount() > first)
        node.deleteChild(node.childCount() - 1);
}

// The names of the depths in the messages follow the picture index, 0 black and white, 1 gray, 2
// gray 16 and 3 colour. A missing picture is reported once, without a further line for the value
// that would hang below it.
INSTANTIATE_TEST_SUITE_P(
    HandEdited, BrokenNodeTest,
    ::testing::Values(
        BrokenCase{"no children",
                   [](ProjectNode& p) { p.clearChildren(); },
                   {"child 0 (next auto ID) is missing", "child 1 (icon ID) is missing",
                    "child 2 (application icon name) is missing", "child 3 (version ID) is missing",
                    "child 4 (version string) is missing", "child 5 (application ID) is missing",
                    "child 6 (creator ID) is missing", "child 7 (large icons) is missing",
                    "child 8 (small icons) is missing", "child 9 (trap ID) is missing",
                    "child 10 (trap text) is missing", "child 11 (trap enabled) is missing",
                    "child 12 (format flag) is missing",
                    "child 13 (launcher category ID) is missing",
                    "child 14 (launcher category name) is missing"},
                   [](HeadFields& f) {
                       // Some texts have a default of their own, such as version 1 and 0.09 or
                       // category 1000. The IDs and names that belong to one program have none and
                       // stay empty.
                       f.texts = {"", "", "1", "0.09", "", "", "1000", "My Programs", "", "365"};
                   }},
        BrokenCase{"launcher children missing",
                   [](ProjectNode& p) { dropFrom(p, 13); },
                   {"child 13 (launcher category ID) is missing",
                    "child 14 (launcher category name) is missing"},
                   {}},
        BrokenCase{"icon list that is a file name",
                   [](ProjectNode& p) {
                       // A list is marked by its own text, so a file name there is one problem and
                       // each of the four absent pictures is another. The fields still equal the
                       // Demo values, since its large icons have no names either.
                       p.child(ProgramLargeIcons).setText("Hello.bmp");
                       p.child(ProgramLargeIcons).clearChildren();
                   },
                   {"child 7 (large icons) is not a list",
                    "child 7 (large icons), picture 0 (black and white) is missing",
                    "child 7 (large icons), picture 1 (gray) is missing",
                    "child 7 (large icons), picture 2 (gray 16) is missing",
                    "child 7 (large icons), picture 3 (colour) is missing"},
                   {}},
        BrokenCase{"small icon list of two pictures",
                   [](ProjectNode& p) {
                       // The name on picture 0 shows that the pictures in front of the gap are
                       // still read.
                       p.child(ProgramSmallIcons).child(0).setText("s.bmp");
                       dropFrom(p.child(ProgramSmallIcons), 2);
                   },
                   {"child 8 (small icons), picture 2 (gray 16) is missing",
                    "child 8 (small icons), picture 3 (colour) is missing"},
                   [](HeadFields& f) { f.icon(SmallIcon).paths[0] = "s.bmp"; }},
        BrokenCase{"pictures without their values",
                   [](ProjectNode& p) {
                       // The pictures themselves are present here, so the messages name the
                       // missing value and not the picture.
                       p.child(ProgramLargeIcons).child(2).clearChildren();
                       p.child(ProgramLargeIcons).child(3).clearChildren();
                   },
                   {"child 7 (large icons), picture 2 (gray 16): the transparency is missing",
                    "child 7 (large icons), picture 3 (colour): the colour table flag is missing"},
                   {}},
        BrokenCase{"transparency and colour table that are not values",
                   [](ProjectNode& p) {
                       // The two values fail differently. A transparency is text and is shown as
                       // it stands, even when it means nothing, while a flag has no way to show
                       // "yes" and falls back to off.
                       p.child(ProgramSmallIcons).child(2).child(0).setText("magenta");
                       p.child(ProgramSmallIcons).child(3).child(0).setText("yes");
                   },
                   {"child 8 (small icons), picture 2 (gray 16): the transparency \"magenta\" is "
                    "not (None), a colour index or red green blue",
                    "child 8 (small icons), picture 3 (colour): the colour table flag \"yes\" is "
                    "not a number"},
                   [](HeadFields& f) { f.icon(SmallIcon).transparency = "magenta"; }},
        BrokenCase{
            "transparency out of range",
            [](ProjectNode& p) { p.child(ProgramLargeIcons).child(2).child(0).setText("256"); },
            {"child 7 (large icons), picture 2 (gray 16): the transparency \"256\" is not "
             "(None), a colour index or red green blue"},
            [](HeadFields& f) { f.icon(LargeIcon).transparency = "256"; }},
        BrokenCase{"IDs that are not numbers",
                   [](ProjectNode& p) {
                       // Text fields keep their unreadable content on show. The flag is reported
                       // ahead of the IDs, which is why child 11 comes before child 1 in the
                       // expected list.
                       p.child(ProgramIconId).setText("IconID");
                       p.child(ProgramLauncherId).setText("Games");
                       p.child(ProgramTrapEnabled).setText("on");
                   },
                   {"child 11 (trap enabled) \"on\" is not a number",
                    "child 1 (icon ID) \"IconID\" is not a number",
                    "child 13 (launcher category ID) \"Games\" is not a number"},
                   [](HeadFields& f) {
                       f.text(HeadText::IconId) = "IconID";
                       f.text(HeadText::LauncherId) = "Games";
                   }},
        BrokenCase{"trap ID that is not a number while the trap is off",
                   [](ProjectNode& p) { p.child(ProgramTrapId).setText("x"); },
                   {},
                   [](HeadFields& f) { f.text(HeadText::TrapId) = "x"; }},
        BrokenCase{"trap ID that is not a number while the trap is on",
                   [](ProjectNode& p) {
                       // The trap ID is judged only while the trap is on. The case before this one
                       // has the same "x" with the trap off and expects no problem.
                       p.child(ProgramTrapId).setText("x");
                       p.child(ProgramTrapEnabled).setText("1");
                   },
                   {"child 9 (trap ID) \"x\" is not a number"},
                   [](HeadFields& f) {
                       f.text(HeadText::TrapId) = "x";
                       f.trapEnabled = true;
                   }}),
    test::CaseName);

TEST(HeadFieldsTest, OneMessageNamesEveryProblem) {
    // No problems means no text at all, so an empty message can stand for a readable node.
    EXPECT_EQ(UnreadableHeadMessage({}), "");
    const std::string message =
        UnreadableHeadMessage({"child 13 (launcher category ID) is missing", "child 9 (trap ID)"});
    // Each problem has its own line with a dash in front, in the order given. The line break after
    // the last one is part of the check.
    EXPECT_NE(message.find("\n- child 13 (launcher category ID) is missing\n- child 9 (trap ID)\n"),
              std::string::npos)
        << message;
    EXPECT_EQ(message.front(), '{');
}

// OK after editing one field, from the Demo node.
struct WriteCase {
    const char* name;
    // Applied to a copy of the fields as they were read, the way the user's edits would be.
    std::function<void(HeadFields& edited)> edit;
    // Makes the same change by hand in a second project, whose text is then the expected result.
    std::function<void(ProjectNode& program)> expect;
    // Decides how a picture outside the project folder is stored. The cases that need the short
    // form set it to false as their last value.
    bool fullPicturePath = true;
};

class WriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteTest, WritesOnlyTheChangedFieldAsTheNodeStoresIt) {
    const WriteCase& c = GetParam();
    // Two equal projects: one is changed through the fields, the other directly in its nodes.
    TestProject test;
    TestProject expected;
    c.expect(expected.program());
    // Kept apart from the edited copy because the write compares the two. Handing over the same
    // value twice would write nothing.
    const HeadFields opened = ReadHeadFields(test.program()).fields;
    HeadFields edited = opened;
    c.edit(edited);
    const bool changed = WriteHeadFields(test.project, test.program(), opened, edited,
                                         {test.project.directory, c.fullPicturePath});
    EXPECT_EQ(WriteProjectText(test.project.tree), WriteProjectText(expected.project.tree));
    // Whether a change is due is derived from the expected project against a fresh one. The cases
    // whose expectation does nothing thus demand a false result and clear flags without saying so.
    const bool differs =
        WriteProjectText(TestProject().project.tree) != WriteProjectText(expected.project.tree);
    EXPECT_EQ(changed, differs);
    // Both flags follow any written change, even one that has nothing to do with IDs.
    EXPECT_EQ(test.project.resourcesChanged, differs);
    EXPECT_EQ(test.project.idsChanged, differs);
}

// The fields do not share one rule for storing. Most texts lose their surrounding blanks, the
// launcher category ID is turned into a number, so " 0042 " gives 42 and "Games" gives 0, and the
// launcher category name keeps its blanks.
INSTANTIATE_TEST_SUITE_P(
    Ok, WriteTest,
    ::testing::Values(
        WriteCase{"names lose their surrounding blanks",
                  [](HeadFields& f) { f.text(HeadText::IconName) = "  Hello World \t"; },
                  [](ProjectNode& p) { p.child(ProgramIconName).setText("Hello World"); }},
        WriteCase{"creator ID of three characters is stored as typed",
                  [](HeadFields& f) { f.text(HeadText::CreatorId) = "Abc"; },
                  [](ProjectNode& p) { p.child(ProgramCreatorId).setText("Abc"); }},
        WriteCase{"creator ID of five characters is stored as typed",
                  [](HeadFields& f) { f.text(HeadText::CreatorId) = " ABCDE "; },
                  [](ProjectNode& p) { p.child(ProgramCreatorId).setText("ABCDE"); }},
        WriteCase{"empty creator ID is stored empty",
                  [](HeadFields& f) { f.text(HeadText::CreatorId) = ""; },
                  [](ProjectNode& p) { p.child(ProgramCreatorId).setText(""); }},
        WriteCase{"IDs are stored as typed, numbers or not",
                  [](HeadFields& f) {
                      // The other IDs are trimmed but not converted: " 2000 " becomes "2000", and
                      // "v2" is stored although it is no number.
                      f.text(HeadText::IconId) = " 2000 ";
                      f.text(HeadText::VersionId) = "v2";
                  },
                  [](ProjectNode& p) {
                      p.child(ProgramIconId).setText("2000");
                      p.child(ProgramVersionId).setText("v2");
                  }},
        WriteCase{"letters as launcher category ID store 0",
                  [](HeadFields& f) { f.text(HeadText::LauncherId) = "Games"; },
                  [](ProjectNode& p) { p.child(ProgramLauncherId).setText("0"); }},
        WriteCase{"launcher category ID is stored as its number",
                  [](HeadFields& f) { f.text(HeadText::LauncherId) = " 0042 "; },
                  [](ProjectNode& p) { p.child(ProgramLauncherId).setText("42"); }},
        WriteCase{"launcher category name is stored as typed",
                  [](HeadFields& f) { f.text(HeadText::LauncherName) = " Games "; },
                  [](ProjectNode& p) { p.child(ProgramLauncherName).setText(" Games "); }},
        WriteCase{"trap on",
                  [](HeadFields& f) {
                      // The flag and its text are edited together, to show that one OK can write
                      // several children.
                      f.trapEnabled = true;
                      f.text(HeadText::Trap) = " 367 ";
                  },
                  [](ProjectNode& p) {
                      p.child(ProgramTrapEnabled).setText("1");
                      p.child(ProgramTrap).setText("367");
                  }},
        WriteCase{"transparency and colour table of the small icons",
                  [](HeadFields& f) {
                      // These two are stored below pictures 2 and 3, whose own names stay empty.
                      f.icon(SmallIcon).transparency = "5";
                      f.icon(SmallIcon).colourTable = true;
                  },
                  [](ProjectNode& p) {
                      p.child(ProgramSmallIcons).child(2).child(0).setText("5");
                      p.child(ProgramSmallIcons).child(3).child(0).setText("1");
                  }},
        WriteCase{
            "picture outside the project with BmpPath on keeps its full path",
            [](HeadFields& f) { f.icon(LargeIcon).paths[0] = " /art/icon.bmp "; },
            [](ProjectNode& p) { p.child(ProgramLargeIcons).child(0).setText("/art/icon.bmp"); }},
        WriteCase{"picture outside the project with BmpPath off keeps its file name",
                  [](HeadFields& f) { f.icon(LargeIcon).paths[0] = "/art/icon.bmp"; },
                  [](ProjectNode& p) { p.child(ProgramLargeIcons).child(0).setText("icon.bmp"); },
                  false},
        WriteCase{"picture inside the project keeps its project name",
                  [](HeadFields& f) { f.icon(SmallIcon).paths[3] = "/projects/Demo/art/s.bmp"; },
                  [](ProjectNode& p) { p.child(ProgramSmallIcons).child(3).setText("art/s.bmp"); },
                  false},
        WriteCase{"a change of blanks only writes nothing",
                  [](HeadFields& f) {
                      // The edit is compared in the form in which it would be stored. " 0.09 "
                      // trims to "0.09" and "1000 " is the number 1000, both of which are in the
                      // node already.
                      f.text(HeadText::VersionName) = " 0.09 ";
                      f.text(HeadText::LauncherId) = "1000 ";
                  },
                  [](ProjectNode&) {}},
        WriteCase{"nothing changed writes nothing", [](HeadFields&) {}, [](ProjectNode&) {}}),
    test::CaseName);

TEST(HeadFieldsTest, UncheckingTheTrapKeepsItsIdAndText) {
    TestProject test;
    test.program(ProgramTrapEnabled).setText("1");
    // The ID differs from the 1003 of the Demo node, so a default put in its place would be
    // noticed.
    test.program(ProgramTrapId).setText("1010");
    const HeadFields opened = ReadHeadFields(test.program()).fields;
    HeadFields edited = opened;
    edited.trapEnabled = false;
    // The empty options do no harm to the check, as no picture path is changed.
    EXPECT_TRUE(WriteHeadFields(test.project, test.program(), opened, edited, {}));
    EXPECT_EQ(test.program(ProgramTrapEnabled).text(), "0");
    EXPECT_EQ(test.program(ProgramTrapId).text(), "1010");
    EXPECT_EQ(test.program(ProgramTrap).text(), "365");
}

TEST(HeadFieldsTest, UnchangedUnreadableValuesStayAsTheyAre) {
    TestProject test;
    // Writing "Games" as an edit would store 0. It must survive here because the user did not
    // touch this field.
    test.program(ProgramLauncherId).setText("Games");
    test.program(ProgramSmallIcons).child(2).child(0).setText("magenta");
    test.program(ProgramSmallIcons).child(3).child(0).setText("yes");
    const HeadFields opened = ReadHeadFields(test.program()).fields;
    HeadFields edited = opened;
    // One real edit is needed. Without it the write would end with nothing to do and prove little
    // about the values beside it.
    edited.text(HeadText::VersionName) = "1.0";
    EXPECT_TRUE(WriteHeadFields(test.project, test.program(), opened, edited, {}));
    EXPECT_EQ(test.program(ProgramVersionName).text(), "1.0");
    EXPECT_EQ(test.program(ProgramLauncherId).text(), "Games");
    EXPECT_EQ(test.program(ProgramSmallIcons).child(2).child(0).text(), "magenta");
    EXPECT_EQ(test.program(ProgramSmallIcons).child(3).child(0).text(), "yes");
}

TEST(HeadFieldsTest, AWrittenChildCompletesTheNodeWithTheValuesShown) {
    TestProject test;
    ProjectNode& program = test.program();
    // Children 0 to 6 stay, so both icon lists, the trap, the format flag and the launcher pair
    // are gone.
    dropFrom(program, 7);
    const HeadFields opened = ReadHeadFields(program).fields;
    HeadFields edited = opened;
    // The launcher name is child 14, so children 7 to 13 have to be created first to give it its
    // right place.
    edited.text(HeadText::LauncherName) = "Games";
    EXPECT_TRUE(WriteHeadFields(test.project, program, opened, edited, {}));
    ASSERT_EQ(program.childCount(), 15u);
    // The filled-in children carry the defaults the user saw: trap 365 and off, format flag 1,
    // category 1000.
    EXPECT_EQ(program.child(ProgramTrap).text(), "365");
    EXPECT_EQ(program.child(ProgramTrapEnabled).text(), "0");
    EXPECT_EQ(program.child(ProgramFormatFlag).text(), "1");
    EXPECT_EQ(program.child(ProgramLauncherId).text(), "1000");
    EXPECT_EQ(program.child(ProgramLauncherName).text(), "Games");
    // Reading the node again covers the rest, above all the two icon lists with their pictures and
    // nested values.
    EXPECT_EQ(ReadHeadFields(program).problems, std::vector<std::string>());
}

TEST(HeadFieldsTest, AWrittenPictureCompletesItsList) {
    TestProject test;
    ProjectNode& program = test.program();
    // The reference is used again after the write, so the list has to be filled in where it is and
    // not replaced by a new node.
    ProjectNode& large = program.child(ProgramLargeIcons);
    large.setText("");
    large.clearChildren();
    const HeadFields opened = ReadHeadFields(program).fields;
    HeadFields edited = opened;
    // Picture 1 is in the middle, so the list needs a new picture in front of it as well as two
    // behind.
    edited.icon(LargeIcon).paths[1] = "gray.bmp";
    EXPECT_TRUE(WriteHeadFields(test.project, program, opened, edited, {"/projects/Demo", true}));
    EXPECT_EQ(ReadHeadFields(program).problems, std::vector<std::string>());
    // This text marks a node as a list. It was emptied above and has to be restored, or the next
    // reading would report the node as no list.
    EXPECT_EQ(large.text(), ">>>");
    ASSERT_EQ(large.childCount(), 4u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(large.child(k).text(), k == 1 ? "gray.bmp" : "") << k;
    // Pictures 2 and 3 also get their nested values back, in the form for no transparency and no
    // colour table.
    EXPECT_EQ(large.child(2).child(0).text(), "(None)");
    EXPECT_EQ(large.child(3).child(0).text(), "0");
}

TEST(HeadFieldsTest, RevertedEditsWriteNothing) {
    TestProject test;
    const std::string before = WriteProjectText(test.project.tree);
    const HeadFields opened = ReadHeadFields(test.program()).fields;
    HeadFields edited = opened;
    // Edits and then takes back two fields. What counts is the final state against the opened one,
    // not whether a field was touched on the way.
    edited.text(HeadText::IconName) = "Other";
    edited.trapEnabled = true;
    edited.text(HeadText::IconName) = "Demo";
    edited.trapEnabled = false;
    EXPECT_FALSE(WriteHeadFields(test.project, test.program(), opened, edited, {}));
    EXPECT_EQ(WriteProjectText(test.project.tree), before);
    EXPECT_FALSE(test.project.resourcesChanged);
    EXPECT_FALSE(test.project.idsChanged);
}

} // namespace
} // namespace quillane
