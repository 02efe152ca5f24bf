/*
 * Checks the state behind the editor's pages: the fixed set of slots that hold open files, the
 * captions and status texts made from them, the commands each page state allows, and the link
 * between a page and its node in the project tree. The tests build slots, settings and trees in
 * memory and open no files. A slot counts as a page only while its used flag is set, which the
 * lookups must respect. Lines and columns count from zero inside and from one where the user sees
 * or types them.
 */
#include "core/editor/CodePages.h"

#include "core/project/ProjectTree.h"
#include "core/project/Sections.h"
#include "core/shell/Settings.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// Fills a slot as for a page that belongs to a file: the name is the last part of the path, and
// isNew keeps its default.
CodeFile Page(std::string path) {
    CodeFile file;
    file.used = true;
    file.path = path;
    file.name = std::filesystem::path(path).filename().string();
    return file;
}

TEST(CodeSlotsTest, FirstFreeSlotIsTheLowestAndNoneWhenAllAreUsed) {
    CodeSlots slots;
    EXPECT_EQ(slots.firstFree(), 0u);
    for (std::size_t slot = 0; slot < CodeSlotCount; ++slot)
        slots[slot] = Page("/p/f" + std::to_string(slot) + ".c");
    EXPECT_EQ(slots.firstFree(), std::nullopt);
    EXPECT_EQ(slots.usedCount(), CodeSlotCount);
    // Assigning an empty CodeFile frees a slot. With 17 and 30 both free the lower one is taken,
    // while the first used slot is still 0.
    slots[17] = {};
    slots[30] = {};
    EXPECT_EQ(slots.firstFree(), 17u);
    EXPECT_EQ(slots.firstUsed(), 0u);
}

TEST(CodeSlotsTest, SamePathLookupIsExactAndCaseSensitive) {
    CodeSlots slots;
    slots[2] = Page("/p/Main.c");
    slots[3] = Page("/p/main.c");
    // The slot keeps its path after it is freed, so a lookup that compared paths without looking
    // at the used flag would find slot 3.
    slots[3].used = false;
    // A new text is in use but has an empty path. Searching for an empty path must not match it,
    // or two unsaved texts would pass for the same file.
    CodeFile fresh;
    fresh.used = true;
    fresh.isNew = true;
    slots[4] = fresh;
    EXPECT_EQ(slots.findPath("/p/Main.c"), 2u);
    EXPECT_EQ(slots.findPath("/p/main.c"), std::nullopt) << "a freed slot is no page";
    EXPECT_EQ(slots.findPath("/p/MAIN.C"), std::nullopt);
    EXPECT_EQ(slots.findPath("/p/Main.c "), std::nullopt);
    EXPECT_EQ(slots.findPath(""), std::nullopt) << "new texts have no path to share";
    EXPECT_EQ(slots.firstUsed(), 2u);
}

TEST(CodeSlotsTest, CaptionsNameTheSlotOfANewTextAndTheFileOtherwise) {
    CodeFile fresh;
    fresh.used = fresh.isNew = true;
    EXPECT_EQ(PageCaption(fresh, 7), "New7");
    EXPECT_EQ(PageCaption(Page("/p/util.c"), 7), "util.c");
    EXPECT_EQ(EditorCaption(nullptr), "Editor");
    // A new text has no path, so nothing follows the dash; only a missing page gives the bare
    // word.
    EXPECT_EQ(EditorCaption(&fresh), "Editor - ");
    const CodeFile util = Page("/p/util.c");
    EXPECT_EQ(EditorCaption(&util), "Editor - /p/util.c");
}

TEST(ColourForFileTest, TheSixKindsInAnyCaseUnlessColourIsDisabled) {
    // The last extension of the file name decides: a.c.bak is not coloured although it contains
    // .c, and neither is a file in the folder dir.c.
    const struct {
        const char* path;
        bool coloured;
    } cases[] = {
        {"/p/a.c", true},       {"/p/a.H", true},   {"/p/a.rcp", true},       {"/p/a.tmp", true},
        {"/p/a.CPP", true},     {"/p/a.hpp", true}, {"/p/a.txt", false},      {"/p/a.def", false},
        {"/p/Makefile", false}, {"/p/a.cc", false}, {"/p/dir.c/file", false}, {"/p/a.c.bak", false},
    };
    EditorSettings settings;
    for (const auto& c : cases)
        EXPECT_EQ(ColourForFile(c.path, settings), c.coloured) << c.path;
    // The switch overrides the extension, so the same table must now give false throughout.
    settings.colorDisable = true;
    for (const auto& c : cases)
        EXPECT_FALSE(ColourForFile(c.path, settings)) << c.path;
}

