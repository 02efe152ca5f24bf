/*
 * Runs the custom font dialog's logic against a project with two fonts on disk. Opening an editor
 * turns a font node into text fields and reports what is wrong with it; commit checks the edited
 * fields, loads the font and writes the node, or refuses with one message and changes nothing. Two
 * kinds of state are watched: the project tree with its change flags, and the table of loaded
 * fonts, which lies outside the project and is shared by the tests. Glyph widths tell which file
 * is loaded under an ID. The remaining tests cover name cleaning and the file dialog request.
 */
#include "core/resedit/CustomFontEditor.h"

#include "core/designer/CustomFontTable.h"
#include "core/designer/FontTestSupport.h"
#include "core/project/FontList.h"
#include "core/project/NewProject.h"
#include "core/project/ProjectLines.h"
#include "core/project/ResourceOperations.h"
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"
#include "core/resedit/CategoryTestSupport.h"
#include "core/resedit/SmallResourceTestSupport.h"
#include "support/RecordingReporter.h"
#include "support/TestNames.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

using test::AddNodeLines;
using test::FontText;

// Two custom fonts, each loaded as the project opened them: Serif (1001, Font ID 128, one
// pixel wide A) and Other (1002, Font ID 129).
class CustomFontEditorTest : public ::testing::Test {
protected:
    // The children of a font node are the resource ID, the font file, the Font ID and a last value
    // of -1. The nodes hold bare file names, which the editor finds through project.directory,
    // while the direct loads here need the full path. The A is one pixel wide in serif.txt and
    // four in wide.txt, so a text width shows which of the two is loaded. The tree text is saved
    // last, when both fonts are in it.
    CustomFontEditorTest() {
        AddSectionNodes(project.tree);
        project.directory = files.path();
        files.write("serif.txt", FontText({{65, {"#"}}}));
        files.write("wide.txt", FontText({{65, {"####"}}}));
        ProjectNode& fonts = project.tree.section(SectionFonts);
        serif = &AddNodeLines(fonts, {"Serif", "\t1001", "\tserif.txt", "\t128", "\t-1"});
        other = &AddNodeLines(fonts, {"Other", "\t1002", "\twide.txt", "\t129", "\t-1"});
        EXPECT_TRUE(LoadCustomFont(128, files.path() + "/serif.txt"));
        EXPECT_TRUE(LoadCustomFont(129, files.path() + "/wide.txt"));
        before = WriteProjectText(project.tree);
    }
    // Loaded fonts outlive the project, and a Font ID in use can't be loaded again. Without this,
    // 128 and 129 would still be taken when the next test sets up its fonts.
    ~CustomFontEditorTest() override { UnloadAllCustomFonts(); }

    // Compares with the text saved in before, so a test that alters the tree itself must save that
    // text again ahead of this call.
    void expectUnchanged() {
        EXPECT_EQ(WriteProjectText(project.tree), before);
        EXPECT_FALSE(project.resourcesChanged);
        EXPECT_FALSE(project.idsChanged);
    }

    // The reporter is not passed to the editor; the tests just read the messages it has collected.
    test::TempDirectory files;
    test::RecordingReporter reporter;
    Project project;
    // Both point into the project's tree, which owns the nodes.
    ProjectNode* serif = nullptr;
    ProjectNode* other = nullptr;
    std::string before;
};

TEST_F(CustomFontEditorTest, OpeningFillsTheFieldsAndChangesNothing) {
    CustomFontEditor editor(project, *serif, true);
    EXPECT_EQ(editor.open(), (CustomFontFields{"1001", "Serif", "128", "serif.txt"}));
    expectUnchanged();
    EXPECT_TRUE(reporter.silent());
}

// Opening either of the two fonts compares all fonts of the section, not just the one being
// edited. The clash gives a single warning, and opening goes on after it.
TEST_F(CustomFontEditorTest, TwoFontsWithOneIdAreReportedOnOpening) {
    other->child(2).setText("130");
    serif->child(2).setText("130");
    CustomFontEditor editor(project, *serif, true);
    editor.open();
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0],
              (test::RecordingReporter::Message{
                  MessageWarning,
                  "{One or more fonts has the same ID}\n\n\t- Every custom font must have "
                  "diferent {Font ID}\n\t- Font ID must be from {128} to {255}.\n\t- If "
                  "Quillane find custom font with exists Font ID font will be overwriten"}));
    EXPECT_FALSE(CheckCustomFontIds(project.tree.section(SectionFonts)));
}

