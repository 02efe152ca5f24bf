/*
 * Exercises the template dialog over a real folder: listing and filtering, previewing, renaming
 * and describing, importing into a project, and keeping its window place. The fixture copies the
 * shipped templates into a temporary folder, so renames and new descriptions leave the originals
 * alone, and adds one template that cannot be read and one file that must not be listed. A
 * recorder takes the part of the preview window and shares one open flag with the dialog, which
 * tests also set by hand. Tests that look at the list call show() first, because the list is
 * filled for a visible dialog and emptied when it hides.
 */
#include "ui/project/TfTemplate.h"

#include "core/project/NewProject.h"
#include "core/project/Sections.h"
#include "core/project/TemplateList.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

// What the dialog asked of the preview window.
struct RecordingPreview {
    std::vector<std::string> shown; // the resource names, in order
    QPoint lastTopLeft;
    int hides = 0;
    // Answers the dialog's question whether the preview is still there. A test can clear it
    // directly to act as a window closed by the user.
    bool open = false;

    // Bundles the three callbacks for showing, hiding and asking whether the preview is open. They
    // capture this object's address, so it must stay in place and outlive the dialog that holds
    // them.
    TemplatePreviewHook hook() {
        return {[this](const ProjectNode& resource, QPoint topLeft) {
                    // The resource must have a parent, whose text is the kind, so entries read
                    // like "Form AboutForm".
                    shown.push_back(resource.parent()->text() + " " + resource.text());
                    lastTopLeft = topLeft;
                    open = true;
                },
                [this] {
                    ++hides;
                    open = false;
                },
                [this] { return open; }};
    }
};

// The dialog over a template folder holding the shipped templates and two of the user's, for
// a project just created.
class TfTemplateTest : public ::testing::Test {
protected:
    // The dialog member already exists when this body runs, before any template is in the folder,
    // so the lists seen in the tests cannot have been read at construction.
    TfTemplateTest() {
        fs::create_directories(dir / "Template");
        for (const auto& entry : fs::directory_iterator(fs::path(QUILLANE_DATA_DIR) / "Template"))
            fs::copy_file(entry.path(), dir / "Template" / entry.path().filename());
        test::WriteFile(dir / "Template" / "Broken.qla",
                        "Header\r\n\tBroken\r\n\t\t1\r\nAlert\r\n");
        test::WriteFile(dir / "Template" / "Notes.txt", "not listed");
        CreateProjectContent(project, (dir / "Game.ppp").string(), (dir / "none").string(), 1001);
        // Drops whatever project creation reported, so that silent() and message counts concern
        // the dialog only.
        reporter.messages.clear();
        dialog.setPreviewHook(preview.hook());
    }
    void show() {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < dialog.fileList()->topLevelItemCount(); ++i)
            names << dialog.fileList()->topLevelItem(i)->text(0);
        return names;
    }
    // Needs exactly one row with this name. A failed ASSERT leaves only this helper, which must
    // return void for it, and the calling test goes on.
    void pick(const QString& name) {
        const auto items = dialog.fileList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        dialog.fileList()->setCurrentItem(items[0]);
    }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }

    test::TempDir dir;
    test::RecordingReporter reporter;
    Project project;
    RecordingPreview preview;
    int directoryAsked = 0;
    // Declared last because its callback uses the directory and the counter, and because it is
    // destroyed first, while the project and the preview recorder it refers to still exist.
    TfTemplate dialog{project, [this] {
                          ++directoryAsked;
                          return (dir / "Template").string();
                      }};
};

TEST_F(TfTemplateTest, ListsTheFolderByTypeAndPreviewsTheFirstTemplate) {
    show();
    EXPECT_EQ(dialog.windowTitle(), "Resouce Template");
    EXPECT_EQ(directoryAsked, 1);
    // Notes.txt is missing from the list, while Broken.qla is there although its content cannot be
    // read.
    EXPECT_EQ(listed(), (QStringList{"AboutForm.qlf", "Broken.qla", "DeleteAlert.qla",
                                     "EditMenu.qlm", "OKCancelForm.qlf", "PrefsForm.qlf"}));
    QStringList types;
    for (int i = 0; i < dialog.typeBox()->count(); ++i)
        types << dialog.typeBox()->itemText(i);
    EXPECT_EQ(types,
              (QStringList{"All", "Forms", "Menu", "Alerts", "Strings", "Bitmaps", "Categories"}));
    EXPECT_EQ(preview.shown, (std::vector<std::string>{"Form AboutForm"}))
        << "only the first is previewed, not each as the list fills";
    // QRect::right() is the last column inside the frame, so one more is the first column beside
    // it. A frame 300 wide at x 100 has its right edge at 399 and puts the preview at 400.
    EXPECT_EQ(preview.lastTopLeft,
              QPoint(dialog.frameGeometry().right() + 1, dialog.frameGeometry().top()));
    EXPECT_EQ(dialog.fileNameEdit()->text(), "AboutForm.qlf");
    EXPECT_TRUE(dialog.descriptionEdit()->text().startsWith("About form"));
    EXPECT_TRUE(dialog.fileList()->topLevelItem(0)->text(1).startsWith("About form"));
    // The resource's kind is the second top-level node of a template, so the form is looked for at
    // index 1.
    ASSERT_EQ(dialog.templateTree()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.templateTree()->topLevelItem(1)->text(0), "Form");
    EXPECT_EQ(dialog.templateTree()->topLevelItem(1)->child(0)->text(0), "AboutForm");

    // The type constants are also the positions in the type box.
    dialog.typeBox()->setCurrentIndex(TemplateAlerts);
    EXPECT_EQ(listed(), (QStringList{"Broken.qla", "DeleteAlert.qla"}));
    // No template in the folder holds categories, which gives the empty list.
    dialog.typeBox()->setCurrentIndex(TemplateCategories);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_GT(preview.hides, 0) << "an empty list previews nothing";
    EXPECT_TRUE(reporter.silent());
}

