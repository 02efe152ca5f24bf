/*
 * Checks how a help setting and a word are turned into an action, and how that action is carried
 * out. KeywordHelpFor looks at the setting and the files on disk and returns an address, a
 * document or a message. OpenKeywordHelp passes such a result to the desktop or the message box,
 * and both are recorded here instead of shown. The fixture builds a small help folder that covers
 * the kinds of setting. Percent encoding of addresses has its own table at the end.
 */
#include "core/editor/KeywordHelp.h"

#include "core/shell/Messages.h"
#include "support/RecordingDesktop.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillane {
namespace {

using Kind = KeywordHelpAction::Kind;

// The whole message shown when the setting is blank; it is compared exactly, including the line
// breaks and the tab.
constexpr const char* NotSet =
    "No API help location is set.\n\n\t- Set it in Tools > Environment Options, page API Help.";

// "$" in a case stands for the help folder of the fixture.
class KeywordHelp : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"pages", "bare", "htm"}) {
            std::filesystem::create_directory(dir / folder);
        }
        // FrmAlert exists as .htm and as .html.bak, so a lookup that accepted the beginning of a
        // name would open the wrong file. The folder bare stays empty to show what happens without
        // an index page.
        for (const char* file :
             {"pages/WinDrawChars.html", "pages/FrmAlert.htm", "pages/FrmAlert.html.bak",
              "pages/index.html", "htm/index.htm", "api.html", "api.HTM", "api.chm"}) {
            test::WriteFile(dir / file, "help");
        }
    }

    // Replaces each "$" in a setting, target or message with the path of the temporary folder,
    // which is known only at run time.
    std::string expand(std::string text) const {
        for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
            text.replace(at, 1, dir.path().string());
            // Moves past the inserted path, so a "$" in the path itself is not expanded again,
            // which would keep the loop going.
            at += dir.path().string().size();
        }
        return text;
    }

    test::TempDir dir;
};

TEST_F(KeywordHelp, WhatEachSettingOpensForAWordAndWithoutOne) {
    struct Case {
        const char* setting;
        const char* word;
        Kind kind;
        const char* target;
    };
    // An address takes the encoded word at each %s and is used as it is when it has none. In a
    // folder, word.html or word.htm is looked for, then an index page, then the folder itself is
    // opened. A word of ".." must not lead out of the folder, so it gets the index page. A single
    // HTML file becomes an address with the word after "#" in either case of its extension, while
    // a .chm file is opened without the word.
    const Case cases[] = {
        {"https://example.org/palm/", "FrmAlert", Kind::Url, "https://example.org/palm/"},
        {"https://example.org/find?q=%s&in=%s", "FrmAlert", Kind::Url,
         "https://example.org/find?q=FrmAlert&in=FrmAlert"},
        {"https://example.org/find?q=%s", "", Kind::Url, "https://example.org/find?q="},
        {"https://example.org/find?q=%s", "a b&c", Kind::Url,
         "https://example.org/find?q=a%20b%26c"},
        {"  file:///usr/share/palm/%s.html ", "EvtGetEvent", Kind::Url,
         "file:///usr/share/palm/EvtGetEvent.html"},
        {"$/pages", "WinDrawChars", Kind::Document, "$/pages/WinDrawChars.html"},
        {"$/pages", "FrmAlert", Kind::Document, "$/pages/FrmAlert.htm"},
        {"$/pages", "Unknown", Kind::Document, "$/pages/index.html"},
        {"$/pages", "", Kind::Document, "$/pages/index.html"},
        {"$/pages", "..", Kind::Document, "$/pages/index.html"},
        {"$/htm", "x", Kind::Document, "$/htm/index.htm"},
        {"$/bare", "x", Kind::Document, "$/bare"},
        {"$/pages/%s.html", "WinDrawChars", Kind::Document, "$/pages/WinDrawChars.html"},
        {"$/pages/%s.html", "Unknown", Kind::Document, "$/pages/index.html"},
        {"$/pages/%s.html", "", Kind::Document, "$/pages/index.html"},
        {"$/api.html", "FrmAlert", Kind::Url, "file://$/api.html#FrmAlert"},
        {"$/api.HTM", "FrmAlert", Kind::Url, "file://$/api.HTM#FrmAlert"},
        {"$/api.html", "", Kind::Document, "$/api.html"},
        {"$/api.chm", "FrmAlert", Kind::Document, "$/api.chm"},
    };
    for (const Case& c : cases) {
        const KeywordHelpAction action = KeywordHelpFor(expand(c.setting), c.word);
        // The last member is the kind of message, which stays 0 for an action that opens
        // something.
        EXPECT_EQ(action, (KeywordHelpAction{c.kind, expand(c.target), 0}))
            << c.setting << " / " << c.word;
    }
}

