/*
 * Runs whole projects through opening, repair, conversion, saving, saving under another name and
 * closing, on real files in a temporary directory. The fixture's session ties together the
 * project, settings, fonts, recent list and a recording host, and the tests read these afterwards
 * along with the files on disk. Opening works on the text first, which may rewrite the file and
 * keep a copy, and then on the tree, whose changes reach the disk with the next save. A step that
 * fails or is cancelled must leave both the open project and the files as they were.
 */
#include "core/project/ProjectFile.h"

#include "OldProjectText.h"
#include "ProjectFixtures.h"
#include "core/project/ControlRecord.h"
#include "core/project/FontList.h"
#include "core/project/NewControl.h"
#include "core/project/ProjectLines.h"
#include "core/project/ProjectSideFiles.h"
#include "core/project/RepairPass.h"
#include "core/project/ResourceOperations.h"
#include "core/project/TextHelpers.h"
#include "support/Fifo.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <climits>
#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// The session, project, host, settings, fonts and recent list used below come from ScratchSession;
// the directory and the reporter are added here. One session serves a whole test, so a project
// opened earlier is still open when the next one is tried.
class ProjectFileTest : public ::testing::Test, protected test::ScratchSession {
protected:
    std::string file(const std::string& name) const { return (dir / name).string(); }

    // A current project file named `name`.ppp in the test directory.
    std::string writeProject(const std::string& name, int autoId = 1001) {
        // A scratch project is used so that writing a file does not disturb the one open in the
        // session. The starter tree takes three IDs, 1001 to 1003 by default; the next one, 1004,
        // must be put into the Program node's first child by hand, because writing the text does
        // not do it.
        Project scratch;
        test::BuildStarterTree(scratch, name, autoId);
        scratch.tree.program().child(0).setText(std::to_string(scratch.nextAutoId));
        WriteFile(file(name + ".ppp"), WriteProjectText(scratch.tree));
        return file(name + ".ppp");
    }
    // Counts directories as well as files but does not look inside them. Comparing the count
    // before and after a step shows whether something was left behind.
    std::size_t filesInDir() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}));
    }
    // Files beside the project other than the side files opening writes (the ".def" and the
    // user-defined files): temporary files and copies left behind.
    std::size_t filesBesideSideFiles() const {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".def" && !name.starts_with("UserDefined."))
                ++count;
        }
        return count;
    }
    bool open(const std::string& path) { return OpenProject(session, path); }

    test::TempDir dir;
    test::RecordingReporter reporter;
};

TEST_F(ProjectFileTest, OpensACurrentFile) {
    const std::string path = writeProject("Game");
    ASSERT_TRUE(open(path));
    EXPECT_TRUE(project.projectOpen);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
    EXPECT_EQ(project.name, "Game");
    EXPECT_EQ(project.path, path);
    EXPECT_EQ(project.directory, dir.path().string());
    EXPECT_EQ(project.nextAutoId, 1004);
    EXPECT_EQ(project.nextFontId, 128);
    // The file's lines hold just levels and text, so opening has to give the nodes their images,
    // with the main source set apart from the other sources.
    EXPECT_EQ(project.tree.section(SectionUnits).child(0).imageIndex(), ImageMainSource);
    EXPECT_EQ(project.tree.section(SectionResource).child(1).imageIndex(), ImageSource);
    EXPECT_EQ(settings.read("Project", "Last"), path);
    EXPECT_EQ(host.currentDirectory, dir.path().string());
    EXPECT_EQ(host.projectCaption, "Game");
    EXPECT_EQ(host.mainCaption, "Quillane - " + path);
    EXPECT_TRUE(host.commandsEnabled);
    EXPECT_TRUE(host.happened("clearErrorList"));
    EXPECT_EQ(ReadFile(file("Game.def")),
              "application { \"Game\" Game }\r\n\r\nmultiple code { \"section1\" }\r\n");
    EXPECT_TRUE(reporter.messages.empty());
    // The project and its ".def" file: a current project needs no conversion, so neither a copy
    // nor the user-defined files appear.
    EXPECT_EQ(filesInDir(), 2u);
}

TEST_F(ProjectFileTest, MissingFileIsReportedAndTheCurrentProjectStays) {
    ASSERT_TRUE(open(writeProject("Game")));
    const std::string missing = file("Nope.ppp");
    // The file is looked for before the open project is closed, so a wrong path does not cost the
    // user their current work.
    EXPECT_FALSE(open(missing));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageError);
    EXPECT_EQ(reporter.messages[0].text, "File: {" + missing + "} does not exists.");
    EXPECT_TRUE(project.projectOpen);
    EXPECT_EQ(project.name, "Game");
}

TEST_F(ProjectFileTest, OpenDialogAndItsCancel) {
    project.directory = "/start/here";
    // An empty path asks the user for the file. The host's answer is still empty here, which
    // counts as a cancel.
    EXPECT_FALSE(open(""));
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].title, "Open Quillane Project");
    EXPECT_EQ(host.dialogs[0].filter, "Quillane Project|*.ppp");
    EXPECT_EQ(host.dialogs[0].defaultExtension, ".ppp");
    EXPECT_EQ(host.dialogs[0].startDirectory, "/start/here");
    EXPECT_FALSE(project.projectOpen);

    host.openAnswer = writeProject("Chosen");
    EXPECT_TRUE(open(""));
    EXPECT_EQ(project.name, "Chosen");
}