// Two fonts share 300, but that is outside 128 to 255 and so is no clash. Bare has no Font ID
// child at all, and the check has to pass over it without a message.
TEST_F(CustomFontEditorTest, IdsOutsideTheTableAreNotCounted) {
    other->child(2).setText("300");
    serif->child(2).setText("300");
    AddNodeLines(project.tree.section(SectionFonts), {"Bare", "\t1003"});
    EXPECT_TRUE(CheckCustomFontIds(project.tree.section(SectionFonts)));
    EXPECT_TRUE(reporter.silent());
}

// The node has a single child, so the file and the Font ID are missing. The fields show the
// unreadable ID as it stands and blanks for the missing parts, and all three problems arrive in
// one warning.
TEST_F(CustomFontEditorTest, UnreadablePartsAreNamedAndLeftAlone) {
    ProjectNode& bare = AddNodeLines(project.tree.section(SectionFonts), {"Bare", "\tx12"});
    // The added node is part of the starting state here, so the text to compare with is taken
    // again.
    before = WriteProjectText(project.tree);
    CustomFontEditor editor(project, bare, true);
    EXPECT_EQ(editor.open(), (CustomFontFields{"x12", "Bare", "", ""}));
    ASSERT_EQ(reporter.kinds(), std::vector<int>{MessageWarning});
    for (const char* part : {"the ID \"x12\" is not a number", "the font file name is missing",
                             "the Font ID is missing"})
        EXPECT_NE(reporter.messages[0].text.find(part), std::string::npos) << part;
    expectUnchanged();
}

// The fields are trimmed before use, and the name also loses its inner blanks. The font moves from
// 128 to 140 with the wide file: the old ID must be free afterwards, and a width of 4 under 140
// proves that the new file was loaded and not the old one carried over.
TEST_F(CustomFontEditorTest, OkWritesTheNodeAndLoadsTheFontUnderItsNewId) {
    CustomFontEditor editor(project, *serif, true);
    CustomFontFields typed = editor.open();
    typed.name = "  My  Serif ";
    typed.fontId = " 140 ";
    typed.fileName = "wide.txt ";
    ASSERT_TRUE(editor.commit(typed));
    EXPECT_TRUE(reporter.silent());
    EXPECT_EQ(test::NodeLines(*serif),
              (std::vector<std::string>{"MySerif", "\t1001", "\twide.txt", "\t140", "\t-1"}));
    EXPECT_FALSE(IsCustomFontLoaded(128));
    EXPECT_EQ(CustomTextWidth("A", 1, 140), 4);
    // The other font is left as it was.
    EXPECT_EQ(CustomTextWidth("A", 1, 129), 4);
    // The new name is a new define in the header.
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_TRUE(project.idsChanged);
}

// A new font takes the next free ID, so one given by hand in the dialog stays its own.
TEST_F(CustomFontEditorTest, ANewFontDoesNotTakeTheIdJustGiven) {
    project.projectOpen = true;
    // The counter starts below the ID that is about to be typed. Committing 140 has to move it on,
    // so that the new font gets 141 and not 130.
    project.nextFontId = 130;
    CustomFontEditor editor(project, *serif, true);
    CustomFontFields typed = editor.open();
    typed.fontId = "140";
    ASSERT_TRUE(editor.commit(typed));
    const ProjectNode* added = NewResource(project, NewFont);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(CustomFontId(*added), 141);
}

// The idEditable flag goes to the editor's constructor; changed and idsChanged are the project
// flags expected after OK.
struct ChangeCase {
    const char* name;
    std::function<void(CustomFontFields&)> edit;
    bool idEditable;
    bool changed;
    bool idsChanged;
};

class CustomFontFlags : public CustomFontEditorTest,
                        public ::testing::WithParamInterface<ChangeCase> {};

