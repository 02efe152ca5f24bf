/*
 * Drives the modal setup dialog through its pages and control names as a user would, and checks
 * command previews, the Apply button, the settings file and the calls made to the program around
 * it. The fixture supplies those surroundings as callbacks over one temporary ini file. An Apply
 * therefore travels from the fields to the file, from there through the load callback into
 * `current`, and back into the fields. The tests act inside whileOpen, because exec() blocks until
 * the dialog closes. Checks placed after it see the state once the dialog has closed, including
 * the extra load that a Cancel makes.
 */
#include "ui/shell/TfSetup.h"

#include "core/shell/SetupBrowse.h"
#include "support/TempDir.h"
#include "ui/resedit/WhenModal.h"
#include "ui/shell/SetupPages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

// The dialog over a settings file of its own, with every service and platform dialog
// recorded. The file was edited by hand: RO is set, and a section no page knows is kept.
class TfSetupTest : public testing::Test {
protected:
    // The file has to be written before it is loaded, and `current` filled before the dialog is
    // built, since the dialog reads it by reference through services.current.
    TfSetupTest() {
        test::WriteFile(path(), "[Compiler]\nRO=1\n[Mine]\nKept=yes\n");
        // Loads directly instead of through the service, so `loads` stays 0 until the dialog
        // itself asks for a load.
        current = LoadSettings(file);
        SetupContext context;
        context.file = &file;
        // Answers at once with `chosen` and records the filter and start folder. An empty `chosen`
        // plays the part of a cancelled dialog.
        context.dialogs.chooseFile = [this](int filter, const QString& start) {
            fileRequests.push_back({filter, start.toStdString()});
            return QString::fromStdString(chosen);
        };
        context.dialogs.chooseDirectory = [this](const QString& start) {
            directoryRequests.push_back(start.toStdString());
            return QString::fromStdString(chosen);
        };
        SetupServices services;
        services.current = [this]() -> const Settings& { return current; };
        services.loadSettings = [this] {
            // Replaces the object that services.current refers to, so the dialog sees the reloaded
            // values the next time it asks.
            ++loads;
            current = LoadSettings(file);
        };
        // Keeps a copy of the edited settings and leaves `current` alone, so a test can tell an
        // immediate effect from a saved one.
        services.applyAtOnce = [this](const Settings& edited) { atOnce.push_back(edited); };
        services.hidden = [this] { ++hides; };
        services.report = [this](const std::string& text) { reports.push_back(text); };
        dialog = std::make_unique<TfSetup>(std::move(context), std::move(services));
    }

    std::filesystem::path path() const { return dir / "quillane.ini"; }

    // Opens the dialog, lets `act` work on it, and closes it with Cancel unless `act` did.
    void whileOpen(const std::function<void(TfSetup&)>& act) {
        // Has to be set up before exec(), which does not return while the dialog is open. The
        // visibility check keeps a dialog already closed by OK or Cancel from being cancelled
        // again, which would spoil the counts in `hides` and `loads`.
        test::WhenModal<TfSetup>([act](TfSetup& shown) {
            act(shown);
            if (shown.isVisible())
                shown.cancel();
        });
        dialog->exec();
    }