TEST_F(ProjectFileTest, CustomFontsAreLoadedAndSetTheNextFontId) {
    Project scratch;
    test::BuildStarterTree(scratch, "Fonts", 1001);
    // The higher ID comes first, so a counter that merely followed the last font would end at 131
    // instead of 141.
    for (const char* id : {"140", "130"}) {
        ProjectNode& font = scratch.tree.section(SectionFonts).addChild(std::string("Font") + id);
        for (const std::string& text :
             {std::string("1"), std::string(id) + ".txt", std::string(id), std::string("-1")})
            font.addChild(text);
    }
    WriteFile(file("Fonts.ppp"), WriteProjectText(scratch.tree));
    fonts.failing.insert("130.txt");
    ASSERT_TRUE(open(file("Fonts.ppp")));
    // Stored names are the project's, whatever the current directory.
    EXPECT_EQ(fonts.loaded, (std::vector<std::pair<int, std::string>>{{140, file("140.txt")},
                                                                      {130, file("130.txt")}}));
    // One above the highest ID, 140, whether or not the fonts could be loaded.
    EXPECT_EQ(project.nextFontId, 141);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageWarning);
    EXPECT_EQ(reporter.messages[0].text, "Error opening custom font file: {130.txt}");
}

// `problem` is a part of the expected message; the path in braces is checked separately.
struct MalformedCase {
    std::string name;
    std::string content;
    std::string problem;
};

TEST_F(ProjectFileTest, MalformedFilesGiveOneErrorAndChangeNothing) {
    using namespace std::string_literals;
    // Damaging a good file in one place makes sure that the refusal comes from that place and not
    // from something else in the text.
    const std::string valid = ReadFile(writeProject("Valid"));
    const std::vector<MalformedCase> cases = {
        {"deeper", "Application\r\n\tProgram\r\n\t\t\t\t1\r\n", "Line 3: level 4"},
        {"counter",
         "Application\r\n\tProgram\r\n\t\tabc \r\n" + valid.substr(valid.find("\t\t1001")),
         "Line 3: the next auto ID \"abc"},
        {"sections", test::JoinCrLf(test::ProgramWithoutFlag()) + "Forms\r\n", "2 sections"},
        {"nul", valid.substr(0, 40) + "\0"s + valid.substr(40), "NUL"},
        {"empty", "", "empty"},
        {"binary", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s,
         "Line 2: the line holds the control character 26"},
    };
    // A project has to be open, since the checks in the loop are about it and the "Last" setting
    // staying as they are.
    ASSERT_TRUE(open(writeProject("Current")));
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        reporter.messages.clear();
        // One name serves all cases, so the count below must be taken after the file is written;
        // the first case would otherwise see one file more.
        const std::string path = file("Bad.ppp");
        WriteFile(path, c.content);
        const std::size_t before = filesInDir();
        EXPECT_FALSE(open(path));
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].kind, MessageError);
        EXPECT_NE(reporter.messages[0].text.find("{" + path + "}"), std::string::npos);
        EXPECT_NE(reporter.messages[0].text.find(c.problem), std::string::npos)
            << reporter.messages[0].text;
        // The "abc " case also has a trailing blank, which a repair would strip; the refused file
        // must keep even that.
        EXPECT_EQ(ReadFile(path), c.content);
        EXPECT_EQ(filesInDir(), before);
        EXPECT_TRUE(project.projectOpen);
        EXPECT_EQ(project.name, "Current");
        EXPECT_EQ(settings.read("Project", "Last"), file("Current.ppp"));
    }
}

// Bracketing a line indented with blanks lowers its level below that of its children.
TEST_F(ProjectFileTest, TextTheRepairWouldBreakIsRefusedBeforeAnythingChanges) {
    ASSERT_TRUE(open(writeProject("Current")));
    std::string text = ReadFile(writeProject("Broken"));
    const std::string forms = "Forms\r\n";
    // The line "indented" has three tabs and a blank and so passes as level 4, which lets "deeper"
    // follow at level 5. Once bracketed it drops to level 3, and the step from 3 to 5 is not
    // allowed. The check must therefore look at the repaired text, before that text is written.
    text.insert(text.find(forms) + forms.size(),
                "\tF\r\n\t\t1,L,2,0,0,1,1,1,0,>>>,\r\n\t\t\t<first>\r\n\t\t\t "
                "indented\r\n\t\t\t\t\tdeeper\r\n");
    WriteFile(file("Broken.ppp"), text);
    const std::size_t before = filesInDir();
    EXPECT_FALSE(open(file("Broken.ppp")));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].text.find("level 5 follows a line of level 3"),
              std::string::npos)
        << reporter.messages[0].text;
    EXPECT_EQ(ReadFile(file("Broken.ppp")), text);
    EXPECT_EQ(filesInDir(), before);
    EXPECT_EQ(project.name, "Current");
    EXPECT_TRUE(project.projectOpen);
}

