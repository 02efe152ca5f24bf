/*
 * Drives the code editor window inside a real main window, on a temporary project folder, and
 * checks pages, saving, the error panel, searching, menus and shortcuts. The fixture wires window,
 * project and settings together; questions to the user are answered from the reporter's prepared
 * answers and file names come from `chosen`. Tests act through the window's own methods or the
 * main window's commands, then look at the page's model, the recorded messages and the files on
 * disk. The last test joins the editor to a build controller and follows one failing build to the
 * line of its error.
 */
#include "ui/editor/TfCode.h"

#include "core/pipeline/StopFlag.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFixtures.h"
#include "core/project/Sections.h"
#include "support/Fifo.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/editor/SearchDialog.h"
#include "ui/editor/TEditor.h"
#include "ui/pipeline/BuildController.h"
#include "ui/pipeline/TfRes.h"
#include "ui/shell/TfMain.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

MainWindowOptions Options() {
    MainWindowOptions options;
    options.secondArgument = true;
    options.registerFonts = false;
    return options;
}

// The editor window in a main window, on a project folder of its own whose Units section
// holds main.c; Save As takes its names from `chosen`.
class TfCodeTest : public testing::Test {
protected:
    TfCodeTest() : main(Options()), code(new TfCode) {
        project.directory = dir.path().string();
        project.projectOpen = true;
        // The section nodes have to be there first, as the next statement looks up the Units
        // section to add a child to it.
        for (std::string_view section : SectionNames)
            project.tree.addTopLevel(std::string(section));
        project.tree.section(SectionUnits).addChild("main.c");
        WriteFile(dir / "main.c", "int main;\nint second;\n");
        window = main.addChildWindow(code, ChildKindStandard);
        main.setStandardWindows(nullptr, nullptr, window);
        code->setProject(&project);
        code->attach(main);
        // An empty `chosen` stands for a cancelled dialog. The calls are counted so that a test
        // can tell whether a name was asked for at all.
        code->setFileChooser([this](const FileDialogRequest&) {
            ++chooserCalls;
            return chosen;
        });
        // Backups stay off unless a test switches them on; a changed setting reaches the window
        // only through another applySettings().
        settings.options.backupEdi = false;
        code->applySettings(settings);
        main.show();
        window->show();
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    bool open(const std::string& name) { return code->OpenFile(nullptr, path(name)); }
    // Needs an open page, as the pointer is used unchecked.
    TEditor& active() { return *code->activeEditor(); }
    void type(const std::string& text) {
        for (char c : text)
            active().model().TypeChar(c);
    }
    bool mainEnabled(std::string_view name) { return main.action(name)->isEnabled(); }
    // A file's time moved on, as when another program writes it.
    void touchLater(const std::string& name, const std::string& content) {
        // Setting the time to two seconds past the old one makes the change visible even when both
        // writes fall within one tick of the file system's clock.
        const auto before = fs::last_write_time(dir / name);
        WriteFile(dir / name, content);
        fs::last_write_time(dir / name, before + std::chrono::seconds(2));
    }

    // Members are destroyed in reverse order, so the folder, the project and the settings outlive
    // the main window and the editor window in it, which holds a pointer to the project.
    test::TempDir dir;
    // Nothing hands the reporter on: while it exists, it records the messages and supplies the
    // answers.
    test::RecordingReporter reporter;
    Project project;
    Settings settings;
    TfMain main;
    TfCode* code;
    QMdiSubWindow* window = nullptr;
    std::string chosen;
    int chooserCalls = 0;
};

TEST_F(TfCodeTest, OpeningTheSamePathTwiceGivesOnePage) {
    ASSERT_TRUE(open("main.c"));
    WriteFile(dir / "other.c", "int other;\n");
    ASSERT_TRUE(open("other.c"));
    ASSERT_TRUE(open("main.c"));
    EXPECT_EQ(code->pageCount(), 2u);
    EXPECT_EQ(code->pages()->count(), 2);
    // The third open finds the page by its path and goes back to slot 0 instead of adding a page.
    EXPECT_EQ(code->activeSlot(), 0u);
    EXPECT_EQ(code->windowTitle().toStdString(), "Editor - " + path("main.c"));
    EXPECT_EQ(code->pages()->tabText(0), "main.c");
    EXPECT_EQ(active().model().lineText(0), "int main;");
    EXPECT_FALSE(project.resourcesChanged) << "viewing is not editing";
    EXPECT_TRUE(reporter.silent());
}

TEST_F(TfCodeTest, TheFiftyFirstPageIsRefused) {
    // An empty path opens a new text, so slots 0 to 49 fill up as New0 to New49. After that a file
    // and a new text are both refused without a message, and slot 49 stays active.
    for (int page = 0; page < 50; ++page)
        ASSERT_TRUE(code->OpenFile(nullptr, {}));
    EXPECT_EQ(code->pages()->tabText(49), "New49");
    EXPECT_FALSE(open("main.c"));
    EXPECT_FALSE(code->OpenFile(nullptr, {}));
    EXPECT_EQ(code->pageCount(), 50u);
    EXPECT_EQ(code->activeSlot(), 49u);
    EXPECT_TRUE(reporter.silent());
    // A freed slot is used again, and its caption names the slot.
    code->pages()->setCurrentIndex(7);
    ASSERT_TRUE(code->ClosePage());
    ASSERT_TRUE(code->OpenFile(nullptr, {}));
    EXPECT_EQ(code->activeSlot(), 7u);
    EXPECT_EQ(code->pages()->tabText(7), "New7");
}

TEST_F(TfCodeTest, SaveAsOntoAnExistingFileAsks) {
    WriteFile(dir / "taken.c", "old\n");
    // The No round leaves its page open and modified, so the Yes round works on a second page;
    // that is why the caption is checked at index 1 after the loop.
    for (int answer : {ResultNo, ResultYes}) {
        ASSERT_TRUE(code->OpenFile(nullptr, {}));
        type("typed");
        chosen = path("taken.c");
        reporter.answers = {answer};
        const bool saved = code->SaveFileAs();
        ASSERT_EQ(reporter.kinds(), std::vector<int>{MessageYesNo});
        EXPECT_NE(reporter.messages[0].text.find(path("taken.c")), std::string::npos);
        reporter.messages.clear();
        EXPECT_EQ(saved, answer == ResultYes);
        EXPECT_EQ(ReadFile(dir / "taken.c"), answer == ResultYes ? "typed" : "old\n");
        EXPECT_EQ(active().model().modified(), answer == ResultNo) << "nothing typed is lost";
        EXPECT_EQ(code->slot(*code->activeSlot()).isNew, answer == ResultNo);
    }
    EXPECT_EQ(code->pages()->tabText(1), "taken.c");
}

TEST_F(TfCodeTest, SaveAsRefusesOtherFoldersAndUnitNames) {
    ASSERT_TRUE(code->OpenFile(nullptr, {}));
    type("x");
    // The first target lies in another folder than the project's, the second has the name of a
    // file already listed in Units. Each gives one error and no question about overwriting.
    for (const std::string& target : {(dir / "sub" / "a.c").string(), path("main.c")}) {
        chosen = target;
        EXPECT_FALSE(code->SaveFileAs());
    }
    EXPECT_EQ(reporter.kinds(), (std::vector<int>{MessageError, MessageError}));
    EXPECT_TRUE(active().model().modified());
    EXPECT_EQ(ReadFile(dir / "main.c"), "int main;\nint second;\n");
}

TEST_F(TfCodeTest, SaveAsOfAUnitPageRenamesItsNodeOnly) {
    ProjectNode& unit = project.tree.section(SectionUnits).child(0);
    // Passing the node ties the page to it, so a later Save As can rename the node. Opening alone
    // must not mark the project as changed.
    ASSERT_TRUE(code->OpenFile(&unit, path("main.c")));
    EXPECT_FALSE(project.resourcesChanged);
    chosen = path("renamed.c");
    ASSERT_TRUE(code->SaveFileAs());
    EXPECT_EQ(unit.text(), "renamed.c");
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_EQ(code->windowTitle().toStdString(), "Editor - " + path("renamed.c"));
    EXPECT_EQ(ReadFile(dir / "renamed.c"), "int main;\nint second;\n");
}

TEST_F(TfCodeTest, AModifiedPageAsksOnCloseAndCancelKeepsIt) {
    ASSERT_TRUE(open("main.c"));
    type("x");
    reporter.answers = {ResultCancel};
    EXPECT_FALSE(code->ClosePage());
    EXPECT_EQ(code->pageCount(), 1u);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0],
              (test::RecordingReporter::Message{MessageYesNoCancel, "Save changes to {main.c} ?"}));
    EXPECT_TRUE(active().model().modified());

    // A new text whose save is cancelled stays too.
    ASSERT_TRUE(code->OpenFile(nullptr, {}));
    type("y");
    // Yes leads to the file chooser, whose empty answer cancels the save, and a cancelled save
    // must cancel the close as well.
    reporter.answers = {ResultYes};
    chosen.clear();
    EXPECT_FALSE(code->ClosePage());
    EXPECT_EQ(reporter.messages.back().text, "Save new file ?");
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(code->pageCount(), 2u);

    // Closing the window asks page by page and stops at the first kept.
    reporter.answers = {ResultCancel};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(code->pageCount(), 2u);
    // Both pages are modified, so closing the window asks twice and needs two answers.
    reporter.answers = {ResultNo, ResultNo};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(code->pageCount(), 0u);
    EXPECT_EQ(ReadFile(dir / "main.c"), "int main;\nint second;\n");
}

