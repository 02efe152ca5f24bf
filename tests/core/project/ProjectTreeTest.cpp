/*
 * Checks the tree that holds a project, and the pictures that resources get by section and
 * position. The fixture builds six nodes in two top-level branches; the tests then follow parent
 * links, walk the tree, and insert, move, copy and delete nodes by index.
 */
#include "core/project/ProjectTree.h"

#include "core/project/Sections.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// Application > Program > (a, b > (c)), Forms
class ProjectTreeTest : public ::testing::Test {
protected:
    ProjectTreeTest() {
        // Adding returns the new node, so each chained call goes one level deeper.
        ProjectNode& program = tree.addTopLevel("Application").addChild("Program");
        program.addChild("a");
        program.addChild("b").addChild("c");
        tree.addTopLevel("Forms");
    }
    std::vector<std::string> depthFirst() {
        std::vector<std::string> texts;
        // Null ends the walk. From c, the last node of its branch, it must climb and go on to
        // Forms.
        for (ProjectNode* node = tree.first(); node; node = node->nextDepthFirst())
            texts.push_back(node->text());
        return texts;
    }
    ProjectTree tree;
};

TEST_F(ProjectTreeTest, LevelsParentsAndDepthFirstOrder) {
    const ProjectNode& c = tree.program().child(1).child(0);
    EXPECT_EQ(c.level(), 3);
    EXPECT_EQ(tree.section(0).level(), 0);
    EXPECT_EQ(tree.section(0).parent(), nullptr);
    EXPECT_EQ(c.parent()->text(), "b");
    EXPECT_EQ(c.parent()->indexInParent(), 1u);
    EXPECT_EQ(depthFirst(),
              (std::vector<std::string>{"Application", "Program", "a", "b", "c", "Forms"}));
    EXPECT_EQ(tree.nodeCount(), 6u);
}

TEST_F(ProjectTreeTest, InsertMoveDeleteAndClone) {
    ProjectNode& program = tree.program();
    program.insertChild(0, "first");
    // The target is the index after the move: first, a, b becomes a, b, first.
    program.moveChild(0, 2);
    EXPECT_EQ(program.child(2).text(), "first");
    program.moveChild(2, 0);
    EXPECT_EQ(program.child(0).text(), "first");
    program.deleteChild(0);
    EXPECT_EQ(program.child(0).text(), "a");

    // The copy has no place in the tree yet, and its own child must point to it, not to the
    // original b.
    auto copy = program.child(1).clone();
    EXPECT_EQ(copy->child(0).parent(), copy.get());
    program.adoptChild(0, std::move(copy));
    EXPECT_EQ(program.child(0).child(0).parent(), &program.child(0));
    // Six nodes plus the copies of b and c; "first" is gone again.
    EXPECT_EQ(tree.nodeCount(), 8u);

    EXPECT_THROW(program.moveChild(0, 9), std::out_of_range);
    EXPECT_THROW(program.deleteChild(9), std::out_of_range);
    tree.clear();
    EXPECT_TRUE(tree.empty());
    EXPECT_EQ(tree.first(), nullptr);
}

TEST(SectionsTest, ResourcePicturesByPosition) {
    EXPECT_EQ(SectionNames[SectionStringTables], "StringTables");
    EXPECT_EQ(KindNames[SectionCategories], "Category");
    EXPECT_EQ(ResourceImageIndex(SectionUnits, 0), ImageMainSource);
    EXPECT_EQ(ResourceImageIndex(SectionUnits, 3), ImageSource);
    // Scripts and sources alternate, matching the starter order Game.rcp, Game.h, UserDefined.rcp,
    // UserDefined.h.
    const std::vector<int> resource = {ImageScript, ImageSource, ImageScript, ImageSource};
    for (std::size_t k = 0; k < resource.size(); ++k)
        EXPECT_EQ(ResourceImageIndex(SectionResource, k), resource[k]);
    EXPECT_EQ(ResourceImageIndex(SectionInteger, 0), ImageInteger);
    EXPECT_EQ(ResourceImageIndex(SectionApplication, 0), ImageSection);
}

} // namespace
} // namespace quillane