TEST_F(ProjectFileTest, OldFileIsConvertedOnDiskWithItsOriginalKept) {
    const std::string original = test::JoinCrLf(test::OldProjectLines());
    const std::string path = file("Old.ppp");
    WriteFile(path, original);
    // The text pass rewrites the file during this call and keeps the old text beside it; the
    // project then counts as changed because of what was converted in the tree.
    ASSERT_TRUE(open(path));
    EXPECT_EQ(ReadFile(file("Old.old")), original);
    ASSERT_FALSE(reporter.messages.empty());
    EXPECT_EQ(reporter.messages[0].text,
              "{Quillane found old project file format}\n\n\t- File {Old.ppp} was "
              "converted.\n\t- Original file was saved with extension (*.old)");
    // A single message covers both passes, since it already says that the file was converted.
    EXPECT_EQ(reporter.messages.size(), 1u);
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_TRUE(project.idsChanged);
    EXPECT_EQ(project.tree.topLevelCount(), static_cast<std::size_t>(SectionCount));
    // The old Program node has 12 children: seven plain ones, two ">>>" lists and three more. The
    // format flag is added as child 12, and two further children bring the number to 15.
    EXPECT_EQ(project.tree.program().childCount(), 15u);
    EXPECT_EQ(project.tree.program().child(12).text(), "1");
    // The old alert ended with its buttons, child 5; the number of the default button is added
    // after them.
    EXPECT_EQ(project.tree.section(SectionAlerts).child(0).child(6).text(), "0");
    EXPECT_EQ(ReadFile(file("UserDefined.rcp")), SectionComment(53, "User Defined RCP") + "\r\n");
    EXPECT_EQ(ReadFile(file("UserDefined.h")), SectionComment(53, "User Defined H") + "\r\n");
    // The file holds the text pass's result; the tree's conversions wait for the save.
    const std::string repaired = RepairProjectText(original).text();
    EXPECT_EQ(ReadFile(path), repaired);

    ASSERT_TRUE(SaveProject(session));
    EXPECT_EQ(ReadFile(path), WriteProjectText(project.tree));
    // The backup is taken from the file as it was on disk before the save, which by then was the
    // repaired text and no longer the old one.
    EXPECT_EQ(ReadFile(file("Old.~pp")), repaired);

    // Nothing is left to convert: reopening neither converts nor reports.
    reporter.messages.clear();
    ASSERT_TRUE(open(path));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_EQ(ReadFile(file("Old.old")), original);
}

// Two saves, each of a changed project: the backup stays the text the repair wrote.
TEST_F(ProjectFileTest, RepairedAndConvertedProjectKeepsTheRepairedTextAsItsBackup) {
    std::vector<std::string> lines = test::OldProjectLines();
    // One blank at the end of a line turns the conversion into a repair as well, and the kept copy
    // is then named ".err" instead of ".old".
    lines.back() += " ";
    const std::string original = test::JoinCrLf(lines);
    const std::string repaired = RepairProjectText(original).text();
    ASSERT_NE(repaired, original);
    const std::string path = file("Old.ppp");
    WriteFile(path, original);
    ASSERT_TRUE(open(path));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].text.find("(*.err)"), std::string::npos);
    EXPECT_EQ(ReadFile(file("Old.err")), original);
    EXPECT_EQ(ReadFile(path), repaired);
    ASSERT_TRUE(project.resourcesChanged);
    // Without this difference the check of the backup would prove nothing: a backup renewed by the
    // second save would look the same as the first.
    ASSERT_NE(WriteProjectText(project.tree), repaired);

    ASSERT_TRUE(SaveProject(session));
    // Saving does nothing for an unchanged project, so the second save needs a change of its own.
    project.tree.section(SectionUnits).addChild("extra.c");
    project.markChanged();
    ASSERT_TRUE(SaveProject(session));
    EXPECT_EQ(ReadFile(file("Old.~pp")), repaired);
    EXPECT_EQ(ReadFile(file("Old.err")), original);
    EXPECT_EQ(ReadFile(path), WriteProjectText(project.tree));
}

TEST_F(ProjectFileTest, ShortProgramNodeIsCompletedOnceAndItsRecordsConvertedOnce) {
    // The Program node has just eight children here and the button record lacks its graphical
    // fields, so both need completing.
    std::vector<std::string> lines = {"Application", "\tProgram"};
    for (const char* child : {"1100", "1001", "Tiny", "1", "0.09", "1002", "Tiny", "Tiny.bmp"})
        lines.push_back(std::string("\t\t") + child);
    for (const char* line : {"Forms", "\tForm1004", "\t\t1005,B,1,40,40,37,12,1,1,0,1,1,0,OK,",
                             "Menus", "Strings", "Alerts", "Bitmaps", "Units", "Resource"})
        lines.push_back(line);
    const std::string path = file("Tiny.ppp");
    WriteFile(path, test::JoinCrLf(lines));
    ASSERT_TRUE(open(path));
    ASSERT_TRUE(CloseProject(session, false));
    ASSERT_TRUE(open(path));
    // Three zeros were put in before "OK". A second conversion on reopening would have added three
    // more, as nothing but the format flag tells an old record from a new one.
    EXPECT_EQ(project.tree.section(SectionForms).child(0).child(0).text(),
              "1005,B,1,40,40,37,12,1,1,0,1,1,0,0,0,0,OK,");
    EXPECT_EQ(project.tree.program().childCount(), 15u);
    // The missing ID was taken from the file's own counter, which stood at 1100 in child 0 and
    // therefore moved on to 1101.
    EXPECT_EQ(project.tree.program().child(9).text(), "1100");
    EXPECT_EQ(project.nextAutoId, 1101);
    EXPECT_FALSE(project.resourcesChanged);
}