TEST_F(KeywordHelp, NoSettingSaysWhereToSetIt) {
    // A setting of blanks or a tab counts as not set, since the setting is trimmed before use.
    for (const char* setting : {"", "   ", "\t"}) {
        EXPECT_EQ(KeywordHelpFor(setting, "FrmAlert"),
                  (KeywordHelpAction{Kind::Message, NotSet, MessageInformation}))
            << '"' << setting << '"';
    }
}

TEST_F(KeywordHelp, AMissingLocationIsNamed) {
    // The last location runs through a regular file as if it were a folder, which has to count as
    // missing too. The message repeats the location as it was set, with %s left in place.
    for (const char* setting : {"$/missing", "$/missing/%s.html", "$/api.html/x"}) {
        const std::string location = expand(setting);
        const KeywordHelpAction action = KeywordHelpFor(location, "FrmAlert");
        EXPECT_EQ(action.kind, Kind::Message) << setting;
        EXPECT_EQ(action.messageKind, MessageError) << setting;
        EXPECT_EQ(action.target, "Can't find the API help: {" + location +
                                     "}\n\n\t- Set its location in Tools > Environment "
                                     "Options, page API Help.")
            << setting;
    }
}

// The "#" in the folder name has to become %23, or it would start the fragment and cut the path
// short. The slashes stay. The expected text uses the temporary path unencoded, so that path must
// hold no character that needs encoding.
TEST_F(KeywordHelp, APathInAFileAddressIsEncoded) {
    std::filesystem::create_directory(dir / "with space#1");
    test::WriteFile(dir / "with space#1/api.html", "help");
    const KeywordHelpAction action =
        KeywordHelpFor((dir / "with space#1/api.html").string(), "FrmAlert");
    EXPECT_EQ(action.target,
              "file://" + dir.path().string() + "/with%20space%231/api.html#FrmAlert");
}

TEST_F(KeywordHelp, OpeningGoesToTheDesktopOrTheMessageBox) {
    struct Case {
        const char* setting;
        const char* word;
        bool viewerStarts;
        std::vector<std::string> calls;
        std::vector<int> messages;
    };
    // A message takes the place of an opening call when there is nothing to open. In the last case
    // both occur, because the file exists but its viewer does not start.
    const Case cases[] = {
        {"$/pages", "FrmAlert", true, {"document:$/pages/FrmAlert.htm"}, {}},
        {"https://example.org/?q=%s",
         "FrmAlert",
         true,
         {"url:https://example.org/?q=FrmAlert"},
         {}},
        {"", "FrmAlert", true, {}, {MessageInformation}},
        {"$/missing", "FrmAlert", true, {}, {MessageError}},
        {"$/api.chm", "FrmAlert", false, {"document:$/api.chm"}, {MessageError}},
    };
    for (const Case& c : cases) {
        test::RecordingDesktop desktop;
        desktop.succeeds = c.viewerStarts;
        // The reporter is not an argument of OpenKeywordHelp, so it has to exist before the call
        // for the messages to reach it.
        test::RecordingReporter reporter;
        OpenKeywordHelp(desktop, expand(c.setting), c.word);
        std::vector<std::string> expected;
        for (const std::string& call : c.calls) {
            expected.push_back(expand(call));
        }
        EXPECT_EQ(desktop.calls, expected) << c.setting;
        EXPECT_EQ(reporter.kinds(), c.messages) << c.setting;
    }
}

// The file is there, so the text differs from that for a missing location: it says that no program
// shows the file.
TEST_F(KeywordHelp, AViewerThatDoesNotStartIsReported) {
    test::RecordingDesktop desktop;
    desktop.succeeds = false;
    test::RecordingReporter reporter;
    OpenKeywordHelp(desktop, expand("$/api.chm"), "");
    // Ends the test if no message came, since messages[0] is read next.
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, expand("Can't open the API help: {$/api.chm}\n\n\t- No "
                                                "program on this desktop shows it."));
}

TEST(PercentEncode, KeepsUnreservedBytesAndSlashesWhenAsked) {
    struct Case {
        const char* text;
        bool keepSlashes;
        const char* expected;
    };
    // A percent sign is encoded like the other special characters, so "%s" becomes "%25s" and is
    // not taken for an escape. The byte 0xE9 is negative where char is signed, but must still give
    // the two capital digits E9.
    const Case cases[] = {
        {"Frm_Alert-1.~", false, "Frm_Alert-1.~"},
        {"a/b c", false, "a%2Fb%20c"},
        {"a/b c", true, "a/b%20c"},
        {"%s?#&=+", false, "%25s%3F%23%26%3D%2B"},
        {"\xe9", false, "%E9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PercentEncode(c.text, c.keepSlashes), c.expected) << c.text;
    }
}

} // namespace
} // namespace quillane