TEST_F(TfCodeTest, SavingKeepsTheFirstBackupAndAFailedWriteKeepsThePageModified) {
    settings.options.backupEdi = true;
    code->applySettings(settings);
    ASSERT_TRUE(open("main.c"));
    for (const char* text : {"A", "B"}) {
        type(text);
        ASSERT_TRUE(code->SaveFile(0));
        EXPECT_FALSE(active().model().modified());
    }
    // The backup is the text from before the first save. Had the second save replaced it, it would
    // begin with "A".
    EXPECT_EQ(ReadFile(dir / "main.~c"), "int main;\nint second;\n");
    EXPECT_EQ(ReadFile(dir / "main.c"), "ABint main;\nint second;\n");

    // The page's file turned into a folder: the write fails and says so.
    fs::remove(dir / "main.c");
    fs::create_directory(dir / "main.c");
    type("C");
    EXPECT_FALSE(code->SaveFile(0));
    EXPECT_TRUE(active().model().modified());
    ASSERT_EQ(reporter.kinds(), std::vector<int>{MessageError});
    EXPECT_EQ(reporter.messages[0].text.rfind("Can't save file: {" + path("main.c") + "}", 0), 0u);
    // The command may be enabled already or only after the next MenuEnable(). The comma expression
    // runs that update just when the first check fails, and either outcome passes.
    EXPECT_TRUE(mainEnabled("mSave") || (code->MenuEnable(), mainEnabled("mSave")));
}