TEST(EditorStatusTextsTest, PositionFromOneModeAndModified) {
    // The zero-based line and column are shown one higher: 11 and 304 become 12:305. The third
    // argument is insert mode, the fourth the modified flag.
    EXPECT_EQ(EditorStatusTexts(0, 0, true, false), (StatusTexts{"1:1", "Insert", ""}));
    EXPECT_EQ(EditorStatusTexts(11, 304, false, true),
              (StatusTexts{"12:305", "Overwite", "Modified"}));
}

TEST(MenuEnableTest, FollowsThePageState) {
    using C = PageCommand;
    // The commands that need nothing but an open page. Each case with a page adds to this set what
    // its one extra flag enables.
    const std::set<C> always = {C::SaveAs,  C::Paste,     C::SelectAll,       C::Find,
                                C::Replace, C::ClosePage, C::OpenFileAtCursor};
    auto with = [&](std::set<C> extra) {
        extra.insert(always.begin(), always.end());
        return extra;
    };
    const struct {
        const char* name;
        // Flags not named in a case stay false. Without hasPage the modified and selection flags
        // enable nothing, but listed errors can still be stepped through.
        PageMenuState state;
        std::set<C> enabled;
    } cases[] = {
        {"no page", {}, {}},
        {"no page, errors listed", {.errorEntries = true}, {C::NextError, C::PreviousError}},
        {"no page ignores a stale selection", {.modified = true, .selection = true}, {}},
        {"fresh page", {.hasPage = true}, always},
        {"modified page", {.hasPage = true, .modified = true}, with({C::Save})},
        {"undo step", {.hasPage = true, .undoable = true}, with({C::Undo})},
        {"selection", {.hasPage = true, .selection = true}, with({C::Cut, C::Copy, C::Delete})},
        {"find text", {.hasPage = true, .findTextSet = true}, with({C::SearchAgain})},
        {"errors", {.hasPage = true, .errorEntries = true}, with({C::NextError, C::PreviousError})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuEnable(c.state), c.enabled) << c.name;
}

TEST(ClampGotoLineTest, CountsFromOneAndClampsToTheText) {
    const struct {
        // Wider than int on purpose: 1LL << 40 cut to 32 bits is 0 and would lead to the first
        // line, so the value has to be clamped before it is narrowed. A text without lines gives
        // 0.
        long long typed;
        int lines;
        int line;
    } cases[] = {{1, 10, 0},  {10, 10, 9},        {11, 10, 9}, {0, 10, 0},
                 {-5, 10, 0}, {1LL << 40, 10, 9}, {5, 1, 0},   {3, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ClampGotoLine(c.typed, c.lines), c.line) << c.typed << " of " << c.lines;
}

// The fifteen sections, empty.
void AddSections(ProjectTree& tree) {
    for (std::string_view section : SectionNames)
        tree.addTopLevel(std::string(section));
}

TEST(FollowsNodeTest, AllButTheGeneratedScriptAndHeaderTakeTheNewName) {
    ProjectTree tree;
    AddSections(tree);
    // The script, the header and UserDefined.rcp share one section but expect different answers,
    // so the section alone cannot decide whether a node takes the new name.
    ProjectNode& resource = tree.section(SectionResource);
    ProjectNode& script = resource.addChild("Hello.rcp");
    ProjectNode& header = resource.addChild("Hello.h");
    ProjectNode& user = resource.addChild("UserDefined.rcp");
    ProjectNode& unit = tree.section(SectionUnits).addChild("Hello.c");
    ProjectNode& extern_ = tree.section(SectionExtern).addChild("notes.txt");
    EXPECT_FALSE(FollowsNode(script));
    EXPECT_FALSE(FollowsNode(header));
    EXPECT_TRUE(FollowsNode(user));
    EXPECT_TRUE(FollowsNode(unit));
    EXPECT_TRUE(FollowsNode(extern_));
}

TEST(FollowsNodeTest, OnlyANodeStillInTheTreeUnderThePagesNameIsFollowed) {
    ProjectTree tree;
    AddSections(tree);
    ProjectNode& units = tree.section(SectionUnits);
    ProjectNode& first = units.addChild("Hello.c");
    ProjectNode& second = units.addChild("util.c");
    EXPECT_EQ(FollowedNode(tree, &second, "util.c"), &second);
    EXPECT_EQ(FollowedNode(tree, &first, "util.c"), nullptr) << "renamed since";
    EXPECT_EQ(FollowedNode(tree, nullptr, "util.c"), nullptr);
    ProjectTree other;
    AddSections(other);
    // This node has the right name and the right kind of section but lives in another tree. The
    // node itself must be found in the given tree; an equal name is not enough.
    ProjectNode& stranger = other.section(SectionUnits).addChild("util.c");
    EXPECT_EQ(FollowedNode(tree, &stranger, "util.c"), nullptr) << "not in this project";
}

} // namespace
} // namespace quillane