TEST_F(ProjectFileTest, TrailingBlankRepairNamesErr) {
    std::vector<std::string> lines = test::OldProjectLines();
    lines[lines.size() - 1] += "  ";
    const std::string original = test::JoinCrLf(lines);
    WriteFile(file("Old.ppp"), original);
    ASSERT_TRUE(open(file("Old.ppp")));
    EXPECT_EQ(ReadFile(file("Old.err")), original);
    // The file needed a repair and a conversion, but one copy of it is enough, and the repair
    // decides the name.
    EXPECT_FALSE(fs::exists(file("Old.old")));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text,
              "{Quillane found some errors in project or import file}\n\n\t- File {Old.ppp} "
              "was fixed.\n\t- Original file was saved with extension (*.err)");
}

// `older` lists the copies present before opening, `kept` the name the new copy must get.
struct OlderCopiesCase {
    std::string name;
    bool trailingBlank; // a repair, kept as ".err"; else a conversion, kept as ".old"
    std::vector<std::string> older;
    std::string kept;
    std::string message;
};

// Copies left by earlier repairs stay as they are; the new one takes the next free name.
TEST_F(ProjectFileTest, RepairKeepsTheOriginalUnderTheNextFreeName) {
    // The plain name is tried first, then .1, .2 and so on until one is free, so with "Old.old"
    // and "Old.2.old" present the gap at 1 is used. A numbered name is spelled out in the message,
    // as the extension alone would point to the wrong copy.
    const std::vector<OlderCopiesCase> cases = {
        {"converted, one older copy",
         false,
         {"Old.old"},
         "Old.1.old",
         "{Quillane found old project file format}\n\n\t- File {Old.ppp} was converted.\n\t- "
         "Original file was saved with extension (*.old) as {Old.1.old}"},
        {"repaired, two older copies",
         true,
         {"Old.err", "Old.1.err"},
         "Old.2.err",
         "{Quillane found some errors in project or import file}\n\n\t- File {Old.ppp} was "
         "fixed.\n\t- Original file was saved with extension (*.err) as {Old.2.err}"},
        {"gap in the numbers",
         false,
         {"Old.old", "Old.2.old"},
         "Old.1.old",
         "{Quillane found old project file format}\n\n\t- File {Old.ppp} was converted.\n\t- "
         "Original file was saved with extension (*.old) as {Old.1.old}"},
    };
    for (const OlderCopiesCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A directory of its own keeps the copies of one case from taking names in the next.
        test::TempDir caseDir;
        reporter.messages.clear();
        std::vector<std::string> lines = test::OldProjectLines();
        if (c.trailingBlank)
            lines.back() += " ";
        const std::string original = test::JoinCrLf(lines);
        const std::string path = (caseDir / "Old.ppp").string();
        WriteFile(path, original);
        for (const std::string& older : c.older)
            WriteFile(caseDir / older, "older copy " + older);
        ASSERT_TRUE(open(path));
        EXPECT_EQ(ReadFile(caseDir / c.kept), original);
        for (const std::string& older : c.older)
            EXPECT_EQ(ReadFile(caseDir / older), "older copy " + older);
        EXPECT_EQ(ReadFile(path), RepairProjectText(original).text());
        ASSERT_FALSE(reporter.messages.empty());
        EXPECT_EQ(reporter.messages[0].kind, MessageInformation);
        EXPECT_EQ(reporter.messages[0].text, c.message);
        // The conversion left the project changed, and opening another one would ask about saving
        // it. Closing here keeps that question out of the next case's messages, and lets go of the
        // project before its directory is removed.
        CloseProject(session, false);
    }
}

// A name so long that no temporary file fits beside it: the original stays untouched and
// no copy of it is left to mislead.
TEST_F(ProjectFileTest, RepairThatCannotBeWrittenOpensInMemoryOnly) {
    const std::string original = test::JoinCrLf(test::OldProjectLines());
    // With ".ppp" the name has 250 characters, within the usual limit of 255, so the file itself
    // can be created while a longer temporary name cannot.
    const std::string name(246, 'n');
    const std::string path = file(name + ".ppp");
    WriteFile(path, original);
    ASSERT_TRUE(open(path));
    EXPECT_EQ(ReadFile(path), original);
    // Just the project file remains. A copy named ".old" would have fitted, but it would claim a
    // conversion that did not reach the disk.
    EXPECT_EQ(filesBesideSideFiles(), 1u);
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_EQ(project.tree.program().child(12).text(), "1");
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageWarning);
    EXPECT_NE(reporter.messages[0].text.find("in memory only"), std::string::npos);
    EXPECT_NE(reporter.messages[0].text.find("could not be written: File name too long"),
              std::string::npos)
        << reporter.messages[0].text;
}

TEST_F(ProjectFileTest, TreeOnlyConversionIsReportedAndNotWritten) {
    Project scratch;
    test::BuildStarterTree(scratch, "Eight", 1001);
    // Cuts the current tree back to the eight sections of an old project. The format flag stays,
    // so the text pass finds nothing to do and the missing sections are left to the tree.
    while (scratch.tree.topLevelCount() > 8)
        scratch.tree.root().deleteChild(8);
    const std::string text = WriteProjectText(scratch.tree);
    WriteFile(file("Eight.ppp"), text);
    ASSERT_TRUE(open(file("Eight.ppp")));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text,
              "{Project converting}\n\n\t- Quillane find a old project type.\n\t- Project will "
              "be converted to new type !!!");
    // The added sections go behind the existing eight, at positions 8 to 14, so the positions of
    // the old ones do not move.
    EXPECT_EQ(project.tree.topLevel(8).text(), "Extern");
    EXPECT_EQ(project.tree.topLevel(14).text(), "Integer");
    EXPECT_TRUE(project.resourcesChanged);
    // Unlike a change made by the text pass, this one lives in memory until the user saves.
    EXPECT_EQ(ReadFile(file("Eight.ppp")), text);
}