TEST_F(TfCodeTest, AFileThatCannotBeReadOpensNoPage) {
    fs::create_directory(dir / "folder.c");
    // The literal is split because E is a hex digit and would otherwise be read as part of the \x
    // escape. The length of 7 is given since the text holds zero bytes, where a plain C string
    // would end.
    WriteFile(dir / "binary.c", std::string("\x7f"
                                            "ELF\0\0\1",
                                            7));
    WriteFile(dir / "locked.c", "int x;\n");
    fs::permissions(dir / "locked.c", fs::perms::none);
    // Opening a pipe for reading can block until a writer comes, so the editor has to find out
    // that it is no regular file without opening it. The check after the loop confirms this.
    test::WatchedFifo fifo(dir / "pipe.c");
    // The reasons are fragments of the expected message. "ermission" leaves out the first letter
    // so that either case of it matches.
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing.c", "\n\n\t- File does not exists."},
        {"folder.c", "directory"},
        {"pipe.c", "regular file"},
        {"binary.c", "not a text file"},
        {"locked.c", "ermission"},
    };
    for (const auto& c : cases) {
        // Root may read a file whatever its permission bits say, so this case would open a page.
        if (std::string_view(c.name) == "locked.c" && geteuid() == 0)
            continue;
        reporter.messages.clear();
        EXPECT_FALSE(open(c.name)) << c.name;
        EXPECT_EQ(code->pageCount(), 0u) << c.name;
        ASSERT_EQ(reporter.kinds(), std::vector<int>{MessageError}) << c.name;
        // Searching backwards from position 0 can match only there, which makes this a test for
        // the start of the text.
        EXPECT_EQ(reporter.messages[0].text.rfind("Can't open file: {" + path(c.name) + "}", 0),
                  0u);
        EXPECT_NE(reporter.messages[0].text.find(c.reason), std::string::npos)
            << reporter.messages[0].text;
    }
    EXPECT_FALSE(fifo.wasOpened());
}

