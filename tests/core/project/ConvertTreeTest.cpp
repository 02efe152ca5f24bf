/*
 * Checks that ConvertProjectTree brings trees with missing nodes up to the current shape, and that
 * AssignImages picks the node pictures. The fixture builds a complete starter tree; most tests
 * then delete nodes from it to imitate a smaller layout, convert it and check what was added. The
 * returned flags and the project's change flags are checked too.
 */
#include "core/project/ConvertTree.h"

#include "ProjectFixtures.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// Lists the direct children in order, so one comparison covers both their texts and their number.
std::vector<std::string> childTexts(const ProjectNode& node) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < node.childCount(); ++i)
        texts.push_back(node.child(i).text());
    return texts;
}

class ConvertTreeTest : public ::testing::Test {
protected:
    ConvertTreeTest() { test::BuildStarterTree(project, "Game", 1001); }
    Project project;
};

// The starter tree is already complete, so converting it must not mark the project as changed.
TEST_F(ConvertTreeTest, CurrentTreeIsNotChanged) {
    const TreeConversion result = ConvertProjectTree(project);
    EXPECT_FALSE(result.converted);
    EXPECT_FALSE(result.userDefinedAdded);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
}

TEST_F(ConvertTreeTest, EightChildProgramEndsWithFifteen) {
    ProjectNode& program = project.tree.program();
    // Deleting at index 8 moves the later children down, so the loop removes the tail and keeps
    // the first eight.
    while (program.childCount() > 8)
        program.deleteChild(8);
    // A recognisable number: the conversion uses 1050 for one of the new children and moves the
    // counter on to 1051.
    project.nextAutoId = 1050;
    ASSERT_TRUE(ConvertProjectTree(project).converted);
    ASSERT_EQ(program.childCount(), ProgramChildCount);
    const std::vector<std::string> texts = childTexts(program);
    const std::vector<std::string> tail(texts.begin() + 8, texts.end());
    // These seven follow the eight kept children, which makes fifteen.
    EXPECT_EQ(tail, (std::vector<std::string>{">>>", "1050", "356", "0", "1", "0", "Unfiled"}));
    EXPECT_EQ(program.child(8).childCount(), 4u);
    EXPECT_EQ(program.child(8).child(2).child(0).text(), "(None)");
    EXPECT_EQ(project.nextAutoId, 1051);
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_TRUE(project.idsChanged);
}

TEST_F(ConvertTreeTest, ThirteenChildProgramGainsLauncherCategory) {
    // The higher index goes first, since deleting 13 would move child 14 down to its place.
    project.tree.program().deleteChild(14);
    project.tree.program().deleteChild(13);
    ASSERT_TRUE(ConvertProjectTree(project).converted);
    EXPECT_EQ(project.tree.program().child(13).text(), "0");
    EXPECT_EQ(project.tree.program().child(14).text(), "Unfiled");
    EXPECT_EQ(project.nextAutoId, 1004);
}

TEST_F(ConvertTreeTest, AlertsHexAndDataGainTheirLastChild) {
    // Six children, one short: the conversion adds "0" as the seventh.
    ProjectNode& alert = project.tree.section(SectionAlerts).addChild("Alert1");
    for (const char* text : {"1", "0", "0", "Title", ">>>", ">>>"})
        alert.addChild(text);
    // Already has seven children and must not gain an eighth, even beside an alert that needs one.
    ProjectNode& complete = project.tree.section(SectionAlerts).addChild("Alert2");
    for (const char* text : {"2", "0", "0", "Title", ">>>", ">>>", "1"})
        complete.addChild(text);
    // Hex and data resources with two children each gain a third, "junk".
    for (int section : {SectionHex, SectionData}) {
        ProjectNode& resource = project.tree.section(section).addChild("R");
        resource.addChild("3");
        resource.addChild("");
    }
    ASSERT_TRUE(ConvertProjectTree(project).converted);
    EXPECT_EQ(alert.child(6).text(), "0");
    EXPECT_EQ(complete.childCount(), 7u);
    EXPECT_EQ(project.tree.section(SectionHex).child(0).child(2).text(), "junk");
    EXPECT_EQ(project.tree.section(SectionData).child(0).child(2).text(), "junk");
}

// The two new files are put after the existing ones and get pictures by type: script for .rcp,
// source for .h.
TEST_F(ConvertTreeTest, TwoResourceFilesGainTheUserDefinedPair) {
    ProjectNode& resource = project.tree.section(SectionResource);
    resource.deleteChild(3);
    resource.deleteChild(2);
    const TreeConversion result = ConvertProjectTree(project);
    EXPECT_TRUE(result.userDefinedAdded);
    EXPECT_EQ(childTexts(resource),
              (std::vector<std::string>{"Game.rcp", "Game.h", "UserDefined.rcp", "UserDefined.h"}));
    EXPECT_EQ(resource.child(2).imageIndex(), ImageScript);
    EXPECT_EQ(resource.child(3).imageIndex(), ImageSource);
}

TEST_F(ConvertTreeTest, EightSectionProjectGainsTheRestInOrder) {
    // Keeps the first eight sections, so the missing ones have to be added at the end in the order
    // of SectionNames.
    while (project.tree.topLevelCount() > 8)
        project.tree.root().deleteChild(8);
    ASSERT_TRUE(ConvertProjectTree(project).converted);
    ASSERT_EQ(project.tree.topLevelCount(), static_cast<std::size_t>(SectionCount));
    EXPECT_EQ(childTexts(project.tree.root()),
              std::vector<std::string>(SectionNames.begin(), SectionNames.end()));
    EXPECT_EQ(project.tree.section(SectionInteger).imageIndex(), ImageSection);
}

TEST(AssignImagesTest, SectionAndResourcePictures) {
    Project project;
    test::BuildStarterTree(project, "Game", 1001);
    project.tree.section(SectionUnits).addChild("more.c");
    project.tree.section(SectionForms).addChild("Form1").addChild("record");
    // Overwrites the pictures of the sections, so that the checks below see what AssignImages sets
    // and not what the starter tree had.
    for (std::size_t s = 0; s < project.tree.topLevelCount(); ++s)
        project.tree.topLevel(s).setImageIndex(0);
    AssignImages(project.tree);
    EXPECT_EQ(project.tree.section(SectionHex).imageIndex(), ImageSection);
    EXPECT_EQ(project.tree.program().imageIndex(), ImageSection);
    // The first unit gets the main source picture and the one added after it the ordinary source
    // picture.
    EXPECT_EQ(project.tree.section(SectionUnits).child(0).imageIndex(), ImageMainSource);
    EXPECT_EQ(project.tree.section(SectionUnits).child(1).imageIndex(), ImageSource);
    EXPECT_EQ(project.tree.section(SectionForms).child(0).imageIndex(), ImageForm);
    // The record below a form gets no picture, unlike the form itself.
    EXPECT_EQ(project.tree.section(SectionForms).child(0).child(0).imageIndex(), ImageNone);
}

} // namespace
} // namespace quillane
