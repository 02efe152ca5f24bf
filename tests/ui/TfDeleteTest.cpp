/*
 * Checks which build products the clean dialog lists and deletes, using real files in a temporary
 * directory. The fixture fills the project and writes the files, and each test shows the dialog
 * before it reads the list, because the listing depends on the project and files as they are then.
 */
#include "ui/pipeline/TfDelete.h"

#include "core/project/ProjectFixtures.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

// Project Hello in a directory holding the tool chain's files, a backup and a note.
class TfDeleteTest : public testing::Test {
protected:
    // The dialog is built on a project that is still empty; filling it afterwards works because
    // nothing is read from the list before show().
    TfDeleteTest() : dialog(project) {
        test::BuildStarterTree(project, "Hello", 1001);
        project.projectOpen = true;
        project.name = "Hello";
        project.directory = dir.path().string();
        for (const char* name : {"Hello.prc", "Hello", "main.o", "Hello.~pp", "notes.txt"})
            test::WriteFile(dir / name, "x");
    }
    QStringList listed() const {
        QStringList names;
        for (int row = 0; row < dialog.fileList()->count(); ++row)
            names << dialog.fileList()->item(row)->text();
        return names;
    }

    test::RecordingReporter reporter;
    test::TempDir dir;
    Project project;
    TfDelete dialog;
};

TEST_F(TfDeleteTest, TheCheckBoxesChooseWhatIsListed) {
    const QString full = QString::fromStdString(dir.path().string()) + "/";
    struct Case {
        QCheckBox* box;
        QStringList expected; // after clicking the box
    };
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Clean Project");
    EXPECT_EQ(dialog.projectLabel()->text(), full + "Hello");
    EXPECT_EQ(listed(), (QStringList{"main.o", "Hello", "Hello.prc"}));
    // Clicks add up from row to row: the first adds the backup, the second drops Hello.prc, and
    // the third puts the directory before the three names left.
    const std::vector<Case> cases = {
        {dialog.backupBox(), {"main.o", "Hello.~pp", "Hello", "Hello.prc"}},
        {dialog.programBox(), {"main.o", "Hello.~pp", "Hello"}},
        {dialog.fullPathBox(), {full + "main.o", full + "Hello.~pp", full + "Hello"}},
    };
    for (const Case& c : cases) {
        c.box->click();
        EXPECT_EQ(listed(), c.expected) << c.box->text().toStdString();
    }
}

TEST_F(TfDeleteTest, DeleteAllRemovesWhatIsListedAndNothingElse) {
    // Without its owner write bit main.o is left off the list, and so it must survive the
    // deletion.
    fs::permissions(dir / "main.o", fs::perms::owner_write, fs::perm_options::remove);
    dialog.show();
    EXPECT_EQ(listed(), (QStringList{"Hello", "Hello.prc"}));
    dialog.findChild<QPushButton*>("bDelete")->click();
    EXPECT_TRUE(listed().isEmpty());
    // The backup stays because its box is off by default, and notes.txt because it is not listed
    // at all.
    for (const char* kept : {"main.o", "Hello.~pp", "notes.txt"})
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    EXPECT_FALSE(fs::exists(dir / "Hello"));
    EXPECT_FALSE(fs::exists(dir / "Hello.prc"));
}

TEST_F(TfDeleteTest, ClosedProjectListsNothing) {
    project.projectOpen = false;
    dialog.show();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(reporter.messages.empty());
}

} // namespace
} // namespace quillane::ui