TEST_F(TfCodeTest, AFileChangedOnDiskReloadsACleanPageAndAsksOnceForAModifiedOne) {
    WriteFile(dir / "other.c", "other\n");
    ASSERT_TRUE(open("main.c"));
    ASSERT_TRUE(open("other.c"));
    touchLater("main.c", "changed\n");
    // Switching to a page is what compares its file with the disk. The second page was active
    // during the change, so this switch is the first chance to notice it.
    code->pages()->setCurrentIndex(0);
    EXPECT_EQ(active().model().lineText(0), "changed") << "a clean page reloads silently";
    EXPECT_TRUE(reporter.silent());

    type("mine ");
    touchLater("main.c", "changed again\n");
    reporter.answers = {ResultNo};
    // main.c is already the active page, so the test has to leave it and come back to set off the
    // check. Answering No keeps the typed text.
    code->pages()->setCurrentIndex(1);
    code->pages()->setCurrentIndex(0);
    ASSERT_EQ(reporter.kinds(), std::vector<int>{MessageYesNo});
    EXPECT_EQ(active().model().lineText(0), "mine changed");
    // The same change is not asked about on every switch.
    code->pages()->setCurrentIndex(1);
    code->pages()->setCurrentIndex(0);
    EXPECT_TRUE(open("main.c"));
    EXPECT_EQ(reporter.messages.size(), 1u);

    // A newer change earns a new question, this time set off by opening the path of the page that
    // is already active. Yes drops the typed text and clears the modified state.
    touchLater("main.c", "third\n");
    reporter.answers = {ResultYes};
    EXPECT_TRUE(open("main.c"));
    EXPECT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(active().model().lineText(0), "third");
    EXPECT_FALSE(active().model().modified());
}

TEST_F(TfCodeTest, StatusBarReadsOneOneOnAFreshPageAndFollowsTheCaret) {
    ASSERT_TRUE(code->OpenFile(nullptr, {}));
    code->UpdateStatus();
    EXPECT_EQ(main.statusText(0), "1:1");
    EXPECT_EQ(main.statusText(1), "Insert");
    EXPECT_EQ(main.statusText(2), "");
    type("abcde");
    active().model().ToggleInsertMode();
    QApplication::processEvents();
    code->UpdateStatus();
    // The column comes first, then the line, both counted from 1: five typed characters take the
    // caret from column 0 to 5, shown as 6.
    EXPECT_EQ(main.statusText(0), "6:1");
    EXPECT_EQ(main.statusText(1), "Overwite");
    EXPECT_EQ(main.statusText(2), "Modified");
}

TEST_F(TfCodeTest, MenuEnableFollowsThePage) {
    const std::vector<std::string_view> pageCommands = {"mSave", "mSaveAs", "mUndo",   "mCut",
                                                        "mCopy", "mPaste",  "mDelete", "mSelectAll",
                                                        "mFind", "mReplace"};
    code->MenuEnable();
    for (std::string_view name : pageCommands)
        EXPECT_FALSE(mainEnabled(name)) << name << " without a page";
    EXPECT_FALSE(code->pageAction("mClosePage")->isEnabled());

    ASSERT_TRUE(open("main.c"));
    code->MenuEnable();
    for (std::string_view name : {"mSaveAs", "mPaste", "mSelectAll"})
        EXPECT_TRUE(mainEnabled(name)) << name;
    // The main window's Find and Replace wait for their dialogs; the page menu's follow.
    for (std::string_view name : {"mFind", "mReplace"})
        EXPECT_TRUE(code->pageAction(name)->isEnabled()) << name;
    for (std::string_view name : {"mSave", "mUndo", "mCut", "mCopy", "mDelete", "mSearchAgain"})
        EXPECT_FALSE(mainEnabled(name)) << name << " on a fresh page";

    type("x");
    // Typing gives Save and Undo something to act on; the selection does the same for Cut, Copy
    // and Delete.
    active().model().SelectAll();
    code->MenuEnable();
    for (std::string_view name : {"mSave", "mUndo", "mCut", "mCopy", "mDelete"})
        EXPECT_TRUE(mainEnabled(name)) << name << " after typing and selecting";
    EXPECT_TRUE(code->pageAction("mCut")->isEnabled());
    EXPECT_FALSE(code->pageAction("mSearchAgain")->isEnabled());
    // MenuEnable() asks this function, so the action changes only with the next call and not when
    // the function is set.
    code->setSearchAgainAvailable([] { return true; });
    code->MenuEnable();
    EXPECT_TRUE(code->pageAction("mSearchAgain")->isEnabled());
}