// The flags say what OK changed; OK without a change marks nothing, yet loads the font again.
TEST_P(CustomFontFlags, OkMarksWhatChanged) {
    const ChangeCase& c = GetParam();
    CustomFontEditor editor(project, *serif, c.idEditable);
    CustomFontFields typed = editor.open();
    c.edit(typed);
    ASSERT_TRUE(editor.commit(typed));
    EXPECT_EQ(project.resourcesChanged, c.changed);
    EXPECT_EQ(project.idsChanged, c.idsChanged);
    // Ties the flag to the facts: resourcesChanged is set exactly in the cases where the written
    // project text differs.
    EXPECT_EQ(WriteProjectText(project.tree) != before, c.changed);
    // The Font ID is read from the node because a case may have changed it. An unreadable text
    // gives -1, which is outside the table and fails the check.
    EXPECT_TRUE(IsCustomFontLoaded(TextToIntDef(serif->child(2).text(), -1)));
}

// A new Font ID or file marks the resources alone; a new resource ID also marks the IDs. With the
// IDs locked, a typed 1500 is ignored without a refusal, and an emptied name is ignored in the
// same way.
INSTANTIATE_TEST_SUITE_P(
    Fields, CustomFontFlags,
    ::testing::Values(
        ChangeCase{"Nothing", [](CustomFontFields&) {}, true, false, false},
        ChangeCase{"BlanksAroundTheSameValues",
                   [](CustomFontFields& f) {
                       // Values are compared after trimming, so these blanks are no change.
                       f.id = " 1001";
                       f.fontId = "128 ";
                       f.name = " Serif";
                   },
                   true, false, false},
        ChangeCase{"FontFile", [](CustomFontFields& f) { f.fileName = "wide.txt"; }, true, true,
                   false},
        ChangeCase{"FontId", [](CustomFontFields& f) { f.fontId = "200"; }, true, true, false},
        ChangeCase{"ResourceId", [](CustomFontFields& f) { f.id = "1500"; }, true, true, true},
        ChangeCase{"ResourceIdWhileIdsAreLocked", [](CustomFontFields& f) { f.id = "1500"; }, false,
                   false, false},
        ChangeCase{"EmptyNameKeepsTheOld", [](CustomFontFields& f) { f.name = "   "; }, true, false,
                   false}),
    test::CaseName);

// Each case spoils the fields in one way; kind and message are the single report that must follow.
struct RefusalCase {
    const char* name;
    std::function<void(CustomFontFields&)> edit;
    int kind;
    std::string message;
};

class CustomFontRefusals : public CustomFontEditorTest,
                           public ::testing::WithParamInterface<RefusalCase> {};

// A refused OK says why, keeps the tree as it was and the project's fonts as they were:
// the font of the opened ID stays loaded, so the designers go on drawing with it.
TEST_P(CustomFontRefusals, RefusedOkChangesNothing) {
    const RefusalCase& c = GetParam();
    CustomFontEditor editor(project, *serif, true);
    CustomFontFields typed = editor.open();
    c.edit(typed);
    EXPECT_FALSE(editor.commit(typed));
    // Comparing the whole list also proves that the refusal gives one message and not several.
    EXPECT_EQ(reporter.messages,
              (std::vector<test::RecordingReporter::Message>{{c.kind, c.message}}));
    expectUnchanged();
    // The opened font must still have its own width. That matters most when loading fails late, as
    // with a missing file: the old font has to be kept or put back before commit returns.
    EXPECT_EQ(CustomTextWidth("A", 1, 128), 1);
    EXPECT_EQ(CustomTextWidth("A", 1, 129), 4);
}

