/*
 * Edits one alert through the property inspector in two designer sessions and compares the
 * generated script after each. Values travel from the inspector to the designer, from there into
 * the project node, and the generator reads them back from the project. The second session changes
 * only some of the properties, so its script also shows that the values of the first one were
 * kept.
 */
#include "core/designer/PainterTestSupport.h"
#include "core/rcpgen/GeneratedLines.h"
#include "core/resedit/AlertDesigner.h"
#include "core/resedit/AlertTestSupport.h"

namespace quillane::test {
namespace {

// The script of an alert edited in its designer is what the generator writes for an alert
// stored that way by hand.
class AlertEditScriptTest : public painter_test::PainterTest {
protected:
    // The option is set on the sheet before a designer gets the inspector. Both sessions share
    // this inspector and so work under the same option.
    AlertEditScriptTest() {
        OptionsSettings options;
        options.resourceId = false;
        inspector.sheet.setOptions(options);
    }

    // Generates the whole project anew on each call, so the result is a snapshot that later edits
    // do not change.
    Lines alerts() { return Block(Generate(test).script, "Alerts"); }

    // Must stay ahead of inspector, which is constructed from test.project; members are built in
    // the order of their declaration.
    TestProject test;
    RecordingReporter messages;
    SheetInspector inspector{test.project};
    RecordingPictureHost host;
};

TEST_F(AlertEditScriptTest, EditsReachTheScriptAsTheGeneratorWritesThem) {
    // Gives the help ID a string to refer to; the name typed below is the one that appears after
    // HELPID.
    test.addString("HelpText", "1200", {"Help"});
    ProjectNode& alert = test.addAlert({});
    // Taken before the designer exists, so that the comparison after open() can show that viewing
    // alone leaves the script as it was.
    const Lines untouched = alerts();
    {
        AlertDesigner designer(test.project, alert, host);
        designer.setInspector(&inspector);
        designer.setDisplay(painter_test::TestDisplay());
        designer.open();
        EXPECT_EQ(alerts(), untouched) << "opening writes nothing";
        // The title is typed with plain quotes, and the generator escapes them. The two empty
        // values differ in the script: without message text there is no MESSAGE line, while an
        // empty button list still gives BUTTONS "".
        for (const auto& [caption, typed] :
             std::vector<std::pair<std::string, std::string>>{{"Help ID", "HelpText"},
                                                              {"Message Type", "Error"},
                                                              {"Title", "Oops \"x\""},
                                                              {"Message Text", ""},
                                                              {"Buttons", ""},
                                                              {"Default Button ID", "1"}})
            EXPECT_EQ(inspector.type(caption, typed), CommitResult::Stored) << caption;
        designer.close();
    }
    // The designer is gone by now, so these lines can only come from what it left in the project.
    EXPECT_EQ(alerts(), (Lines{
                            "ALERT ID Alert1003",
                            "    HELPID HelpText",
                            "    DEFAULTBUTTON 1",
                            "    ERROR",
                            "    BEGIN",
                            "        TITLE \"Oops \\\"x\\\"\"",
                            "        BUTTONS \"\"",
                            "    END",
                            "",
                        }));

    {
        // A new designer on the same node. Help ID, title and default button are not typed again
        // and must appear unchanged in the next script.
        AlertDesigner designer(test.project, alert, host);
        designer.setInspector(&inspector);
        designer.open();
        EXPECT_EQ(inspector.type("Message Type", "Confirmation"), CommitResult::Stored);
        // The message is typed as comma text, one item for each line. The doubled quotes stand for
        // single ones, so the items are Save "a"? and Now; the script joins them with \n and
        // carries the second over to a continuation line.
        EXPECT_EQ(inspector.type("Message Text", "\"Save \"\"a\"\"?\",Now"), CommitResult::Stored);
        EXPECT_EQ(inspector.type("Buttons", "Yes,No"), CommitResult::Stored);
        EXPECT_EQ(inspector.type("Object Identifier", "AskSave"), CommitResult::Stored);
    }
    EXPECT_EQ(alerts(), (Lines{
                            "ALERT ID AskSave",
                            "    HELPID HelpText",
                            "    DEFAULTBUTTON 1",
                            "    CONFIRMATION",
                            "    BEGIN",
                            "        TITLE \"Oops \\\"x\\\"\"",
                            "        MESSAGE \"Save \\\"a\\\"?\\n\" \\",
                            std::string(16, ' ') + "\"Now\"",
                            "        BUTTONS \"Yes\" \"No\" ",
                            "    END",
                            "",
                        }));
    // Renaming changes the symbol only; the number 1003 stays, as it was in the default name
    // Alert1003.
    EXPECT_EQ(Block(Generate(test).header, "Alerts"), (Lines{"#define AskSave 1003", ""}));
    EXPECT_TRUE(messages.silent());
}

} // namespace
} // namespace quillane::test
