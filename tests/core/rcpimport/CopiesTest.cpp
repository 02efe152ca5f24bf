/*
 * Imports Copies.rcp, a script with parts the project tree has no place for, and checks what
 * becomes of them. BuildImportedProject fills the project and returns a report and the text of
 * UserDefined.rcp, so the tests compare the listed copies, the copied text and the tree, which
 * must not hold the same parts again. The expected line numbers and wording are tied to the
 * fixture, so an edit to Copies.rcp can shift them.
 */
#include "ImportSupport.h"
#include "core/project/Sections.h"
#include "core/rcpimport/ProjectBuilder.h"

namespace quillane::test {
namespace {

using CopiesTest = ImportTest;

struct ExpectedCopy {
    // Lines count from 1 with both ends included: 4 to 7 covers the four lines from TRANSLATION to
    // END.
    int firstLine;
    int lastLine;
    std::string what;
};

TEST_F(CopiesTest, WhatTheProjectCannotHoldGoesToUserDefinedInOrder) {
    ParsedScript script = ParseFiles(FixturePath("Copies.rcp"));
    Project project;
    project.name = "Copies";
    project.directory = "/nowhere";
    project.path = "/nowhere/Copies.ppp";
    const ImportedProject imported = BuildImportedProject(project, script, 1001);

    const std::vector<ExpectedCopy> expected = {
        {4, 7, "TRANSLATION \"FRENCH\""},
        {11, 15, "FORM ID SliderForm"},
        {17, 18, "WIDGETRESOURCE ID 3200"},
        {20, 24, "BYTELIST ID 3300"},
        {27, 27, "lines not compiled under #ifndef HAS_SLIDER"},
        {30, 30, "STRING ID 3102"}};
    // A count mismatch must stop the test here, since the loop indexes both lists with i.
    ASSERT_EQ(imported.report.copied.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CopiedPart& part = imported.report.copied[i];
        EXPECT_EQ(part.file, FixturePath("Copies.rcp"));
        EXPECT_EQ(part.firstLine, expected[i].firstLine) << part.what;
        EXPECT_EQ(part.lastLine, expected[i].lastLine) << part.what;
        EXPECT_EQ(part.what, expected[i].what);
        EXPECT_FALSE(part.reason.empty());
    }

    // The symbol of the copied form stays defined; the copies keep their text and order.
    const std::string rcp = imported.userDefinedRcp;
    const std::vector<std::string> pieces = {
        "#define HAS_SLIDER\r\n#define SliderForm 3000\r\n",
        "TRANSLATION \"FRENCH\"\r\nBEGIN\r\n    \"Hello\" = \"Bonjour\"\r\nEND\r\n",
        "    SLIDER ID 3002 AT (10 30 100 15) VALUE 5\r\nEND\r\n",
        "WIDGETRESOURCE ID 3200 \"not PilRC at all\"\r\n    WITH A SECOND LINE\r\n",
        "BYTELIST ID 3300\r\nBEGIN\r\n    23\r\n    3\r\nEND\r\n",
        "#ifndef HAS_SLIDER\r\nSTRING ID 3101 \"no slider\"\r\n#endif\r\n",
        "STRING ID 3102 LOCALE \"frFR\" \"Bonjour\"\r\n"};
    std::size_t at = 0;
    for (const std::string& piece : pieces) {
        // Searching on from the end of the last match makes the order count: a piece that stands
        // too early is not found.
        const std::size_t found = rcp.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << "\nin\n" << rcp;
        at = found + piece.size();
    }
    // What the project holds is not copied.
    EXPECT_EQ(rcp.find("3100"), std::string::npos);
    EXPECT_EQ(rcp.find("INTEGER"), std::string::npos);
    EXPECT_EQ(project.tree.section(SectionStrings).childCount(), 1u);
    EXPECT_EQ(project.tree.section(SectionInteger).childCount(), 1u);
    // One SLIDER sends the whole form to the copies, so no part of it may enter the tree.
    EXPECT_EQ(project.tree.section(SectionForms).childCount(), 0u);
}

TEST_F(CopiesTest, TheReportListsEachCopyWithItsLines) {
    ParsedScript script = ParseFiles(FixturePath("Copies.rcp"));
    Project project;
    project.name = "Copies";
    project.directory = "/nowhere";
    const ImportedProject imported = BuildImportedProject(project, script, 1001);
    const std::vector<std::string> lines = ImportReportLines(imported.report);
    // One heading and six copies, so copy i stands at lines[i + 1], and the form, the second copy,
    // at lines[2].
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Copied to UserDefined.rcp as written:");
    EXPECT_EQ(lines[2].rfind("  " + FixturePath("Copies.rcp") + ":11-15: FORM ID SliderForm (", 0),
              0u)
        << lines[2];
    EXPECT_NE(lines[2].find("(the form holds \"SLIDER\", which the project has no control for)"),
              std::string::npos)
        << lines[2];
}

} // namespace
} // namespace quillane::test