// The error list's entries: one missing file between two that exist.
class TfCodeErrorsTest : public TfCodeTest {
protected:
    TfCodeErrorsTest() {
        WriteFile(dir / "util.c", "a\nb\nc\nd\ne\n");
        ErrorList list;
        list.add("main.c:2: parse error before `second'");
        list.add("gone.c:4: no such file");
        list.add("util.c:5: warning: unused");
        code->showErrors(list);
    }
    int errorLine() { return active().model().errorLine(); }
    std::string activePath() { return code->slot(*code->activeSlot()).path; }
};

TEST_F(TfCodeErrorsTest, AnEntryOpensItsFileAtTheLineWithTheErrorMark) {
    EXPECT_EQ(code->errorPanelHeight(), ErrorPanelOpenHeight);
    ASSERT_TRUE(code->GotoError(0));
    // A page opened from an entry carries the resolved path, which differs from the folder's own
    // when that is reached through a symbolic link.
    EXPECT_EQ(activePath(), fs::canonical(dir / "main.c").string());
    EXPECT_EQ(active().model().caretLine(), 1);
    EXPECT_EQ(errorLine(), 2);
    EXPECT_TRUE(active().hasFocus() || QApplication::focusWidget() == &active());
    EXPECT_EQ(main.statusMessage(), "main.c:2: parse error before `second'");
    // An entry that leads nowhere only shows its text.
    EXPECT_FALSE(code->GotoError(1));
    EXPECT_EQ(code->pageCount(), 1u);
    EXPECT_EQ(main.statusMessage(), "gone.c:4: no such file");

    // Enter on a selected entry jumps too.
    code->errorList()->setCurrentRow(2);
    QTest::keyClick(code->errorList(), Qt::Key_Return);
    EXPECT_EQ(activePath(), fs::canonical(dir / "util.c").string());
    EXPECT_EQ(errorLine(), 5);
}

// A build entry that names an object opens it; where the object is gone, and for a search
// result in the same panel, the entry leads to its line.
TEST_F(TfCodeErrorsTest, GoToOpensTheObjectOfABuildEntryAndTheLineOtherwise) {
    const ObjectRef ok{SectionForms, 0, "Main", {1}, "Ok"};
    std::vector<ObjectRef> opened;
    bool objectThere = true;
    // The first function turns an entry's text into an object or nothing, the second tries to open
    // that object and tells whether it was there. Only when either has nothing to offer does
    // OpenEntry() go to the line.
    code->setObjectNavigation(
        [&](const std::string& entry) -> std::optional<ObjectRef> {
            return entry.starts_with("main.c") ? std::optional(ok) : std::nullopt;
        },
        [&](const ObjectRef& object) {
            opened.push_back(object);
            return objectThere;
        });
    EXPECT_TRUE(code->OpenEntry(0));
    EXPECT_EQ(opened, std::vector<ObjectRef>{ok});
    EXPECT_EQ(code->pageCount(), 0u) << "the object instead of the line";
    EXPECT_EQ(main.statusMessage(), "main.c:2: parse error before `second'");
    EXPECT_TRUE(code->OpenEntry(2)) << "no object: the line";
    EXPECT_EQ(activePath(), fs::canonical(dir / "util.c").string());
    objectThere = false;
    EXPECT_TRUE(code->OpenEntry(0));
    EXPECT_EQ(activePath(), fs::canonical(dir / "main.c").string());

    // The context menu's "Go to Line" is there for entries with a line only.
    code->errorList()->setCurrentRow(1);
    // Sending the signal by hand updates the menu's actions without popping it up. Entry 1 does
    // name a line, but of a file that does not exist, and its action is disabled.
    emit code->errorMenu()->aboutToShow();
    EXPECT_FALSE(code->errorMenu()->findChild<QAction*>("mGotoEntryLine")->isEnabled());
    code->errorList()->setCurrentRow(0);
    emit code->errorMenu()->aboutToShow();
    EXPECT_TRUE(code->errorMenu()->findChild<QAction*>("mGotoEntryLine")->isEnabled());

    objectThere = true;
    opened.clear();
    code->beginResults();
    code->addResults({"main.c:1: int main;"});
    code->endResults();
    EXPECT_TRUE(code->OpenEntry(0));
    EXPECT_TRUE(opened.empty()) << "a search result is no build entry";
    EXPECT_EQ(active().model().caretLine(), 0);
}

