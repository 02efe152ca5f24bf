/*
 * Exercises resource export, import and templates in a running session on the sample project,
 * using the popup menu, main menu and template manager as a user would. The file dialogs are
 * replaced by a chooser that records each request and returns a prepared path, so a test sets
 * answer first and then triggers an action. Effects are read from the project tree, the files on
 * disk, the selection and the recorded messages.
 */
#include "core/project/ExportFiles.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "ui/designer/TfFormPreview.h"
#include "ui/project/TfProject.h"
#include "ui/project/TfTemplate.h"
#include "ui/resedit/SampleSessionTest.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

// Export, import and the templates as the running IDE carries them out on the sample.
class ExchangeSessionTest : public SampleSessionTest {
protected:
    ExchangeSessionTest() {
        start();
        // asked and saved grow together, so the same index describes one dialog in both. answer is
        // not used up: consecutive dialogs get the same path until a test changes it.
        session->setFileChooser([this](const FileDialogRequest& request, bool save) {
            asked.push_back(request);
            saved.push_back(save);
            return answer;
        });
        // Drops what starting the session reported, so a test can count its own messages from
        // zero.
        reporter.messages.clear();
    }
    Project& project() { return session->project(); }
    // The menu is not really opened, so aboutToShow is emitted by hand to let connected code
    // prepare the actions for the current selection. An unknown name gives null, which the callers
    // do not check.
    QAction* popup(const char* name) {
        QMenu* menu = session->projectWindow().popupMenu();
        emit menu->aboutToShow();
        return menu->findChild<QAction*>(name);
    }
    void select(ProjectNode& node) { session->projectWindow().selectNode(&node); }

    std::vector<FileDialogRequest> asked;
    std::vector<bool> saved;
    std::string answer;
};

TEST_F(ExchangeSessionTest, ExportThenImportThroughThePopupAddsAFreshCopy) {
    ProjectNode& form = project().tree.section(SectionForms).child(0);
    select(form);
    answer = (dir / "Form1004.qlf").string();
    popup("mExportResource")->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(saved[0]);
    EXPECT_EQ(asked[0].title, "Export Quillane Resource");
    EXPECT_EQ(asked[0].fileName, "Form1004.qlf");
    EXPECT_EQ(asked[0].startDirectory, (dir / "Hello").string());
    EXPECT_EQ(test::ReadFile(answer), ExportText(form, *ExportKindOfSection(SectionForms)));
    EXPECT_FALSE(project().resourcesChanged) << "exporting is no change";

    // Read before the import, which takes this number for the copy: Form1004 still exists, so the
    // new form is named "Form" plus this value. The answer still points at the file just exported,
    // so that file is what gets imported.
    const int next = project().nextAutoId;
    popup("mImportResource")->trigger();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(saved[1]);
    EXPECT_EQ(asked[1].title, "Import Quillane Resource");
    // Although the export went to the directory above, the import dialog still starts in Hello:
    // the export's last folder is not shared with it.
    EXPECT_EQ(asked[1].startDirectory, (dir / "Hello").string());
    const ProjectNode& forms = project().tree.section(SectionForms);
    ASSERT_EQ(forms.childCount(), 2u);
    const ProjectNode& copy = forms.child(1);
    EXPECT_EQ(copy.text(), "Form" + std::to_string(next)) << "Form1004 was taken";
    // Compares addresses, so the selection has to be the very node in the tree and not an equal
    // one.
    EXPECT_EQ(session->projectWindow().selectedNode(), &copy);
    EXPECT_TRUE(project().idsChanged);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageInformation);
    EXPECT_NE(reporter.messages[0].text.find("{Form1004}"), std::string::npos);

    // The next export starts where the last one went.
    answer.clear();
    // With the answer cleared this dialog counts as cancelled; what matters is where it started,
    // the folder that received Form1004.qlf.
    popup("mExportResource")->trigger();
    EXPECT_EQ(asked.back().startDirectory, dir.path().string());
}

TEST_F(ExchangeSessionTest, SavingAsTemplateStartsInTheSeededTemplateFolder) {
    select(project().tree.section(SectionAlerts).child(0));
    answer = (dir / "program" / "Template" / "Greeting.qla").string();
    popup("mSaveAsTemplate")->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].startDirectory, (dir / "program" / "Template").string());
    EXPECT_EQ(asked[0].filterIndex, 3u);
    // The test did not put this file there, so its presence shows that the template folder was
    // filled from the shipped data.
    EXPECT_TRUE(fs::exists(dir / "program" / "Template" / "AboutForm.qlf"));
    EXPECT_TRUE(fs::exists(answer));
}

TEST_F(ExchangeSessionTest, CreateFromTemplateOpensTheManagerWhoseImportShowsInTheTree) {
    TfTemplate& manager = session->templateManager();
    EXPECT_FALSE(manager.isVisible());
    session->mainWindow().action("mCreateFromTemplate")->trigger();
    ASSERT_TRUE(manager.isVisible());
    EXPECT_EQ(manager.fileList()->topLevelItemCount(), 5) << "the shipped templates";
    const auto items = manager.fileList()->findItems("EditMenu.qlm", Qt::MatchExactly);
    // Guards items[0] below, and shows that the name occurs once in the list.
    ASSERT_EQ(items.size(), 1);
    manager.fileList()->setCurrentItem(items[0]);
    manager.importSelected();
    const ProjectNode& menus = project().tree.section(SectionMenus);
    ASSERT_EQ(menus.childCount(), 2u);
    EXPECT_EQ(menus.child(1).text(), "EditMenu");
    EXPECT_EQ(session->projectWindow().selectedNode(), &menus.child(1));
    manager.hide();

    session->closeProject();
    reporter.messages.clear();
    // The manager was hidden before the project closed, so finding it invisible afterwards means
    // that this request did not open it. The error is the sole message because the list was
    // cleared after closing.
    emit session->projectWindow().templateManagerRequested();
    EXPECT_FALSE(manager.isVisible());
    EXPECT_EQ(reporter.messages, (std::vector<test::RecordingReporter::Message>{
                                     {MessageError, "Project must be open"}}));
}

TEST_F(ExchangeSessionTest, APickedTemplateShowsInThePreviewBesideTheManager) {
    TfTemplate& manager = session->templateManager();
    session->mainWindow().action("mCreateFromTemplate")->trigger();
    auto* preview = manager.findChild<TfFormPreview*>("fFormPreview");
    ASSERT_NE(preview, nullptr);
    const auto items = manager.fileList()->findItems("DeleteAlert.qla", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // Taken before the selection changes, so that the later comparison proves the picked template
    // caused a new drawing.
    const QImage before = preview->picture();
    manager.fileList()->setCurrentItem(items[0]);
    ASSERT_TRUE(preview->isVisible());
    EXPECT_NE(preview->picture(), before) << "the alert was drawn";
    // QRect::right() is left + width - 1, hence the added 1: a manager at 100 with width 300 ends
    // at 399, and the preview begins at 400, touching it without overlap.
    EXPECT_EQ(preview->frameGeometry().left(), manager.frameGeometry().right() + 1);
    EXPECT_EQ(preview->frameGeometry().top(), manager.frameGeometry().top());
    EXPECT_FALSE(project().resourcesChanged) << "previewing is no change";
    manager.hide();
    EXPECT_FALSE(preview->isVisible());
}

} // namespace
} // namespace quillane::ui