// Checks on the numbers come as errors, and a failed load comes as a warning. An ID of 129 is
// within the range but belongs to Other, so it passes the range check and is refused at loading.
// The message names the file as typed, without its directory, and NoFile shows empty braces
// because the blank is trimmed off.
INSTANTIATE_TEST_SUITE_P(
    Fields, CustomFontRefusals,
    ::testing::Values(
        RefusalCase{"FontIdAboveTheRange", [](CustomFontFields& f) { f.fontId = "300"; },
                    MessageError, "Font ID must be from {128} to {255}."},
        RefusalCase{"FontIdOfABuiltInFont", [](CustomFontFields& f) { f.fontId = "7"; },
                    MessageError, "Font ID must be from {128} to {255}."},
        RefusalCase{"FontIdNotANumber", [](CustomFontFields& f) { f.fontId = "12a"; }, MessageError,
                    "'12a' is not a valid integer value"},
        RefusalCase{"ResourceIdNotANumber", [](CustomFontFields& f) { f.id = "ten"; }, MessageError,
                    "'ten' is not a valid integer value"},
        RefusalCase{"FontIdOfAnotherLoadedFont", [](CustomFontFields& f) { f.fontId = "129"; },
                    MessageWarning,
                    "Error Opening font: {serif.txt} with ID: {129}\nPosible errors:\n\t- Font "
                    "file does not exist.\n\t- Fint ID alredy used."},
        RefusalCase{"MissingFile",
                    [](CustomFontFields& f) {
                        // Font ID 150 is free and in range, which leaves the missing file as the
                        // reason for the refusal.
                        f.fileName = "gone.txt";
                        f.fontId = "150";
                    },
                    MessageWarning,
                    "Error Opening font: {gone.txt} with ID: {150}\nPosible errors:\n\t- Font "
                    "file does not exist.\n\t- Fint ID alredy used."},
        RefusalCase{"NoFile", [](CustomFontFields& f) { f.fileName = " "; }, MessageWarning,
                    "Error Opening font: {} with ID: {128}\nPosible errors:\n\t- Font file "
                    "does not exist.\n\t- Fint ID alredy used."}),
    test::CaseName);

// After a refusal the dialog stays open, and a corrected OK goes through.
TEST_F(CustomFontEditorTest, CorrectedOkAfterARefusal) {
    // One editor serves both attempts. After the refused 300 it must still know that 128 is the ID
    // to release, and 255 shows that the upper end of the range is included.
    CustomFontEditor editor(project, *serif, true);
    CustomFontFields typed = editor.open();
    typed.fontId = "300";
    EXPECT_FALSE(editor.commit(typed));
    typed.fontId = "255";
    EXPECT_TRUE(editor.commit(typed));
    EXPECT_FALSE(IsCustomFontLoaded(128));
    EXPECT_EQ(CustomTextWidth("A", 1, 255), 1);
    EXPECT_EQ(serif->child(2).text(), "255");
}

struct NameCase {
    const char* name;
    std::string typed;
    std::string kept;
};

class CleanFontNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(CleanFontNames, TrimmedWithoutBlanks) {
    EXPECT_EQ(CleanFontName(GetParam().typed), GetParam().kept);
}

// In the last case the text is cut to 128 characters before the blanks go. The 120 letters, four
// blanks and b make 125, and ten more blanks put c at position 136, beyond the cut. Removing the
// blanks first would leave 122 characters and wrongly keep the c.
INSTANTIATE_TEST_SUITE_P(
    Names, CleanFontNames,
    ::testing::Values(NameCase{"InnerAndOuterBlanks", "  My  Font 1 ", "MyFont1"},
                      NameCase{"OnlyBlanks", "   ", ""},
                      NameCase{"OnlyTheFirst128Count",
                               std::string(120, 'a') + "    b" + std::string(10, ' ') + "c",
                               std::string(120, 'a') + "b"}),
    test::CaseName);

// No font.txt is written to the directory, so the request has to be built from the name and the
// directory alone. The filter alternates labels and patterns, separated by bars.
TEST(FontFileRequest, OffersGlyphorAndTextFilesWhereTheFileIs) {
    test::TempDirectory files;
    const FileDialogRequest request = FontFileRequest("font.txt", files.path());
    EXPECT_EQ(request.filter, "Glyphor File (*.pfn)|*.pfn|Text File|*.txt|All Files|*.*");
    EXPECT_EQ(request.startDirectory, files.path());
    EXPECT_EQ(request.fileName, "font.txt");
}

} // namespace
} // namespace quillane