TEST_F(TfCodeErrorsTest, NextErrorSkipsTheMissingFileAndStaysOnTheLast) {
    // With no entry selected the first step goes to row 0. Row 1 is passed over in both directions
    // without a message, and a step beyond the last entry changes nothing.
    code->NextError();
    EXPECT_EQ(code->errorList()->currentRow(), 0);
    EXPECT_EQ(errorLine(), 2);
    code->NextError();
    EXPECT_EQ(code->errorList()->currentRow(), 2);
    EXPECT_EQ(activePath(), fs::canonical(dir / "util.c").string());
    code->NextError();
    EXPECT_EQ(code->errorList()->currentRow(), 2);
    code->PreviousError();
    EXPECT_EQ(code->errorList()->currentRow(), 0);
    EXPECT_EQ(activePath(), fs::canonical(dir / "main.c").string());
    EXPECT_TRUE(reporter.silent());
}

TEST_F(TfCodeErrorsTest, TheErrorMenuClearsOneOrAll) {
    code->errorList()->setCurrentRow(1);
    code->errorMenu()->findChild<QAction*>("mClear")->trigger();
    EXPECT_EQ(code->errorEntries(),
              (std::vector<std::string>{"main.c:2: parse error before `second'",
                                        "util.c:5: warning: unused"}));
    code->errorMenu()->findChild<QAction*>("mClearAll")->trigger();
    EXPECT_TRUE(code->errorEntries().empty());
}

TEST_F(TfCodeTest, TheFindInFilesHostOffersTheCaretTextThePagesAndThePanel) {
    EXPECT_EQ(code->searchTextAtCursor(), std::nullopt);
    ASSERT_TRUE(open("main.c"));
    ASSERT_TRUE(code->OpenFile(nullptr, {}));
    WriteFile(dir / "util.c", "x\n");
    ASSERT_TRUE(open("util.c"));
    // The new text has no path and is left out.
    EXPECT_EQ(code->openPagePaths(), (std::vector<std::string>{path("main.c"), path("util.c")}));
    code->pages()->setCurrentIndex(0);
    // Column 5 is the second letter of "second"; the whole word is taken, not the part from the
    // caret on.
    active().model().MoveCaret(1, 5);
    EXPECT_EQ(code->searchTextAtCursor(), "second");
    active().model().SetSelection(2, 15);
    EXPECT_EQ(code->searchTextAtCursor(), "int s") << "the selection's last line";
    settings.editor.findText = false;
    code->applySettings(settings);
    EXPECT_EQ(code->searchTextAtCursor(), std::nullopt);

    code->beginResults();
    EXPECT_EQ(code->errorPanelHeight(), ErrorPanelOpenHeight);
    code->addResults({path("util.c") + ":1: x"});
    code->endResults();
    EXPECT_EQ(code->errorList()->currentRow(), 0);
    // A search that adds no results closes the panel again.
    code->beginResults();
    code->endResults();
    EXPECT_EQ(code->errorPanelHeight(), 0);
}