TEST_F(ProjectFileTest, RepairedOnlyFileStillReportsTheTreeConversion) {
    Project scratch;
    test::BuildStarterTree(scratch, "Eight", 1001);
    while (scratch.tree.topLevelCount() > 8)
        scratch.tree.root().deleteChild(8);
    // The trailing blank calls for a repair, which says nothing about a conversion. The tree's
    // message must therefore still come, after the one about the repair.
    scratch.tree.section(SectionUnits).child(0).setText("Eight.c ");
    const std::string text = WriteProjectText(scratch.tree);
    WriteFile(file("Eight.ppp"), text);
    ASSERT_TRUE(open(file("Eight.ppp")));
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_NE(reporter.messages[0].text.find("(*.err)"), std::string::npos);
    EXPECT_EQ(reporter.messages[1].text.substr(0, 20), "{Project converting}");
    EXPECT_EQ(project.tree.section(SectionUnits).child(0).text(), "Eight.c");
    EXPECT_EQ(ReadFile(file("Eight.err")), text);
    EXPECT_EQ(ReadFile(file("Eight.ppp")), RepairProjectText(text).text());
}

TEST_F(ProjectFileTest, SavingTwiceWritesOnceAndKeepsTheFirstBackup) {
    const std::string path = writeProject("Game");
    const std::string first = ReadFile(path);
    ASSERT_TRUE(open(path));
    project.tree.section(SectionUnits).addChild("extra.c");
    project.markChanged();
    ASSERT_TRUE(SaveProject(session));
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_EQ(ReadFile(file("Game.~pp")), first);
    const std::string second = ReadFile(path);
    EXPECT_NE(second, first);

    // The project is unchanged now, so the save must succeed without touching the file; the text
    // "sentinel" would not survive a write.
    WriteFile(path, "sentinel");
    // With the settings file gone, the "Last" value read below can come from nowhere but this
    // save.
    fs::remove(settings.file.path());
    ASSERT_TRUE(SaveProject(session));
    EXPECT_EQ(ReadFile(path), "sentinel");
    EXPECT_EQ(settings.read("Project", "Last"), path);

    // Puts the saved text back, so that the next save starts from a proper project file again.
    WriteFile(path, second);
    project.tree.section(SectionUnits).addChild("more.c");
    project.markChanged();
    ASSERT_TRUE(SaveProject(session));
    // The backup keeps the state from before the first save of the session and is not moved on by
    // later ones.
    EXPECT_EQ(ReadFile(file("Game.~pp")), first);
    EXPECT_NE(ReadFile(path).find("\tmore.c\r\n"), std::string::npos);
    // The project and its one backup: no temporary file stays behind.
    EXPECT_EQ(filesBesideSideFiles(), 2u);
}

TEST_F(ProjectFileTest, BackupOffWritesNoBackup) {
    settings.file.writeString("Options", "BackupPRJ", "0");
    ASSERT_TRUE(open(writeProject("Game")));
    project.markChanged();
    ASSERT_TRUE(SaveProject(session));
    EXPECT_FALSE(fs::exists(file("Game.~pp")));
}

// No temporary file fits beside a name this long.
TEST_F(ProjectFileTest, FailedWriteLeavesThePreviousFile) {
    // With the backup switched off, the failure can come from writing the project itself and from
    // nothing before it.
    settings.file.writeString("Options", "BackupPRJ", "0");
    const std::string path = writeProject(std::string(246, 'g'));
    const std::string previous = ReadFile(path);
    ASSERT_TRUE(open(path));
    project.markChanged();
    EXPECT_FALSE(SaveProject(session));
    EXPECT_EQ(ReadFile(path), previous);
    // The change mark must survive a failed save, or closing would drop the changes without
    // asking.
    EXPECT_TRUE(project.resourcesChanged);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageError);
    EXPECT_NE(reporter.messages[0].text.find(path), std::string::npos);
    EXPECT_EQ(filesBesideSideFiles(), 1u);

    // The prompt does not go on as if saved.
    reporter.answers.push_back(ResultYes);
    EXPECT_FALSE(CloseProject(session, true));
    EXPECT_TRUE(project.projectOpen);
}

TEST_F(ProjectFileTest, NewProjectCounterIsStoredAtFirstSave) {
    // The starter tree uses up 1001 to 1003, the form takes 1004 and the button 1005, so the
    // counter stands at 1006 when the file is written.
    test::BuildStarterTree(project, "Game", 1001);
    EXPECT_EQ(project.tree.program().child(1).text(), "1001");
    EXPECT_EQ(project.tree.program().child(5).text(), "1002");
    EXPECT_EQ(project.tree.program().child(9).text(), "1003");
    ProjectNode& form = project.tree.section(SectionForms).addChild("Form1004", ImageForm);
    form.addChild(NewControlRecordText(KindForm, project.takeAutoId()));
    NewControlRecord(project, form, KindButton);
    EXPECT_EQ(form.child(0).text().substr(0, 14), "1004,Form1004,");
    EXPECT_EQ(form.child(1).text().substr(0, 16), "1005,Button1005,");
    project.projectOpen = project.unsavedNewProject = true;
    project.name = "Game";
    project.directory = dir.path().string();
    project.path = file("Game.ppp");
    // The project has no file yet, so the first save goes through the dialog; this is the name the
    // user would choose.
    host.saveAnswer = project.path;
    ASSERT_TRUE(SaveProjectAs(session));
    const std::string text = ReadFile(file("Game.ppp"));
    const auto lines = SplitProjectLines(text);
    ASSERT_GT(lines.size(), 29u);
    // Line index 2 is the Program node's first child. The counter is put there when saving, not as
    // the IDs are handed out.
    EXPECT_EQ(lines[2], "\t\t1006");
    // The format flag: child 12 starts at index 26 because each of the two ">>>" lists before it
    // takes seven lines.
    EXPECT_EQ(lines[26], "\t\t1");
    EXPECT_EQ(lines[29], "Forms");
    EXPECT_FALSE(project.unsavedNewProject);
}