TEST_F(TfTemplateTest, PreviewFollowsTheCheckBoxAndGoesWithTheDialog) {
    show();
    pick("EditMenu.qlm");
    EXPECT_EQ(preview.shown.back(), "Menu EditMenu");
    dialog.previewBox()->setChecked(false);
    EXPECT_FALSE(preview.open);
    pick("DeleteAlert.qla");
    EXPECT_EQ(preview.shown.back(), "Menu EditMenu") << "no preview while it is off";
    // Switching the preview on shows the current template at once, without a new selection.
    dialog.previewBox()->setChecked(true);
    EXPECT_EQ(preview.shown.back(), "Alert DeleteAlert");
    // A template that cannot be read shows why in its tree and nothing in the preview.
    pick("Broken.qla");
    EXPECT_FALSE(preview.open);
    ASSERT_EQ(dialog.templateTree()->topLevelItemCount(), 1);
    EXPECT_TRUE(dialog.templateTree()->topLevelItem(0)->text(0).startsWith("line 4:"));
    // Picking a readable template opens the preview again, so that the check after hide() has
    // something to close.
    pick("AboutForm.qlf");
    dialog.hide();
    EXPECT_FALSE(preview.open);
    EXPECT_EQ(dialog.fileList()->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.templateTree()->topLevelItemCount(), 0);
}

// The preview window was closed behind the dialog's back: activating the dialog turns the
// preview off rather than pretending it shows.
TEST_F(TfTemplateTest, ActivationWithTheWindowGoneTurnsThePreviewOff) {
    show();
    ASSERT_TRUE(preview.open);
    // A real activation comes first, to show that the box stays checked while the preview is open.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(dialog.previewBox()->isChecked());
    preview.open = false;
    // The dialog is already active, so the change is sent by hand. sendEvent delivers it before
    // returning, which allows the check on the next line and an event on the stack.
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(&dialog, &activation);
    EXPECT_FALSE(dialog.previewBox()->isChecked());
}

TEST_F(TfTemplateTest, DetailsShowTheLowerPanelAndTheViewsTheColumns) {
    show();
    // isHidden tells whether the panel itself was hidden, independently of its parents.
    EXPECT_TRUE(dialog.detailsPanel()->isHidden());
    dialog.detailsButton()->click();
    EXPECT_FALSE(dialog.detailsPanel()->isHidden());
    EXPECT_EQ(dialog.detailsButton()->text(), "<< &Details");
    dialog.detailsButton()->click();
    EXPECT_TRUE(dialog.detailsPanel()->isHidden());
    EXPECT_EQ(dialog.detailsButton()->text(), "&Details >>");
    // Column 1 holds the descriptions: the list view hides it and the detail view brings it back.
    button("bList")->click();
    EXPECT_TRUE(dialog.fileList()->isColumnHidden(1));
    button("bDetail")->click();
    EXPECT_FALSE(dialog.fileList()->isColumnHidden(1));
    EXPECT_EQ(button("bImport")->toolTip(), "Import resource template in current project");
    EXPECT_EQ(button("bApplay")->toolTip(), "Applay changes of FileName or Description");
}

