/*
 * Checks that an object mentioned in a report can be found again after the project tree has been
 * edited. A reference is taken from a fresh sample tree, a second sample is changed, and the
 * lookup is run on that one. The stored positions can go stale, so the names decide: the resource
 * by its text, the node below it by its record identifier or text. A resource that is gone yields
 * nothing, while a lost node still yields its resource.
 */
#include "core/project/ObjectRef.h"

#include "core/project/ProjectTree.h"
#include "core/project/Sections.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace quillane {
namespace {

using Path = std::vector<std::size_t>;

// Two forms with a few records and a menu with two pull-downs, as the tree stores them.
std::unique_ptr<ProjectTree> SampleTree() {
    // The tests address nodes by position, so the order matters. In the menu, child 0 is the ID
    // "1200", which puts the pull-down "Edit" at 1 and "Help" at 2; {1, 1} is therefore
    // "EditCopy".
    auto tree = std::make_unique<ProjectTree>();
    for (std::string_view name : SectionNames)
        tree->addTopLevel(std::string(name));
    ProjectNode& forms = tree->section(SectionForms);
    ProjectNode& main = forms.addChild("Main");
    main.addChild("1000,Main,0,0,0,160,160,1,0,0,0,0,0,0,Main,");
    main.addChild("1001,Ok,1,10,10,40,12,1,1,0,1,1,0,0,0,0,OK,");
    main.addChild("1002,Cancel,1,60,10,40,12,1,1,0,1,1,0,0,0,0,Cancel,");
    ProjectNode& about = forms.addChild("About");
    about.addChild("1100,About,0,0,0,160,160,1,0,0,0,0,0,0,About,");
    ProjectNode& menu = tree->section(SectionMenus).addChild("MainMenu");
    menu.addChild("1200");
    ProjectNode& edit = menu.addChild("Edit");
    edit.addChild("EditCut");
    edit.addChild("EditCopy");
    menu.addChild("Help").addChild("HelpAbout");
    return tree;
}

// An empty path yields the resource itself; each further number steps down one level. The
// positions must exist, as they are not checked here.
ProjectNode& NodeAt(ProjectTree& tree, int section, std::size_t resource, const Path& path = {}) {
    ProjectNode* at = &tree.section(section).child(resource);
    for (std::size_t k : path)
        at = &at->child(k);
    return *at;
}

// What a report about the object keeps, taken from the unchanged sample.
ObjectRef RefTo(int section, std::size_t resource, const Path& path = {}) {
    // This tree is gone when the function returns, so the reference carries positions and names,
    // not nodes. An empty path leaves the node name empty, which marks a reference to the resource
    // alone.
    const std::unique_ptr<ProjectTree> tree = SampleTree();
    const ProjectNode& node = NodeAt(*tree, section, resource, path);
    return {section, resource, tree->section(section).child(resource).text(), path,
            path.empty() ? std::string() : ObjectNodeName(section, node)};
}

TEST(ObjectRefTest, RecordsAreNamedByTheirIdentifierOtherNodesByTheirText) {
    const std::unique_ptr<ProjectTree> tree = SampleTree();
    EXPECT_EQ(ObjectNodeName(SectionForms, NodeAt(*tree, SectionForms, 0, {2})), "Cancel");
    EXPECT_EQ(ObjectNodeName(SectionMenus, NodeAt(*tree, SectionMenus, 0, {1, 1})), "EditCopy");
    EXPECT_EQ(ObjectNodeName(SectionMenus, NodeAt(*tree, SectionMenus, 0, {2})), "Help");
}

// What was said about an object still finds it after the tree changed around it, and
// never finds another object in its place.
TEST(ObjectRefTest, FindsTheSameObjectAfterTheTreeChanged) {
    struct Case {
        const char* change;
        ObjectRef object;
        std::function<void(ProjectTree&)> edit;
        // Where the object stands after the edit: the resource's position in the section
        // and the node's path below it; nothing for gone.
        std::optional<std::size_t> resource;
        std::optional<Path> node;
    };
    // Each case gives the reference from before the edit and the place expected after it. When
    // "Main" moves behind "About", the stored position 0 is outdated and the name leads to
    // position 1.
    const std::vector<Case> cases = {
        {"nothing", RefTo(SectionForms, 0, {2}), [](ProjectTree&) {}, 0, Path{2}},
        {"a resource alone", RefTo(SectionMenus, 0), [](ProjectTree&) {}, 0, std::nullopt},
        {"the form moved below another", RefTo(SectionForms, 0, {1}),
         [](ProjectTree& t) { t.section(SectionForms).moveChild(0, 1); }, 1, Path{1}},
        {"a record inserted before the control", RefTo(SectionForms, 0, {2}),
         [](ProjectTree& t) {
             // The new record goes in at position 1 and pushes "Cancel" from 2 to 3.
             NodeAt(t, SectionForms, 0).insertChild(1, "1003,Label1003,2,4,4,20,11,1,0,");
         },
         0, Path{3}},
        {"the item moved to the other pull-down", RefTo(SectionMenus, 0, {1, 1}),
         [](ProjectTree& t) {
             // "EditCopy" leaves "Edit" and becomes the first item of "Help", so the search has to
             // look beyond the old parent to arrive at {2, 0}.
             NodeAt(t, SectionMenus, 0, {2})
                 .adoptChild(0, NodeAt(t, SectionMenus, 0, {1}).takeChild(1));
         },
         0, Path{2, 0}},
        {"the control deleted", RefTo(SectionForms, 0, {2}),
         [](ProjectTree& t) { NodeAt(t, SectionForms, 0).deleteChild(2); }, 0, std::nullopt},
        {"another control renamed into the deleted one's place", RefTo(SectionForms, 0, {1}),
         [](ProjectTree& t) {
             // Position and ID 1001 stay the same and only the identifier changes from "Ok" to
             // "Okay". That is enough to be another object, so no node is found.
             NodeAt(t, SectionForms, 0)
                 .child(1)
                 .setText("1001,Okay,1,10,10,40,12,1,1,0,1,1,0,0,0,0,OK,");
         },
         0, std::nullopt},
        {"the form renamed", RefTo(SectionForms, 1),
         [](ProjectTree& t) { NodeAt(t, SectionForms, 1).setText("Info"); }, std::nullopt,
         std::nullopt},
        {"the form deleted", RefTo(SectionForms, 1, {0}),
         [](ProjectTree& t) { t.section(SectionForms).deleteChild(1); }, std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::unique_ptr<ProjectTree> tree = SampleTree();
        c.edit(*tree);
        const std::optional<LocatedObject> located = LocateObject(*tree, c.object);
        ASSERT_EQ(located.has_value(), c.resource.has_value());
        if (!located)
            continue;
        ProjectNode& resource = NodeAt(*tree, c.object.section, *c.resource);
        EXPECT_EQ(located->resource, &resource);
        // A null node beside a found resource means either that the reference named the resource
        // alone or that its node is gone.
        EXPECT_EQ(located->node,
                  c.node ? &NodeAt(*tree, c.object.section, *c.resource, *c.node) : nullptr);
    }
}

TEST(ObjectRefTest, ASectionOutsideTheTreeFindsNothing) {
    const std::unique_ptr<ProjectTree> tree = SampleTree();
    // These are the first values past either end of the valid range, and they must be turned away
    // before they are used as an index. The name "Main" does exist among the forms, so it must not
    // be looked up elsewhere.
    EXPECT_FALSE(LocateObject(*tree, {SectionCount, 0, "Main", {}, ""}));
    EXPECT_FALSE(LocateObject(*tree, {-1, 0, "Main", {}, ""}));
}

} // namespace
} // namespace quillane
