/*
 * Builds the lists the editor offers for choosing fonts and link targets, and checks their order,
 * their limits and how they end. The fixture fills a tree with empty sections, each test adds its
 * own resources, and the recording reporter shows what was complained about. Font lists end with
 * an ID of -1, link tables with a "(None)" entry.
 */
#include "core/project/ControlRecord.h"
#include "core/project/FontList.h"
#include "core/project/LinkTable.h"
#include "core/project/Sections.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

class ListsTest : public ::testing::Test {
protected:
    // Adds the sections in the order of SectionNames, so that the section constants find their
    // nodes by position.
    ListsTest() {
        for (std::string_view section : SectionNames)
            tree.addTopLevel(std::string(section), ImageSection);
    }
    // The font ID is the third child, after a first ID and the file name; the list reads it as
    // text, so a test can store "abc" there.
    void addFont(const std::string& name, const std::string& fontId) {
        ProjectNode& font = tree.section(SectionFonts).addChild(name);
        for (const std::string& text :
             {std::string("1100"), name + ".txt", fontId, std::string("-1")})
            font.addChild(text);
    }
    ProjectTree tree;
    test::RecordingReporter reporter;
};

TEST_F(ListsTest, FontListSkipsAndReportsFontsOutside128To255) {
    addFont("Big", "130");
    addFont("Wrong", "90");
    addFont("Tiny", "131");
    const FontList list = BuildFontList(tree);
    // Eight built-in fonts fill entries 0 to 7, then "Big" and "Tiny" follow; "Wrong" leaves no
    // gap.
    ASSERT_EQ(list.count, 10u);
    EXPECT_EQ(list.entries[0].name, "Standard");
    EXPECT_EQ(list.entries[7].name, "Bold 12");
    EXPECT_EQ(list.entries[7].id, 7);
    EXPECT_EQ(list.entries[8].name, "Big");
    EXPECT_EQ(list.entries[8].id, 130);
    EXPECT_EQ(list.entries[9].name, "Tiny");
    // The end mark sits at index `count` and is not counted itself.
    EXPECT_EQ(list.entries[10].id, -1);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageError);
    EXPECT_EQ(reporter.messages[0].text, "{Error counting font}\n\nFont ID is wrong");
}

TEST_F(ListsTest, FontListBoundsAndBadIds) {
    for (const char* id : {"128", "255", "256", "127", "abc"})
        addFont(std::string("F") + id, id);
    tree.section(SectionFonts).addChild("NoChildren");
    const FontList list = BuildFontList(tree);
    // Both bounds belong to the range: 128 and 255 join the eight built-in fonts, while 256, 127,
    // "abc" and the font without children give one message each.
    EXPECT_EQ(list.count, 10u);
    EXPECT_EQ(reporter.messages.size(), 4u);
}

TEST_F(ListsTest, SectionTableEndsWithNone) {
    LinkTable table;
    FillLinkTable(table, tree.section(SectionMenus));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].id, 0);
    EXPECT_EQ(table[0].text, "(None)");

    tree.section(SectionStrings).addChild("String1001").addChild("1001");
    tree.section(SectionStrings).addChild("String1002").addChild("1002");
    FillLinkTable(table, tree.section(SectionStrings));
    // Filling replaces what the table held: two strings and "(None)", with nothing left from the
    // menus.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1].id, 1002);
    EXPECT_EQ(table[1].text, "String1002");
    EXPECT_TRUE(reporter.plainMessages.empty());
}

TEST_F(ListsTest, RecordTablesFilterByKind) {
    ProjectNode& form = tree.section(SectionForms).addChild("Form1004");
    for (const char* record :
         {"1004,Form1004,0,0,0,160,160,1,0,0,0,0,0,0,Title,", "1005,Button1005,1,40,40,",
          "1006,List1006,8,50,50,", "1007,Ok,1,", "broken", "1008,Name,1"})
        form.addChild(record);
    LinkTable buttons;
    FillLinkTable(buttons, &form, KindButton);
    // "1008,Name,1" is left out because no comma closes its kind field, whereas "1007,Ok,1,"
    // counts; "broken" has no fields to read.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].id, 1005);
    EXPECT_EQ(buttons[1].text, "Ok");
    EXPECT_EQ(buttons[2].text, "(None)");
    LinkTable lists;
    FillLinkTable(lists, &form, KindList);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].text, "List1006");
    FillLinkTable(lists, nullptr, KindList);
    EXPECT_EQ(lists.size(), 1u);
}

TEST_F(ListsTest, MoreThan999SourcesAreCutWithOnePlainMessage) {
    ProjectNode& menus = tree.section(SectionMenus);
    for (int i = 0; i < 1200; ++i)
        menus.addChild("Menu" + std::to_string(i)).addChild(std::to_string(i));
    LinkTable table;
    FillLinkTable(table, menus);
    // The table holds 1000 entries and the last is kept for "(None)", so 999 of the 1200 menus
    // fit, up to "Menu998".
    ASSERT_EQ(table.size(), LinkTableSize);
    EXPECT_EQ(table[998].text, "Menu998");
    EXPECT_EQ(table[999].text, "(None)");
    EXPECT_EQ(reporter.plainMessages, std::vector<std::string>{"Maximal link in combo = 1000"});

    reporter.plainMessages.clear();
    menus.deleteChild(0);
    while (menus.childCount() > 999)
        menus.deleteChild(0);
    // Exactly 999 sources plus "(None)" fill the table, which is no reason for a message.
    FillLinkTable(table, menus);
    EXPECT_EQ(table.size(), LinkTableSize);
    EXPECT_TRUE(reporter.plainMessages.empty());
}

} // namespace
} // namespace quillane