    // The page by its caption, brought to the front as a click on its tab does.
    SetupPage& showPage(const char* caption) {
        // The position in SetupPageKinds serves as both tab index and page index, so the two
        // orders must agree.
        for (std::size_t k = 0; k < SetupPageKinds.size(); ++k)
            if (std::string(SetupPageKinds[k].caption) == caption) {
                dialog->pages()->setCurrentIndex(static_cast<int>(k));
                return *dialog->page(static_cast<int>(k));
            }
        // ADD_FAILURE records the failure without leaving the function, so a page must still be
        // returned.
        ADD_FAILURE() << "no page " << caption;
        return *dialog->page(0);
    }
    // Finds a control by object name and type on whichever page it sits, shown or not.
    template <typename Control> Control* control(const char* name) {
        auto* found = dialog->findChild<Control*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Replaces the field's text as typing does.
    void type(const char* field, const std::string& text) {
        // Selecting everything first makes the first key replace the old text. An empty string
        // would send no keys and leave the old text standing, hence the Delete key.
        QLineEdit* edit = control<QLineEdit>(field);
        edit->selectAll();
        if (text.empty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, QString::fromStdString(text));
    }
    // As a click of the user does, wherever the button is.
    void click(const char* button) { control<QAbstractButton>(button)->click(); }
    // Tries an edit field first and a label second, so a name that fits neither is reported by the
    // label lookup.
    std::string text(const char* name) {
        if (auto* edit = dialog->findChild<QLineEdit*>(name))
            return edit->text().toStdString();
        return control<QLabel>(name)->text().toStdString();
    }
    bool applyEnabled() const { return dialog->applyButton()->isEnabled(); }

    // Declaration order matters from here on: `file` is built from path(), which reads `dir`.
    // `dialog` comes last so that it is destroyed first, while the file and the records its
    // callbacks use still exist.
    test::TempDir dir;
    IniFile file{path()};
    Settings current;
    std::string chosen;
    std::vector<std::pair<int, std::string>> fileRequests;
    std::vector<std::string> directoryRequests;
    // Counts loads asked for by the dialog: one for an Apply or OK that succeeds, one for a
    // Cancel.
    int loads = 0;
    int hides = 0;
    std::vector<Settings> atOnce;
    std::vector<std::string> reports;
    std::unique_ptr<TfSetup> dialog;
};

// No page sets -ro here; the fixture's file holds RO=1. Typing replaces the whole field, so -q has
// to be typed again to stay in the command.
TEST_F(TfSetupTest, PilrcParametersChangeTheOutputPreview) {
    whileOpen([&](TfSetup&) {
        showPage("pilrc");
        EXPECT_EQ(text("lPilrcOut"), "pilrc -ro -q \"FileName.rcp\"");
        type("ePilrc", "-q -allowEditID");
        EXPECT_EQ(text("lPilrcOut"), "pilrc -ro -q -allowEditID \"FileName.rcp\"");
        EXPECT_TRUE(applyEnabled());
    });
}

TEST_F(TfSetupTest, PreviewsShowWhatOtherPagesSetWhenTheirPageIsShown) {
    whileOpen([&](TfSetup&) {
        showPage("Path");
        type("pathPILRC", "/opt/pilrc");
        type("pathGCC", "/opt/palmdev");
        // The box starts clear, so this one click turns the use of the typed folders on.
        click("pathUSE");
        showPage("...gcc");
        click("prc22");
        showPage("pilrc");
        EXPECT_EQ(text("lPilrcOut"), "/opt/pilrc/pilrc -ro -q \"FileName.rcp\"");
        showPage("...obj-res");
        EXPECT_EQ(text("lGCC3"), "/opt/palmdev/m68k-palmos-obj-res  \"FileName\"");
        showPage("...gcc");
        // The obj-res preview is checked once before and once after this click, to show that the
        // page picks up the change when it is shown again.
        click("prcMulti");
        showPage("...obj-res");
        EXPECT_EQ(text("lGCC3"), "(not run with multiple code resources)");
        showPage("build-prc");
        EXPECT_EQ(text("lGCC4"), "/opt/palmdev/build-prc \"FileName.def\"  -o \"FileName.prc\" "
                                 "\"AppName\" -c AppId FileName.ro");
    });
}

TEST_F(TfSetupTest, PrcToolsVersionsAreOneGroupThatStartsClear) {
    whileOpen([&](TfSetup&) {
        showPage("...gcc");
        // One digit per button in the order prc20, prc050, prc22, so "001" means that only prc22
        // is checked.
        auto checked = [&] {
            std::string state;
            for (const char* name : {"prc20", "prc050", "prc22"})
                state += control<QRadioButton>(name)->isChecked() ? '1' : '0';
            return state;
        };
        EXPECT_EQ(checked(), "000");
        click("prc22");
        EXPECT_EQ(checked(), "001");
        EXPECT_EQ(text("lGCC1"), "m68k-palmos-gcc -O1 -c \"File1.c\" -o \"File1.o\"");
        click("prc20");
        EXPECT_EQ(checked(), "100");
        // A second click on the checked button must leave it checked: once a version is chosen,
        // clicking cannot bring back "000".
        click("prc20");
        EXPECT_EQ(checked(), "100");
        click("prc050");
        EXPECT_EQ(checked(), "010");
        EXPECT_EQ(text("lGCC1"), "m68k-palmos-coff-gcc -O1 -c \"File1.c\" -o \"File1.o\"");
    });
}

TEST_F(TfSetupTest, GccDefaultLeavesPassTwoEmptyWhereAFreshStartHasO1) {
    whileOpen([&](TfSetup&) {
        showPage("...gcc");
        EXPECT_EQ(text("eGCC2"), "-O1");
        type("eGCC1", "-O3");
        type("eGCC2e", "-lm");
        // The typing above may have enabled Apply already. Clearing it here means the last check
        // can pass only if the Default button enables it.
        dialog->applyButton()->setEnabled(false);
        click("bGCCDefault");
        EXPECT_EQ(text("eGCC1"), "-O1");
        EXPECT_EQ(text("eGCC2"), "");
        EXPECT_EQ(text("eGCC2e"), "");
        // The double blanks are part of the expected text; eGCC2 and eGCC2e are both empty at this
        // point.
        EXPECT_EQ(text("lGCC2"), "m68k-palmos-coff-gcc  \"File1.o\" \"File2.o\"  -o \"FileName\"");
        EXPECT_TRUE(applyEnabled());
    });
}

TEST_F(TfSetupTest, DefaultButtonsSetTheirPagesValues) {
    whileOpen([&](TfSetup&) {
        const std::pair<const char*, std::vector<std::pair<const char*, const char*>>> pages[] = {
            {"bPilrcDefault", {{"ePilrc", "-q"}}},
            {"bGCC3Default", {{"eGCC3", ""}}},
            {"Button2", {{"eGCC4", ""}}},
            {"piDefault", {{"pipe_RW_Buf", "40"}, {"pipe_TimeOut", "100"}, {"pipe_Loop", "150"}}},
        };
        for (const auto& [button, fields] : pages) {
            // "7x" equals none of the defaults, so a match after the click shows that the button
            // wrote the field.
            for (const auto& [field, value] : fields)
                control<QLineEdit>(field)->setText("7x");
            click(button);
            for (const auto& [field, value] : fields)
                EXPECT_EQ(text(field), value) << button;
        }
    });
}

TEST_F(TfSetupTest, ApplyWritesTheFileAndReadsItBack) {
    whileOpen([&](TfSetup&) {
        showPage("pilrc");
        type("ePilrc", "-allowEditID");
        showPage("Pipe");
        // The sign shows that the number is stored as an integer and not as typed: "+200" goes to
        // the file as "200", and the reload puts "200" back into the field.
        type("pipe_Loop", "+200");
        click("bApply");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(applyEnabled());
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(text("pipe_Loop"), "200");
    });
    EXPECT_EQ(file.readString("Compiler", "Pilrc", ""), "-allowEditID");
    EXPECT_EQ(file.readString("Pipe", "pipe_Loop", ""), "200");
    // Cancel after Apply reads the file again, which now holds the applied values.
    EXPECT_EQ(current.compiler.pilrc, "-allowEditID");
}

TEST_F(TfSetupTest, RoSetByHandSurvivesEveryApply) {
    whileOpen([&](TfSetup&) {
        // Each round types something first, because a click on a disabled Apply button does
        // nothing. Every Apply also reloads the file, so a key lost in one round would be missing
        // from the next.
        for (const char* options : {"-q -a", "-q -b", "-q"}) {
            showPage("pilrc");
            type("ePilrc", options);
            click("bApply");
        }
    });
    EXPECT_EQ(file.readString("Compiler", "RO", ""), "1");
    EXPECT_TRUE(current.compiler.ro);
    EXPECT_EQ(file.readString("Mine", "Kept", ""), "yes");
}

TEST_F(TfSetupTest, CancelChangesNothing) {
    // Writes the loaded settings out before the snapshot is taken, so the file is compared in the
    // form that saving gives it.
    SaveSettings(file, current);
    const std::string before = test::ReadFile(path());
    const Settings loaded = current;
    whileOpen([&](TfSetup&) {
        showPage("pilrc");
        type("ePilrc", "-allowEditID");
        showPage("Editor");
        click("cbInsert");
        // The insert box takes effect without Apply, so its value has already gone out when Cancel
        // is clicked.
        EXPECT_EQ(atOnce.size(), 1u);
        EXPECT_FALSE(atOnce.back().editor.insertMode);
        click("bCancel");
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(test::ReadFile(path()), before);
    // The single load is Cancel's own.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(current, loaded);
    EXPECT_EQ(hides, 1);
}

TEST_F(TfSetupTest, OkAppliesAndCloses) {
    whileOpen([&](TfSetup&) {
        showPage("Tools");
        type("eCapt3", "Glyphor");
        click("bOK");
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(file.readString("Tools", "Capt3", ""), "Glyphor");
    // The load belongs to the Apply step of OK; closing afterwards adds no second one, unlike a
    // Cancel after Apply.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(hides, 1);
}

TEST_F(TfSetupTest, OpeningAlwaysStartsWithApplyDisabled) {
    whileOpen([&](TfSetup&) {
        EXPECT_FALSE(applyEnabled());
        showPage("Pipe");
        // "many" is no integer, so OK is refused and the dialog stays open with Apply enabled.
        // whileOpen then cancels it, and the second opening must show neither the text nor the
        // enabled button.
        type("pipe_Loop", "many");
        click("bOK");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(applyEnabled());
    });
    whileOpen([&](TfSetup&) {
        EXPECT_FALSE(applyEnabled());
        EXPECT_EQ(text("pipe_Loop"), "150");
    });
}

TEST_F(TfSetupTest, FailedWriteIsReportedAndKeepsTheDialogAsItIs) {
    namespace fs = std::filesystem;
    // Taking away the write bits makes the save fail while the file can still be read for the
    // comparison.
    fs::permissions(path(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string before = test::ReadFile(path());
    whileOpen([&](TfSetup&) {
        showPage("pilrc");
        type("ePilrc", "-allowEditID");
        click("bOK");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(applyEnabled());
        EXPECT_EQ(text("ePilrc"), "-allowEditID");
    });
    ASSERT_EQ(reports.size(), 1u);
    // Looks only for the system's error text, leaving the rest of the message free.
    EXPECT_NE(reports[0].find("Permission denied"), std::string::npos) << reports[0];
    EXPECT_EQ(test::ReadFile(path()), before);
    fs::permissions(path(), fs::perms::owner_write, fs::perm_options::add);
}

// A refused integer: its message names the field, its page comes to the front with the
// text selected, keys before it are written and it and those after are not.
struct RefusedCase {
    // Also compared with the tab text, to see which page came to the front.
    const char* page;
    const char* field;
    const char* caption;
};

class RefusedIntegerTest : public TfSetupTest, public testing::WithParamInterface<RefusedCase> {};

// Shows the order of writing by where it stops. With eAutoID refused, Capt3 is already in the file
// as "Before" while pipe_Loop's 77 is not; with eGridSize refused, neither is.
TEST_P(RefusedIntegerTest, NamesItsFieldAndWritesNothingAfterIt) {
    whileOpen([&](TfSetup&) {
        showPage("Tools");
        type("eCapt3", "Before");
        showPage("Pipe");
        type("pipe_Loop", "77");
        showPage(GetParam().page);
        type(GetParam().field, "abc");
        // Leaves the page with the bad value, so that finding it in front afterwards proves the
        // dialog switched back.
        showPage("pilrc");
        click("bApply");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], std::string("'abc' is not a valid integer value\nin the field \"") +
                                  GetParam().caption + "\"");
        EXPECT_EQ(dialog->pages()->tabText(dialog->pages()->currentIndex()), GetParam().page);
        QLineEdit* field = control<QLineEdit>(GetParam().field);
        EXPECT_EQ(field->selectedText(), "abc");
        EXPECT_TRUE(applyEnabled());
        // Checked while the dialog is open, because the Cancel that follows loads the file.
        EXPECT_EQ(loads, 0);
    });
    // Holds for all three cases, pipe_TimeOut included: within the Pipe page, the time-out is
    // handled before the loop value.
    EXPECT_EQ(file.readString("Pipe", "pipe_Loop", "none"), "none");
    const bool beforeTools = std::string(GetParam().field) == "eGridSize";
    EXPECT_EQ(file.readString("Tools", "Capt3", "none"), beforeTools ? "none" : "Before");
}

// The field name becomes the test's suffix, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Fields, RefusedIntegerTest,
                         testing::Values(RefusedCase{"Display", "eGridSize", "Grid size:"},
                                         RefusedCase{"Options", "eAutoID", "Start Auto ID:"},
                                         RefusedCase{"Pipe", "pipe_TimeOut",
                                                     "Time-out interval, in milliseconds:"}),
                         [](const auto& info) { return std::string(info.param.field); });

TEST_F(TfSetupTest, SomeControlsDoNotEnableApplyButTheirValuesAreSaved) {
    const char* const silentBoxes[] = {"cbCompileInfo", "cbBitmapPath", "cbBeep", "pathUSE",
                                       "cEdit1",        "cEdit5",       "cPipe1", "cPipe2",
                                       "cPipe3",        "cPipe5"};
    const char* const silentFields[] = {"eAutoID", "eExt1", "eExt5", "eCommand2", "eCommand5"};
    whileOpen([&](TfSetup&) {
        for (const char* box : silentBoxes)
            click(box);
        // The number suits the text fields and also eAutoID, where text that is no integer would
        // make OK refuse to close.
        for (const char* field : silentFields)
            type(field, "1234");
        EXPECT_FALSE(applyEnabled());
        click("bOK");
    });
    // The clicks toggle, so the stored values tell the starting state: the beep was on and becomes
    // 0, while pathUSE and cPipe5 were off and become 1.
    EXPECT_EQ(file.readString("Options", "BeepInfo", ""), "0");
    EXPECT_EQ(file.readString("Options", "AutoID", ""), "1234");
    EXPECT_EQ(file.readString("Path", "USE", ""), "1");
    EXPECT_EQ(file.readString("Association", "Pipe5", ""), "1");
    EXPECT_EQ(file.readString("Association", "Command2", ""), "1234");
}

TEST_F(TfSetupTest, TheOtherExternControlsEnableApply) {
    // Opens the dialog anew for each control, since Apply starts disabled at every opening and one
    // control's effect cannot hide another's. `chosen` matters only to the browse button.
    for (const char* name : {"eCommand1", "cPipe4", "eCommand3Browse"}) {
        chosen = "/opt/palm/bin/prc2pdb";
        whileOpen([&](TfSetup&) {
            if (std::string(name) == "eCommand1")
                type(name, "pilrc @.rcp");
            else
                click(name);
            EXPECT_TRUE(applyEnabled()) << name;
        });
    }
}

TEST_F(TfSetupTest, BrowseButtonsFillTheirFields) {
    whileOpen([&](TfSetup&) {
        showPage("Tools");
        chosen = "/opt/palm tools/Glyphor.tool";
        click("ePath5Browse");
        EXPECT_EQ(text("ePath5"), chosen);
        // Browsing for ePath5 also fills its caption with the file name, whereas browsing for
        // ePath1 below leaves eCapt3 empty.
        EXPECT_EQ(text("eCapt5"), "Glyphor.tool");
        EXPECT_TRUE(applyEnabled());
        click("ePath1Browse");
        EXPECT_EQ(text("ePath1"), chosen);
        EXPECT_EQ(text("eCapt3"), "");

        showPage("API Help");
        chosen = "/usr/share/doc/palm/Reference.pdf";
        click("eAPIBrowse");
        // This field keeps the folder of the chosen file with its closing slash; eHelp below keeps
        // the full path.
        EXPECT_EQ(text("eAPI"), "/usr/share/doc/palm/");
        chosen = "/usr/share/doc/palm/api.html";
        click("eHelpBrowse");
        EXPECT_EQ(text("eHelp"), chosen);

        showPage("Path");
        // Neither "missing" nor "missing/bin" exists, so the folder dialog is expected to start at
        // the nearest folder above that does, the temporary one.
        type("pathGCC", dir.path().string() + "/missing/bin");
        chosen = "/opt/palmdev/bin";
        click("pathGCCBrowse");
        EXPECT_EQ(text("pathGCC"), chosen);
    });
    // The complete lists are compared, so an extra dialog, a wrong filter or a different order
    // fails too.
    EXPECT_EQ(fileRequests, (std::vector<std::pair<int, std::string>>{{BrowsePrograms, ""},
                                                                      {BrowsePrograms, ""},
                                                                      {BrowseAcrobat, ""},
                                                                      {BrowseHelpFile, ""}}));
    EXPECT_EQ(directoryRequests, std::vector<std::string>{dir.path().string()});
}

TEST_F(TfSetupTest, CancelledBrowseChangesNothing) {
    whileOpen([&](TfSetup&) {
        showPage("Tools");
        // setText fills the field without the key events of type(), and Apply is still disabled
        // afterwards, as the last check needs.
        control<QLineEdit>("ePath4")->setText("/bin/true");
        // With no answer from the file dialog, the old path must stay and Apply must not be
        // enabled.
        chosen.clear();
        click("ePath4Browse");
        EXPECT_EQ(text("ePath4"), "/bin/true");
        EXPECT_FALSE(applyEnabled());
    });
}

} // namespace
} // namespace quillane::ui
