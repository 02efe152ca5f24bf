/*
 * Checks how file patterns turn into extensions and how the association table is built and
 * searched. BuildAssociations puts the user rows in the leading slots and the built-in source
 * kinds behind them, and FindAssociation returns a pointer to the first match, so slot order
 * decides who wins.
 */
#include "core/shell/Associations.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// The dot is optional: "makefile" has none, so the whole name is cut to "mak", while "*." leaves
// nothing after its dot.
TEST(AssociationExtension, TakesWhatFollowsTheLastDotCutToThree) {
    const std::pair<const char*, const char*> cases[] = {
        {"*.html", "htm"},   {"prc", "prc"}, {"*.prc", "prc"}, {"a.b.cpp", "cpp"},
        {"makefile", "mak"}, {"*.", ""},     {"", ""},         {".c", "c"},
    };
    for (const auto& [pattern, extension] : cases)
        EXPECT_EQ(AssociationExtension(pattern), extension) << pattern;
}

TEST(Associations, UserRowsComeFirstThenTheBuiltInSourceKinds) {
    AssociationRows rows;
    rows[0] = {"*.c", "lint @", true, false};
    rows[2] = {"*.prc", "install @", false, false};
    AssociationTable table = BuildAssociations(rows);

    // "c" is in slot 0 from the user and in slot 5 as a built-in; the pointer comparison proves
    // that the user's entry is found.
    const Association* c = FindAssociation(table, "c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c, &table[0]);
    EXPECT_EQ(c->command, "lint @");
    EXPECT_TRUE(c->pipe);
    EXPECT_EQ(FindAssociation(table, "prc"), &table[2]);

    // Row n keeps slot n even when rows between are blank, so the eleven built-ins start at 5 and
    // end at 15.
    const char* builtIn[] = {"c", "h", "rcp", "asm", "inc", "txt", "ini", "cpp", "hpp", "def", "s"};
    for (std::size_t i = 0; i < std::size(builtIn); ++i) {
        const Association& entry = table[5 + i];
        EXPECT_EQ(entry.extension, builtIn[i]);
        EXPECT_TRUE(entry.edit);
        EXPECT_FALSE(entry.pipe);
        EXPECT_TRUE(entry.command.empty());
    }
    for (std::size_t i = 16; i < table.size(); ++i)
        EXPECT_EQ(table[i], Association{});
    ASSERT_NE(FindAssociation(table, "h"), nullptr);
    EXPECT_TRUE(FindAssociation(table, "h")->edit);
}

// "cp" must not match "cpp" by prefix, and "" must not match the blank slots.
TEST(Associations, LookupIsExactAndEmptyEntriesMatchNothing) {
    AssociationTable table = BuildAssociations(AssociationRows{});
    EXPECT_EQ(FindAssociation(table, "C"), nullptr);
    EXPECT_EQ(FindAssociation(table, "cp"), nullptr);
    EXPECT_EQ(FindAssociation(table, ""), nullptr);
}

} // namespace
} // namespace quillane