TEST_F(TfCodeTest, TheSourceHeaderSwitchOpensBothCompanionsOfAnExactExtension) {
    WriteFile(dir / "x.c", "");
    WriteFile(dir / "x.h", "");
    WriteFile(dir / "x.hpp", "");
    WriteFile(dir / "y.C", "");
    WriteFile(dir / "y.h", "");
    ASSERT_TRUE(open("y.C"));
    // The extension is compared with its case, so y.C has no companions here although y.h exists.
    code->SwitchSourceHeader();
    EXPECT_EQ(code->pageCount(), 1u);
    ASSERT_TRUE(open("x.c"));
    // Both headers get a page, and the one opened last becomes active.
    code->SwitchSourceHeader();
    EXPECT_EQ(code->openPagePaths(),
              (std::vector<std::string>{path("y.C"), path("x.c"), path("x.h"), path("x.hpp")}));
    EXPECT_EQ(code->slot(*code->activeSlot()).path, path("x.hpp"));
}

TEST_F(TfCodeTest, GoToLineCountsFromOneAndClamps) {
    ASSERT_TRUE(open("main.c"));
    std::optional<long long> typed;
    code->setLineAsker([&](int current, int lines) {
        EXPECT_EQ(current, 1);
        // The line break at the end of the file starts a third, empty line, which is also where
        // the too large 99 ends up.
        EXPECT_EQ(lines, 3);
        return typed;
    });
    for (const auto& [line, caret] : {std::pair{2LL, 1}, {99LL, 2}, {0LL, 0}}) {
        typed = line;
        // Puts the caret back on the first line so that the function above is given 1 as the
        // current line in each round.
        active().model().MoveCaret(0, 0);
        code->GotoLine();
        EXPECT_EQ(active().model().caretLine(), caret) << line;
    }
}

// The main window's Find and Search Again reach the active page through the window's own
// find dialog, which starts with the word at the caret.
TEST_F(TfCodeTest, TheMainWindowsSearchCommandsActOnTheActivePage) {
    ASSERT_TRUE(open("main.c"));
    EXPECT_FALSE(mainEnabled("mSearchAgain"));
    main.runCommand(*FindMainCommand("mFind"));
    // The window may own more than one search dialog, so the one on screen is picked. runCommand()
    // has returned while the dialog is still open, which allows the test to inspect and reject it.
    const QList<SearchDialog*> dialogs = code->findChildren<SearchDialog*>();
    SearchDialog* find = nullptr;
    for (SearchDialog* dialog : dialogs)
        if (dialog->isVisible())
            find = dialog;
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->findText(), "int");
    find->reject();
    code->MenuEnable();
    EXPECT_TRUE(mainEnabled("mSearchAgain"));
    for (int expectedLine : {0, 1}) {
        main.runCommand(*FindMainCommand("mSearchAgain"));
        EXPECT_EQ(active().model().caretLine(), expectedLine);
        EXPECT_EQ(active().model().SelectedText(), "int");
    }
}

// Every key of the page menu and the main window, pressed with the focus in an editor,
// reaches exactly one command: the page menu's in here, the main window's otherwise.
TEST_F(TfCodeTest, EachShortcutReachesOneCommandWithTheFocusInAnEditor) {
    ASSERT_TRUE(open("main.c"));
    type("x");
    active().model().SelectAll();
    QApplication::setActiveWindow(&main);
    active().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &active(); }));
    std::map<QAction*, int> fired;
    std::vector<QAction*> all;
    for (QAction* action : code->findChildren<QAction*>())
        if (!action->shortcut().isEmpty())
            all.push_back(action);
    // Entries below this index come from the page menu, which the search for the expected action
    // depends on.
    const std::size_t pageActions = all.size();
    for (QAction* action : main.findChildren<QAction*>())
        if (!action->shortcut().isEmpty())
            all.push_back(action);
    for (QAction* action : all) {
        // Disconnecting drops every receiver of the signal. An action found in both searches thus
        // loses its first counter before it gets the second, and one key press still counts once.
        action->setEnabled(true);
        // Counted only: the commands themselves would open dialogs.
        action->disconnect(SIGNAL(triggered(bool)));
        QObject::connect(action, &QAction::triggered, [&fired, action] { ++fired[action]; });
    }
    for (std::size_t k = 0; k < all.size(); ++k) {
        QAction* action = all[k];
        const QKeySequence keys = action->shortcut();
        // A main window key that the page menu also has belongs to the page menu here.
        QAction* expected = action;
        for (std::size_t p = 0; p < pageActions; ++p)
            if (all[p]->shortcut() == keys)
                expected = all[p];
        fired.clear();
        // Keep the commands enabled whatever MenuEnable decides.
        for (QAction* a : all)
            a->setEnabled(true);
        code->setSearchAgainAvailable([] { return true; });
        // The keys go to the widget with the focus, as real typing does, so a key that no command
        // takes could end up in the text.
        QTest::keySequence(QApplication::focusWidget(), keys);
        EXPECT_EQ(fired[expected], 1)
            << keys.toString().toStdString() << " " << expected->objectName().toStdString();
        int total = 0;
        for (const auto& [a, count] : fired)
            total += count;
        EXPECT_EQ(total, 1) << keys.toString().toStdString();
    }
    EXPECT_EQ(active().model().lineText(0), "xint main;") << "no key reached the text";
}