TEST_F(TfTemplateTest, ApplayRenamesAndDescribesRefusingBadNames) {
    show();
    pick("PrefsForm.qlf");
    // Typed without an extension, the name keeps the file's own, so PrefsForm.qlf becomes
    // Settings.qlf.
    dialog.fileNameEdit()->setText("Settings");
    dialog.descriptionEdit()->setText("My settings form");
    dialog.applyEdits();
    EXPECT_TRUE(reporter.silent());
    EXPECT_TRUE(fs::exists(dir / "Template" / "Settings.qlf"));
    EXPECT_FALSE(fs::exists(dir / "Template" / "PrefsForm.qlf"));
    EXPECT_EQ(dialog.fileList()->currentItem()->text(0), "Settings.qlf");
    EXPECT_EQ(dialog.fileList()->currentItem()->text(1), "My settings form");
    // Read back from disk, to show that the description reached the file and not just the list.
    EXPECT_EQ(ReadTemplateDescription(dir / "Template" / "Settings.qlf"), "My settings form");

    // Three reasons to refuse: a file of that name exists, the name contains a path separator, or
    // the extension would turn a form into a menu.
    for (const char* refused : {"AboutForm.qlf", "bad/name", "Settings.qlm"}) {
        reporter.messages.clear();
        dialog.fileNameEdit()->setText(refused);
        dialog.applyEdits();
        ASSERT_EQ(reporter.messages.size(), 1u) << refused;
        EXPECT_EQ(reporter.messages[0].kind, MessageError) << refused;
        EXPECT_NE(reporter.messages[0].text.find("Settings.qlf"), std::string::npos);
        EXPECT_EQ(dialog.fileNameEdit()->text(), refused) << "kept for correction";
        EXPECT_TRUE(fs::exists(dir / "Template" / "Settings.qlf")) << refused;
    }
    // The refused rename to an existing name must not have overwritten that file, so it is
    // compared with the shipped one.
    EXPECT_EQ(test::ReadFile(dir / "Template" / "AboutForm.qlf"),
              test::ReadFile(fs::path(QUILLANE_DATA_DIR) / "Template" / "AboutForm.qlf"));
}

TEST_F(TfTemplateTest, ImportAddsTheTemplateToTheOpenProjectOnly) {
    show();
    pick("DeleteAlert.qla");
    QSignalSpy imported(&dialog, &TfTemplate::resourceImported);
    project.projectOpen = false;
    dialog.importSelected();
    EXPECT_EQ(imported.count(), 0);
    EXPECT_EQ(reporter.messages, (std::vector<test::RecordingReporter::Message>{
                                     {MessageError, "You must open a project first."}}));

    project.projectOpen = true;
    reporter.messages.clear();
    // Taken before the import advances the counter: the alert's first child must hold exactly this
    // id.
    const int next = project.nextAutoId;
    button("bImport")->click();
    ASSERT_EQ(imported.count(), 1);
    const ProjectNode& alert = project.tree.section(SectionAlerts).child(0);
    EXPECT_EQ(imported.at(0).at(0).value<ProjectNode*>(), &alert);
    EXPECT_EQ(alert.text(), "DeleteAlert");
    EXPECT_EQ(alert.child(0).text(), std::to_string(next));
    EXPECT_EQ(reporter.messages,
              (std::vector<test::RecordingReporter::Message>{
                  {MessageInformation, "Template resource sucessful added to current project"}}));
}

// Hands out one fixed place, left 120 and top 80, and notes which sections are loaded and saved.
struct RecordingPositions : WindowPositionStore {
    WindowPlacement load(const std::string& section) override {
        loaded.push_back(section);
        return {120, 80, 300, 300};
    }
    void save(const std::string& section, const WindowPlacement& placement) override {
        saved.emplace_back(section, placement);
    }
    std::vector<std::string> loaded;
    std::vector<std::pair<std::string, WindowPlacement>> saved;
};

TEST_F(TfTemplateTest, TakesItsPlaceFromTemplatePositionAndGivesItBackWhenItGoes) {
    // Declared before the manager, because the manager still saves into it while being destroyed.
    RecordingPositions positions;
    auto manager = std::make_unique<TfTemplate>(project, [this] { return dir.path().string(); });
    manager->setPositionStore(&positions);
    EXPECT_EQ(positions.loaded, (std::vector<std::string>{"TemplatePosition"}));
    EXPECT_EQ(manager->pos(), QPoint(120, 80));
    manager->move(150, 90);
    // Saving happens on destruction, so the manager has to go before the saved place can be
    // checked.
    manager.reset();
    ASSERT_EQ(positions.saved.size(), 1u);
    EXPECT_EQ(positions.saved[0].first, "TemplatePosition");
    EXPECT_EQ(positions.saved[0].second.left, 150);
    EXPECT_EQ(positions.saved[0].second.top, 90);
}

TEST_F(TfTemplateTest, ImportIdOffKeepsTheFormsRecordIds) {
    OptionsSettings options;
    options.importId = false;
    dialog.setOptions(&options);
    show();
    pick("OKCancelForm.qlf");
    dialog.importSelected();
    const ProjectNode& forms = project.tree.section(SectionForms);
    ASSERT_EQ(forms.childCount(), 2u);
    // The new form follows the project's own, so it is child 1. Its record still starts with the
    // template's 5400 and not with an id from the counter; comparing the comma too rules out a
    // longer number such as 54001.
    EXPECT_EQ(forms.child(1).child(0).text().substr(0, 5), "5400,");
}

} // namespace
} // namespace quillane::ui
