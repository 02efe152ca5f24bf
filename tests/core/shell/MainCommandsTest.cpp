/*
 * Checks the static command table that describes menus and tool bands, and the rules that decide
 * when a command is enabled. Tests either walk the whole table to verify rules that hold across
 * entries, or fetch single entries by name with FindMainCommand and compare their fields.
 * IsCommandAllowed then combines an entry with a MainCommandState snapshot, so enabling is tested
 * without any window.
 */
#include "core/shell/MainCommands.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <string>

namespace quillane {
namespace {

TEST(MainCommands, NamesAndShortcutsAreUnique) {
    std::map<std::string_view, int> names;
    std::map<std::string_view, int> shortcuts;
    for (const MainCommandEntry& entry : MainCommandTable()) {
        // Separators are not commands to look up, so their names and shortcuts are exempt from the
        // uniqueness rule.
        if (entry.command == MainCommand::Separator)
            continue;
        // A new map key starts at 0, so the first sighting counts to 1 and a duplicate gives 2,
        // failing with the name in the output.
        EXPECT_EQ(++names[entry.name], 1) << entry.name;
        // Many commands may lack a shortcut; counting the empty text would report them as
        // duplicates of each other.
        if (!entry.shortcut.empty()) {
            EXPECT_EQ(++shortcuts[entry.shortcut], 1) << entry.shortcut;
        }
    }
}

TEST(MainCommands, EveryEntryBelongsToAMenuOrABand) {
    const auto menus = MainMenuCaptions();
    for (const MainCommandEntry& entry : MainCommandTable()) {
        SCOPED_TRACE(std::string(entry.name));
        // An entry without a menu can only be reached from a tool band, so it needs one, and a
        // hint with it.
        if (entry.menu.empty()) {
            EXPECT_NE(entry.band, ToolBand::None);
            EXPECT_FALSE(entry.hint.empty());
        } else {
            // The menu text has to equal one of the captions exactly, otherwise the entry would
            // name a menu that is not in the list.
            EXPECT_NE(std::find(menus.begin(), menus.end(), entry.menu), menus.end());
        }
        // This holds in both directions: entries on a band have a hint, and entries that appear
        // only in a menu have none.
        EXPECT_EQ(entry.hint.empty(), entry.band == ToolBand::None);
    }
}

struct ShortcutCase {
    std::string_view name;
    std::string_view caption;
    std::string_view shortcut;
};

TEST(MainCommands, ShortcutsOfTheMenus) {
    const std::vector<ShortcutCase> cases = {
        {"mSave", "&Save", "Ctrl+S"},
        {"mFind", "&Find", "Ctrl+F"},
        {"mSearchAgain", "&Search Again", "F3"},
        {"mReplace", "&Replace", "Ctrl+R"},
        {"mFindInFiles", "Find &in files", "Shift+F3"},
        {"mZoom1", "Zoom x &1", "Ctrl+1"},
        {"mZoom2", "Zoom x &2", "Ctrl+2"},
        {"mZoom3", "Zoom x &3", "Ctrl+3"},
        {"mPalmDebugger", "Call Palm-&Debugger", "Ctrl+F12"},
        {"mGenerate", "&Generate Resources", "F4"},
        {"mCompileResources", "Compile &Resources", "F5"},
        {"mCompileUnits", "Compile &Units", "F6"},
        {"mLink", "&Link Program", "F7"},
        {"mBuild", "&Built Pilot Application", "F8"},
        {"mMake", "&Make Pilot Application", "F9"},
        {"mEnvironmentOptions", "&Environment Options", "F11"},
        {"mPilotFonts", "Pilot &Fonts", "F12"},
        {"mDocumentation", "&Documentation", "Ctrl+F1"},
    };
    for (const ShortcutCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const MainCommandEntry* entry = FindMainCommand(c.name);
        // The lookup returns a pointer that is null for an unknown name, so the test must stop
        // here before the entry is dereferenced.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->caption, c.caption);
        EXPECT_EQ(entry->shortcut, c.shortcut);
    }
}

TEST(MainCommands, ArgumentsOfResourceBuildAndControlCommands) {
    struct ArgumentCase {
        std::string_view name;
        MainCommand command;
        int argument;
    };
    // The meaning of the argument depends on the command: NewResource and NewControl take a kind
    // number, while BuildProject takes -1, 0 or 5 in these rows. The resource numbers jump from 5
    // to 8, so they cannot be derived from the position in the list.
    const std::vector<ArgumentCase> cases = {
        {"mNewForm", MainCommand::NewResource, 0},
        {"mNewMenu", MainCommand::NewResource, 1},
        {"mNewString", MainCommand::NewResource, 2},
        {"mNewAlert", MainCommand::NewResource, 3},
        {"mNewBitmap", MainCommand::NewResource, 4},
        {"mNewUnit", MainCommand::NewResource, 5},
        {"mNewCategory", MainCommand::NewResource, 8},
        {"mNewFont", MainCommand::NewResource, 9},
        {"mNewStringTable", MainCommand::NewResource, 10},
        {"mNewHex", MainCommand::NewResource, 11},
        {"mNewData", MainCommand::NewResource, 12},
        {"mNewInteger", MainCommand::NewResource, 13},
        {"mBuildExtern", MainCommand::BuildProject, -1},
        {"mGenerate", MainCommand::BuildProject, 0},
        {"mMake", MainCommand::BuildProject, 5},
        {"fbButton", MainCommand::NewControl, 1},
        {"sbScrollBar", MainCommand::NewControl, 14},
    };
    for (const ArgumentCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const MainCommandEntry* entry = FindMainCommand(c.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->command, c.command);
        EXPECT_EQ(entry->argument, c.argument);
    }
}

TEST(MainCommands, ControlsBandHoldsTheFourteenControlKindsInOrder) {
    std::vector<int> kinds;
    for (const MainCommandEntry& entry : MainCommandTable())
        if (entry.band == ToolBand::Controls) {
            EXPECT_EQ(entry.command, MainCommand::NewControl);
            EXPECT_EQ(entry.rule, CommandRule::FormDesigner);
            kinds.push_back(entry.argument);
        }
    // The expected list is 1, 2, up to 14. Comparing whole vectors catches a missing, repeated or
    // reordered control in one step.
    std::vector<int> expected(14);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(kinds, expected);
}

struct RuleCase {
    std::string_view name;
    MainCommandState state;
    bool allowed;
};

TEST(MainCommands, EnablingRules) {
    // Each state names only the members that matter; the others keep their defaults, so one flag
    // can be judged at a time.
    const MainCommandState none;
    const MainCommandState project{.projectOpen = true};
    const MainCommandState form{.projectOpen = true, .formDesignerOpen = true};
    const MainCommandState menu{.projectOpen = true, .menuDesignerOpen = true};
    const MainCommandState building{.projectOpen = true, .pipeRunning = true};
    // The two enabled sets hold individual commands. Listing SaveFile here enables mSave but
    // leaves mSaveAs disabled.
    const MainCommandState editorCanSave{.editorEnabled = {MainCommand::SaveFile}};
    const MainCommandState editorCanUndo{.editorEnabled = {MainCommand::Undo}};
    // Redo is listed for the designer alone, which shows that mRedo can be enabled without the
    // editor. mUndo stays disabled because it is missing from the set, even though the designer is
    // open.
    const MainCommandState designerCanRedo{.formDesignerOpen = true,
                                           .designerEnabled = {MainCommand::Redo}};
    // Rows come in contrasting pairs. For example, fbButton is refused with just a project and
    // with the menu designer open, and allowed once the form designer is open, so neither weaker
    // condition is enough.
    const std::vector<RuleCase> cases = {
        {"mSaveProject", none, false},
        {"mSaveProject", project, true},
        {"mCloseProject", none, false},
        {"mNewForm", none, false},
        {"mNewUnit", project, true},
        {"mClean", none, false},
        {"mOpenProject", none, true},
        {"mCreateFromTemplate", none, true},
        {"mGenerate", none, true},
        {"fbButton", project, false},
        {"fbButton", menu, false},
        {"fbButton", form, true},
        {"mDeleteControl", form, true},
        {"mNewMenuItem", form, false},
        {"mNewMenuItem", menu, true},
        {"bStop", project, false},
        {"bStop", building, true},
        {"mSave", project, false},
        {"mSave", editorCanSave, true},
        {"mSaveAs", editorCanSave, false},
        {"mUndo", form, false},
        {"mUndo", editorCanUndo, true},
        {"mRedo", editorCanUndo, false},
        {"mRedo", designerCanRedo, true},
        {"mUndo", designerCanRedo, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const MainCommandEntry* entry = FindMainCommand(c.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(IsCommandAllowed(*entry, c.state), c.allowed);
    }
}

} // namespace
} // namespace quillane