// A build with the stand-in tools that finds an error leaves the editor on its line.
TEST(TfCodeBuildTest, ABuildWithAnErrorLandsOnTheLine) {
    // The test data lies two levels below the source folder, which also holds the example project
    // and the tools.
    const fs::path sources = fs::path(QUILLANE_TEST_DATA).parent_path().parent_path();
    const std::string tools = (sources / "tests" / "tools").string();
    test::RecordingReporter reporter;
    test::TempDir dir;
    fs::copy(sources / "examples" / "Hello", dir.path());
    Project project;
    test::FakeProjectHost host;
    test::ScratchSettings settingsFile;
    test::FakeFonts fonts;
    RecentLists recent;
    ProjectSession session{project, host, settingsFile.file, fonts, recent};
    OpenProject(session, (dir / "Hello.ppp").string());
    // Added after the project is opened, the file becomes child 1 of Units, the node used below to
    // open its page.
    project.tree.section(SectionUnits).addChild("util.c");
    WriteFile(dir / "util.c", "int Util(void) {\n    SYNTAX_ERROR\n}\n");
    Settings settings;
    settings.path.use = true;
    settings.path.pilrc = tools;
    settings.path.gcc = tools;
    settings.options.beepInfo = false;
    TfMain main(Options());
    auto* output = new TfRes;
    auto* code = new TfCode;
    main.addChildWindow(output, ChildKindStandard);
    main.addChildWindow(code, ChildKindStandard);
    code->setProject(&project);
    code->attach(main);
    code->applySettings(settings);
    // Declared after the main window and the settings, the controller is destroyed before the
    // things it refers to.
    BuildController controller(project, settings, *output, &main, code);
    controller.setSaveHandlers([code] { code->SaveAllFiles(); }, [] {});
    controller.setFinishedHandler(
        [code](bool noErrors, const std::string& script, const std::string& header) {
            code->buildFinished(noErrors, script, header);
        });
    controller.attach(main);
    main.setProjectOpen(true);
    // The stop request is not tied to this build or controller, so it is cleared before the build
    // and again at the end, leaving nothing for other tests.
    ClearStopRequest();

    // The page's unsaved change is saved before compiling.
    ASSERT_TRUE(
        code->OpenFile(&project.tree.section(SectionUnits).child(1), (dir / "util.c").string()));
    // One typed space marks the page modified; finding it in the file afterwards proves that the
    // build saved the page.
    code->activeEditor()->model().TypeChar(' ');
    main.runCommand(*FindMainCommand("mBuild"));

    EXPECT_EQ(ReadFile(dir / "util.c"), " int Util(void) {\n    SYNTAX_ERROR\n}\n");
    ASSERT_GE(code->errorEntries().size(), 2u);
    // The error is the second entry, so the jump has to pick row 1 rather than simply the first
    // row.
    EXPECT_EQ(code->errorEntries()[1], "util.c:2: parse error before `SYNTAX_ERROR'");
    EXPECT_EQ(code->errorPanelHeight(), ErrorPanelOpenHeight);
    EXPECT_EQ(code->errorList()->currentRow(), 1);
    EXPECT_EQ(code->pageCount(), 1u) << "the jump opens the page that is open already";
    EXPECT_EQ(code->activeEditor()->model().caretLine(), 1);
    EXPECT_EQ(code->activeEditor()->model().errorLine(), 2);
    EXPECT_FALSE(project.resourcesChanged);
    ClearStopRequest();
}

} // namespace
} // namespace quillane::ui
