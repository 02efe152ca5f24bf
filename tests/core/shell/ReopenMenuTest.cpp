/*
 * Turns the reopen lists into flat menu items, each pairing a path with whether it opens as a
 * project. Empty slots vanish, and an item with an empty path separates projects from files.
 */
#include "core/shell/ReopenMenu.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(ReopenMenu, ProjectsSeparatorFilesWithoutEmptyEntries) {
    ReopenLists lists;
    lists.projects[0] = "/p/A.ppp";
    lists.projects[2] = "/p/B.PPP";
    lists.files[1] = "/p/main.c";
    EXPECT_EQ(BuildReopenMenu(lists),
              (std::vector<ReopenMenuItem>{
                  {"/p/A.ppp", true}, {"/p/B.PPP", true}, {"", false}, {"/p/main.c", false}}));
}

TEST(ReopenMenu, NoSeparatorWithoutProjects) {
    ReopenLists lists;
    // With no projects above it, this file must come first, without a separator.
    lists.files[0] = "/p/old.ppp"; // a file entry naming a project still opens as a project
    EXPECT_EQ(BuildReopenMenu(lists), (std::vector<ReopenMenuItem>{{"/p/old.ppp", true}}));
    EXPECT_TRUE(BuildReopenMenu(ReopenLists{}).empty());
}

TEST(ReopenMenu, ProjectExtensionInAnyCase) {
    // A bare ".ppp" counts too, although std::filesystem::path reports no extension for such a
    // name.
    for (const char* path : {"a.ppp", "a.PpP", ".ppp"})
        EXPECT_TRUE(IsProjectFile(path)) << path;
    for (const char* path : {"a.pp", "a.ppp.c", "ppp", "", "a.~pp"})
        EXPECT_FALSE(IsProjectFile(path)) << path;
}

} // namespace
} // namespace quillane
