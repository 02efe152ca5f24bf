/*
 * Checks which help page is opened for the word at the caret. The fixture makes a help folder with
 * one keyword page and a contents page, and the recording desktop notes what would be opened
 * instead of opening it. A missing help location has to give a message and open nothing.
 */
#include "ui/editor/KeywordHelp.h"

#include "core/shell/Messages.h"
#include "support/RecordingDesktop.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/editor/TEditor.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

class KeywordHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(dir / "api");
        test::WriteFile(dir / "api/FrmAlert.html", "help");
        test::WriteFile(dir / "api/index.html", "contents");
        // The word "FrmAlert" takes columns 2 to 9 and "MainForm" columns 11 to 18; the cases
        // below pick their columns by this.
        editor.model().SetText("  FrmAlert(MainForm);\n");
    }

    std::string folder() const { return (dir / "api").string(); }

    test::TempDir dir;
    TEditor editor;
    test::RecordingDesktop desktop;
    // Not handed to the calls under test; messages reach it while it exists.
    test::RecordingReporter reporter;
};

TEST_F(KeywordHelpTest, TheWordAtTheCaretOpensItsPageElseTheContents) {
    struct Case {
        int column;
        bool page;
        std::string opened;
    };
    const Case cases[] = {
        {4, true, "document:" + folder() + "/FrmAlert.html"},
        {2, true, "document:" + folder() + "/FrmAlert.html"},
        {0, true, "document:" + folder() + "/index.html"},  // on the indentation
        {13, true, "document:" + folder() + "/index.html"}, // a word without a page
        {4, false, "document:" + folder() + "/index.html"}, // no page open
    };
    for (const Case& c : cases) {
        // Cleared so that the comparison below proves exactly one document opened for this case.
        desktop.calls.clear();
        editor.model().MoveCaret(0, c.column);
        ShowKeywordHelpAtCaret(desktop, folder(), c.page ? &editor : nullptr);
        EXPECT_EQ(desktop.calls, std::vector<std::string>{c.opened}) << c.column;
    }
    EXPECT_TRUE(reporter.silent());
}

TEST_F(KeywordHelpTest, WithoutALocationAMessageSaysWhereToSetIt) {
    editor.model().MoveCaret(0, 4);
    ShowKeywordHelpAtCaret(desktop, "", &editor);
    // A location of blanks counts as none, and the message comes even with no editor open.
    ShowKeywordHelpAtCaret(desktop, " ", nullptr);
    EXPECT_TRUE(desktop.calls.empty());
    EXPECT_EQ(reporter.kinds(), (std::vector<int>{MessageInformation, MessageInformation}));
    ASSERT_FALSE(reporter.messages.empty());
    EXPECT_NE(reporter.messages[0].text.find("Tools > Environment Options"), std::string::npos);
}

} // namespace
} // namespace quillane::ui