TEST_F(ProjectFileTest, NewProjectIsSavedAndLeftChangedForTheFirstBuild) {
    NewProject(session, file("Game.ppp"), std::string(QUILLANE_DATA_DIR) + "/templates", 1001);
    const std::string text = ReadFile(file("Game.ppp"));
    const auto lines = SplitProjectLines(text);
    ASSERT_GT(lines.size(), 29u);
    EXPECT_EQ(lines[2], "\t\t1006");
    EXPECT_TRUE(project.projectOpen);
    EXPECT_FALSE(project.unsavedNewProject);
    // The file on disk is complete, but both change marks stay set, so that the first build treats
    // the resources and IDs as new.
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_TRUE(project.idsChanged);
    EXPECT_EQ(host.projectCaption, "Game");
    EXPECT_EQ(host.mainCaption, "Quillane - " + file("Game.ppp"));
    EXPECT_TRUE(host.commandsEnabled);
    EXPECT_EQ(settings.read("Project", "Last"), file("Game.ppp"));
    EXPECT_EQ(ReadFile(file("Game.def")),
              "application { \"Game\" Game }\r\n\r\nmultiple code { \"section1\" }\r\n");
}

TEST_F(ProjectFileTest, SaveAsRenamesScriptAndHeader) {
    ASSERT_TRUE(open(writeProject("Old")));
    // Script and header carry the project's name and are moved along with it, both on disk and in
    // the Resource section of the tree.
    WriteFile(file("Old.rcp"), "script");
    WriteFile(file("Old.h"), "header");
    host.saveAnswer = file("New.ppp");
    ASSERT_TRUE(SaveProjectAs(session));
    EXPECT_EQ(host.dialogs.back().title, "Save Project");
    EXPECT_EQ(ReadFile(file("New.rcp")), "script");
    EXPECT_EQ(ReadFile(file("New.h")), "header");
    EXPECT_FALSE(fs::exists(file("Old.rcp")));
    EXPECT_EQ(project.name, "New");
    EXPECT_EQ(project.path, file("New.ppp"));
    EXPECT_EQ(project.tree.program().child(2).text(), "New");
    EXPECT_EQ(project.tree.section(SectionResource).child(0).text(), "New.rcp");
    EXPECT_EQ(project.tree.section(SectionResource).child(1).text(), "New.h");
    EXPECT_EQ(host.projectCaption, "New");
    EXPECT_EQ(host.mainCaption, "Quillane - " + file("New.ppp"));
    EXPECT_EQ(settings.read("Project", "Last"), file("New.ppp"));
    // The old project file stays where it was; only the script and the header are renamed.
    EXPECT_TRUE(fs::exists(file("Old.ppp")));
    EXPECT_EQ(ReadFile(file("New.ppp")), WriteProjectText(project.tree));

    // An empty answer is a cancelled dialog, and the caller has to learn that nothing was saved.
    host.saveAnswer.clear();
    EXPECT_FALSE(SaveProjectAs(session));
}

TEST_F(ProjectFileTest, SavePromptAnswers) {
    ASSERT_TRUE(open(writeProject("Game")));
    // An unchanged project needs no question, and true means that the caller may go on.
    EXPECT_TRUE(AskSaveProject(session));
    EXPECT_TRUE(reporter.messages.empty());

    project.markChanged();
    // The answers are used up in this order. Cancel stops the caller, No lets it go on with the
    // project still marked as changed, and Yes saves and clears the mark.
    reporter.answers = {ResultCancel, ResultNo, ResultYes};
    EXPECT_FALSE(AskSaveProject(session));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageYesNoCancel);
    EXPECT_EQ(reporter.messages[0].text.substr(0, 31), "To save current Project: {Game}");
    EXPECT_TRUE(AskSaveProject(session));
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_TRUE(AskSaveProject(session));
    EXPECT_FALSE(project.resourcesChanged);

    project.markChanged();
    // A project that has had no file so far is sent to the dialog when the user says Yes. The
    // dialog is cancelled there, so the result must be false even after that Yes.
    project.unsavedNewProject = true;
    reporter.answers = {ResultYes};
    EXPECT_FALSE(AskSaveProject(session));
    EXPECT_EQ(host.dialogs.back().title, "Save Project");
}

