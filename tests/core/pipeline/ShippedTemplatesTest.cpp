/*
 * Imports shipped templates into a new project, builds it and compares the generated script with
 * the statements each template should give. A test first imports, then calls build, which returns
 * the lines of Demo.rcp; Block picks a section of them and statementOf one statement. The check
 * for names defined twice reads Demo.h from the disk, so it has to come after the build that
 * writes it.
 */
#include "RealProjectBuild.h"
#include "core/project/ResourceImport.h"
#include "core/rcpgen/GeneratedLines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The templates to import are in Template; the folder templates, which startNewProject hands to
// NewProject, is a different name.
const fs::path Shipped = fs::path(QUILLANE_DATA_DIR) / "Template";

// A new project, saved and opened again, into which the shipped templates are imported with
// the default ImportID on, then built with the real generator and the stand-in PilRC, which
// refuses a name it finds no define for.
class ShippedTemplatesTest : public test::RealProjectBuild {
protected:
    void SetUp() override { startNewProject(); }
    const ProjectNode& import(const std::string& name) {
        // The problem's text is streamed only when the expectation fails, so it is not read from
        // an empty optional.
        const ImportResult result = ImportResource(project, (Shipped / name).string(), true);
        EXPECT_EQ(result.problem, std::nullopt) << name << ": " << result.problem->text;
        return *result.resource;
    }
    // Builds and gives the script's lines.
    Lines build() {
        builder.buildProject(BuildAll);
        // A failed build does not end the test here: the tools' output is printed and the script
        // is still read.
        EXPECT_TRUE(builder.succeeded()) << ::testing::PrintToString(output.lines());
        return test::CrLfLines(dir.read("Demo.rcp"));
    }
    // Fails for a name the header defines twice.
    void expectNamesDefinedOnce() {
        // A multiset keeps repeated names, which a set would silently merge, so the count below
        // can exceed 1.
        std::multiset<std::string> names;
        // The name starts after the eight characters of "#define " and ends before the next blank:
        // in "#define AboutForm 1000" that blank is at 17, so 17 - 8 = 9 characters are taken.
        for (const std::string& line : test::CrLfLines(dir.read("Demo.h")))
            if (line.rfind("#define ", 0) == 0)
                names.insert(line.substr(8, line.find(' ', 8) - 8));
        for (const std::string& name : names)
            EXPECT_EQ(names.count(name), 1u) << name;
    }
    // The statement that begins with `first`, up to the empty line after it.
    static Lines statementOf(const Lines& block, const std::string& first) {
        // The first line must match in full. If it is missing, both ends of the range meet and the
        // result is empty; without an empty line after it, the statement runs to the end of the
        // block.
        auto start = std::find(block.begin(), block.end(), first);
        return Lines(start, std::find(start, block.end(), ""));
    }
};

TEST_F(ShippedTemplatesTest, EveryShippedTemplateIsThere) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Shipped))
        names.insert(entry.path().filename().string());
    // Equality of the sets fails for an extra file as well as for a missing one, and the order in
    // which the directory is listed does not matter.
    EXPECT_EQ(names, (std::set<std::string>{"AboutForm.qlf", "DeleteAlert.qla", "EditMenu.qlm",
                                            "OKCancelForm.qlf", "PrefsForm.qlf"}));
}

TEST_F(ShippedTemplatesTest, TheAboutFormIsWrittenWithItsDefaultButton) {
    import("AboutForm.qlf");
    // The whole statement is compared, so an added, lost or moved line fails. The \\015 in the
    // note label is a backslash and three digits in the script, the octal escape for a carriage
    // return.
    EXPECT_EQ(
        statementOf(test::Block(build(), "Forms"), "FORM ID AboutForm AT (2 2 156 156)"),
        (Lines{
            "FORM ID AboutForm AT (2 2 156 156)",
            "BOLDFRAME",
            "MODAL",
            "SAVEBEHIND",
            "USABLE",
            "DEFAULTBTNID AboutOKButton",
            "BEGIN",
            "    TITLE \"About\"",
            "    BUTTON \"OK\" ID AboutOKButton AT (6 138 36 12) USABLE LEFTANCHOR FRAME FONT 0",
            "    LABEL \"My Application\" ID AboutNameLabel AT (8 20) USABLE FONT 2",
            "    LABEL \"Version 1.0\" ID AboutVersionLabel AT (8 38) USABLE FONT 0",
            "    LABEL \"Made with Quillane\\015for Palm OS.\" ID AboutNoteLabel AT (8 58) "
            "USABLE FONT 0",
            "END",
        }));
    expectNamesDefinedOnce();
}