TEST_F(ProjectFileTest, CloseEmptiesEverythingAndFillsTheReopenList) {
    const std::string a = writeProject("A");
    const std::string b = writeProject("B");
    // Opening a project closes the one before it, so with the explicit close below there are three
    // closings: A, B and A again.
    for (const std::string& path : {a, b, a})
        ASSERT_TRUE(open(path));
    ASSERT_TRUE(CloseProject(session, true));
    // The latest closed project comes first, and closing A a second time moves its entry up
    // instead of adding another.
    EXPECT_EQ(recent.projects, (RecentList{a, b}));
    EXPECT_FALSE(project.projectOpen);
    EXPECT_TRUE(project.tree.empty());
    EXPECT_EQ(host.mainCaption, "Quillane");
    EXPECT_FALSE(host.commandsEnabled);
    for (const char* event : {"closeProjectPages", "clearOutput", "closeResourceEditor"})
        EXPECT_TRUE(host.happened(event)) << event;
    EXPECT_EQ(fonts.unloads, 3);
    EXPECT_TRUE(CloseProject(session, true));
    // Closing with no project open succeeds but does nothing, so the fonts are not unloaded a
    // fourth time.
    EXPECT_EQ(fonts.unloads, 3);
}

// The pages are asked about while the tree still holds the nodes they were opened from and
// the windows may still paint it.
TEST_F(ProjectFileTest, PagesCloseBeforeTheTreeIsEmptied) {
    ASSERT_TRUE(open(writeProject("Game")));
    bool treeHeld = false;
    // The state has to be caught while the pages are closing, since both values have changed by
    // the time the close returns.
    host.onCloseProjectPages = [&] { treeHeld = !project.tree.empty() && project.projectOpen; };
    ASSERT_TRUE(CloseProject(session, true));
    EXPECT_TRUE(treeHeld);
    EXPECT_TRUE(project.tree.empty());
}

TEST_F(ProjectFileTest, APageTheUserKeepsKeepsTheProjectAsItWas) {
    ASSERT_TRUE(open(writeProject("Game")));
    const int unloads = fonts.unloads;
    const std::size_t units = project.tree.section(SectionUnits).childCount();
    // The user refuses to let a page go. This question must come before anything that cannot be
    // undone, so the tree, fonts, recent list and output are all checked for being untouched.
    host.pagesClose = false;
    EXPECT_FALSE(CloseProject(session, true));
    EXPECT_TRUE(project.projectOpen);
    EXPECT_EQ(project.tree.section(SectionUnits).childCount(), units);
    EXPECT_EQ(fonts.unloads, unloads);
    EXPECT_TRUE(recent.projects.empty());
    EXPECT_FALSE(host.happened("clearOutput"));
}

TEST_F(ProjectFileTest, CancelledPromptKeepsTheProjectOpen) {
    ASSERT_TRUE(open(writeProject("Game")));
    project.markChanged();
    // One answer for the close and one for the open, which asks the same question before it
    // replaces a changed project.
    reporter.answers = {ResultCancel, ResultCancel};
    EXPECT_FALSE(CloseProject(session, true));
    EXPECT_FALSE(open(writeProject("Other")));
    EXPECT_TRUE(project.projectOpen);
    EXPECT_EQ(project.name, "Game");
}

// The property grid stores label lines, list items and titles as long as they are typed.
TEST_F(ProjectFileTest, LongLinesSaveReopenAndSaveByteIdentical) {
    // The piece has 11 characters, so 1091 of them give 12001 and cutting to 12000 removes the
    // final blank. The text ends in a comma and holds many more, which must not be taken for field
    // borders when the title is read back.
    std::string typed;
    while (typed.size() < 12000)
        typed += "Palm text, ";
    typed.resize(12000);
    const std::string path = writeProject("Long");
    ASSERT_TRUE(open(path));
    ProjectNode& form = project.tree.section(SectionForms).addChild("Form1004", ImageForm);
    std::vector<std::string> fields =
        SplitControlRecord(NewControlRecordText(KindForm, project.takeAutoId()));
    // The title is the record's last field, which is what allows it to contain commas.
    fields.back() = typed;
    form.addChild(JoinControlRecord(fields));
    NewControlRecord(project, form, KindLabel).child(0).setText(AddBrackets(typed));
    NewControlRecord(project, form, KindList).child(1).setText(AddBrackets(typed));
    project.markChanged();
    ASSERT_TRUE(SaveProject(session));
    const std::string saved = ReadFile(path);
    ASSERT_NE(saved.find("<" + typed + ">\r\n"), std::string::npos);

    ASSERT_TRUE(CloseProject(session, false));
    ASSERT_TRUE(open(path));
    EXPECT_TRUE(reporter.messages.empty());
    // Nothing in such long lines may look like damage, or the repair would rewrite the file and
    // mark the project as changed.
    EXPECT_FALSE(project.resourcesChanged);
    project.markChanged();
    ASSERT_TRUE(SaveProject(session));
    EXPECT_EQ(ReadFile(path), saved);
}

// The user's real file behind a link takes every write; the link and the file's mode stay.
TEST_F(ProjectFileTest, SavingThroughALinkWritesItsTarget) {
    fs::create_directory(dir / "real");
    const std::string target = (dir / "real" / "Game.ppp").string();
    fs::rename(writeProject("Game"), target);
    // An unusual mode, so that a file newly created with the default one would be noticed.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string link = file("Game.ppp");
    // The link's target is relative, so it has to be resolved from the link's directory and not
    // from the current one.
    fs::create_symlink("real/Game.ppp", link);
    const std::string previous = ReadFile(target);

    ASSERT_TRUE(open(link));
    project.tree.section(SectionUnits).addChild("extra.c");
    project.markChanged();
    ASSERT_TRUE(SaveProject(session));
    // Moving a temporary file over the link's own path would replace the link with a plain file
    // and leave the target with its old content.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), WriteProjectText(project.tree));
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The backup goes beside the link, where the user opened the project, not beside the target.
    EXPECT_EQ(ReadFile(file("Game.~pp")), previous);

    host.saveAnswer = link;
    // No change is marked here: saving under a chosen name writes the file in either case.
    project.tree.section(SectionUnits).addChild("more.c");
    ASSERT_TRUE(SaveProjectAs(session));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), WriteProjectText(project.tree));
}

TEST_F(ProjectFileTest, RepairThroughALinkRewritesItsTargetAndKeepsTheOriginalBesideTheLink) {
    fs::create_directory(dir / "real");
    const std::string target = (dir / "real" / "Old.ppp").string();
    const std::string original = test::JoinCrLf(test::OldProjectLines());
    WriteFile(target, original);
    const std::string link = file("Old.ppp");
    fs::create_symlink(target, link);
    ASSERT_TRUE(open(link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), RepairProjectText(original).text());
    // The text is rewritten in the target's directory, but the copy belongs where the user opened
    // the project and will look for it.
    EXPECT_EQ(ReadFile(file("Old.old")), original);
    EXPECT_FALSE(fs::exists(dir / "real" / "Old.old"));
}

struct NotAFileCase {
    std::string name;
    std::string path;
    std::string problem;
};

TEST_F(ProjectFileTest, WhatIsNotARegularFileIsRefusedWithoutBeingOpened) {
    ASSERT_TRUE(open(writeProject("Current")));
    // Opening a pipe for reading can block until someone writes to it, which would hang the
    // program. The type must therefore be checked from the path alone, and the watcher tells
    // whether the pipe was opened all the same.
    test::WatchedFifo fifo(dir / "Pipe.ppp");
    ASSERT_TRUE(fifo.created());
    fs::create_directory(dir / "Folder.ppp");
    const std::vector<NotAFileCase> cases = {
        {"fifo", fifo.path().string(), "named pipe (FIFO), not a regular file"},
        {"directory", file("Folder.ppp"), "a directory, not a file"},
        {"device", "/dev/null", "a device, not a regular file"},
    };
    for (const NotAFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        reporter.messages.clear();
        EXPECT_FALSE(open(c.path));
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].kind, MessageError);
        EXPECT_NE(reporter.messages[0].text.find("{" + c.path + "}"), std::string::npos);
        EXPECT_NE(reporter.messages[0].text.find(c.problem), std::string::npos)
            << reporter.messages[0].text;
        // The refusal comes before the open project is closed, as it does for a missing file.
        EXPECT_EQ(project.name, "Current");
    }
    EXPECT_FALSE(fifo.wasOpened());
}

// A hand-edited file can hold IDs at the integer limit; nothing may count past it.
TEST_F(ProjectFileTest, IdsAtTheIntegerLimitDoNotOverflow) {
    Project scratch;
    test::BuildStarterTree(scratch, "Limit", 1001);
    ProjectNode& font = scratch.tree.section(SectionFonts).addChild("Font1");
    // The font's ID is INT_MAX, so adding one to it for the next font would overflow.
    for (const char* text : {"1", "big.txt", "2147483647", "-1"})
        font.addChild(text);
    // One below INT_MAX, which leaves room for exactly one regular step of the counter.
    scratch.tree.program().child(0).setText("2147483646");
    WriteFile(file("Limit.ppp"), WriteProjectText(scratch.tree));
    ASSERT_TRUE(open(file("Limit.ppp")));
    // The next font ID stops one above the last valid one, at 256, instead of following the font's
    // 2147483647.
    EXPECT_EQ(project.nextFontId, LastCustomFontId + 1);
    EXPECT_EQ(project.nextAutoId, INT_MAX - 1);

    // Gets 2147483646 and moves the counter to INT_MAX. This is still a normal step, so no message
    // appears.
    ProjectNode* first = NewResource(project, NewInteger);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->child(0).text(), "2147483646");
    EXPECT_TRUE(reporter.messages.empty());
    // From here on the counter cannot move: this resource and the next both get 2147483647, and
    // each brings a warning, because a shared ID is for the user to sort out.
    ProjectNode* second = NewResource(project, NewInteger);
    ProjectNode* third = NewResource(project, NewInteger);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(second->child(0).text(), "2147483647");
    EXPECT_EQ(third->child(0).text(), "2147483647");
    EXPECT_EQ(project.nextAutoId, INT_MAX);
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(reporter.messages[0].kind, MessageWarning);
    EXPECT_EQ(reporter.messages[0].text,
              "{Auto ID at its limit}\n\n\t- The next auto ID {2147483647} cannot grow any "
              "further.\n\t- The new element shares this ID: give it an ID of its own.");

    ProjectNode* newFont = NewResource(project, NewFont);
    ASSERT_NE(newFont, nullptr);
    // The font is still created, with an ID just outside the valid range of 128 to 255, so that it
    // stands out instead of doubling an existing one.
    EXPECT_EQ(newFont->child(2).text(), "256");
    // The font list tells the user which fonts have IDs no custom font can have.
    reporter.messages.clear();
    BuildFontList(project.tree);
    // One message for the font with 2147483647 and one for the new font with 256.
    EXPECT_EQ(reporter.messages.size(), 2u);

    ASSERT_TRUE(SaveProject(session));
    ASSERT_TRUE(CloseProject(session, false));
    ASSERT_TRUE(open(file("Limit.ppp")));
    // The counter's limit value survives being written and read again without wrapping round.
    EXPECT_EQ(project.nextAutoId, INT_MAX);
}

} // namespace
} // namespace quillane