TEST_F(ShippedTemplatesTest, ThePreferencesFormKeepsItsPopupListAndDefaultButton) {
    import("PrefsForm.qlf");
    const Lines form =
        statementOf(test::Block(build(), "Forms"), "FORM ID PrefsForm AT (2 50 156 108)");
    // These lines may stand anywhere in the form, but each must match exactly, including the blank
    // after CHECKED.
    for (const char* line :
         {"DEFAULTBTNID PrefsCancelButton",
          "    CHECKBOX \"Play sounds\" ID PrefsSoundCheckbox AT (6 16 100 12) USABLE "
          "RIGHTANCHOR FONT 0 CHECKED ",
          "    POPUPLIST ID PrefsSortTrigger PrefsSortList",
          "    PUSHBUTTON \"Small\" ID PrefsSmallPush AT (54 52 36 12) USABLE LEFTANCHOR FONT 0 "
          "GROUP 1"})
        EXPECT_NE(std::find(form.begin(), form.end(), line), form.end()) << line;
    expectNamesDefinedOnce();
}

TEST_F(ShippedTemplatesTest, TheOkCancelDialogDefaultsToCancel) {
    import("OKCancelForm.qlf");
    const Lines form =
        statementOf(test::Block(build(), "Forms"), "FORM ID OKCancelForm AT (2 86 156 72)");
    EXPECT_NE(std::find(form.begin(), form.end(), "DEFAULTBTNID OKCancelCancelButton"), form.end());
    EXPECT_EQ(form.back(), "END");
    expectNamesDefinedOnce();
}

TEST_F(ShippedTemplatesTest, TheEditMenuHasThePalmShortcuts) {
    import("EditMenu.qlm");
    EXPECT_EQ(statementOf(test::Block(build(), "Menus"), "MENU ID EditMenu"),
              (Lines{
                  "MENU ID EditMenu",
                  "    BEGIN",
                  "    PULLDOWN \"Edit\"",
                  "        BEGIN",
                  "        MENUITEM \"Undo\" ID EditUndo \"U\"",
                  "        MENUITEM \"Cut\" ID EditCut \"X\"",
                  "        MENUITEM \"Copy\" ID EditCopy \"C\"",
                  "        MENUITEM \"Paste\" ID EditPaste \"P\"",
                  "        MENUITEM \"Select All\" ID EditSelectAll \"S\"",
                  "        MENUITEM SEPARATOR",
                  "        MENUITEM \"Keyboard\" ID EditKeyboard \"K\"",
                  "        MENUITEM \"Graffiti Help\" ID EditGraffitiHelp \"G\"",
                  "        END",
                  "    END",
              }));
    expectNamesDefinedOnce();
}

TEST_F(ShippedTemplatesTest, TheDeleteAlertConfirmsWithCancelAsDefault) {
    import("DeleteAlert.qla");
    const Lines alerts = test::Block(build(), "Alerts");
    // DEFAULTBUTTON counts from 0, so 1 is Cancel, the second of the two buttons. The message is
    // split after its \n escape, and the backslash at the end of that line continues it on the
    // next.
    EXPECT_EQ(statementOf(alerts, "ALERT ID DeleteAlert"),
              (Lines{
                  "ALERT ID DeleteAlert",
                  "    DEFAULTBUTTON 1",
                  "    CONFIRMATION",
                  "    BEGIN",
                  "        TITLE \"Delete Record\"",
                  "        MESSAGE \"Delete this record?\\n\" \\",
                  "                \"It cannot be undone.\"",
                  "        BUTTONS \"Delete\" \"Cancel\" ",
                  "    END",
              }));
    expectNamesDefinedOnce();
}

// Each template twice in one project: the second copies get names of their own, so the
// header still defines every name once and PilRC finds each.
TEST_F(ShippedTemplatesTest, AllTemplatesTwiceStillBuild) {
    for (int round = 0; round < 2; ++round)
        for (const char* name : {"AboutForm.qlf", "PrefsForm.qlf", "OKCancelForm.qlf",
                                 "EditMenu.qlm", "DeleteAlert.qla"})
            import(name);
    // The new project's own form is child 0 and the first round adds three forms as 1 to 3, so the
    // second AboutForm is child 4 and its name gets the suffix.
    EXPECT_EQ(project.tree.section(SectionForms).child(4).text(), "AboutForm_2");
    // The lines are not needed here; build itself checks that the build succeeded, and it writes
    // the header read next.
    build();
    expectNamesDefinedOnce();
}

} // namespace
} // namespace quillane
