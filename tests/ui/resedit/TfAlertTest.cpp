/*
 * Runs a whole session on a new project and checks the alert designer against the project tree,
 * the property inspector and the core renderer. The fixture creates the project and its first
 * alert, which leaves the designer open when a test begins. Tests then act through the tree, the
 * main window's actions or the inspector grid, and compare the saved text, the change flags and
 * the painted pixels. Opening the form is how they close the alert designer, since one designer is
 * open at a time.
 */
#include "ui/resedit/TfAlert.h"

#include "core/designer/DisplayFromSettings.h"
#include "core/designer/FormDesignerSettings.h"
#include "core/project/ProjectLines.h"
#include "core/project/ResourceOperations.h"
#include "core/project/Sections.h"
#include "core/resedit/AlertRender.h"
#include "core/shell/WindowPositions.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/designer/TfForm.h"
#include "ui/project/PropertyInspector.h"
#include "ui/project/TfProject.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/TfMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

// A session on a new project of its own whose first alert is open in its designer.
class TfAlertTest : public ::testing::Test {
protected:
    // The order matters: the data has to lie beside the program before the session starts, and the
    // chooser has to be set before newProject, so that the project gets the path Game.ppp without
    // a file dialog.
    TfAlertTest() {
        fs::create_directories(dir / "program");
        fs::copy(QUILLANE_DATA_DIR, dir / "program" / "data", fs::copy_options::recursive);
        fs::create_directories(dir / "projects");
        session = std::make_unique<ApplicationSession>(
            QString::fromStdString((dir / "program").string()), "", "-x", false);
        session->setFileChooser([this](const FileDialogRequest&, bool) {
            return (dir / "projects" / "Game.ppp").string();
        });
        session->newProject();
        tree().newResource(NewAlert);
        QCoreApplication::processEvents();
    }

    TfProject& tree() { return session->projectWindow(); }
    Project& project() { return session->project(); }
    // Looks the node up anew on each call, so it follows the tree as it is now.
    ProjectNode& alertNode() { return project().tree.section(SectionAlerts).child(0); }
    ProjectNode& formNode() { return project().tree.section(SectionForms).child(0); }
    // Null when no alert designer is open, which the tests use to tell that it has closed.
    TfAlert* window() { return session->mainWindow().findChild<TfAlert*>(); }
    PropertyInspector& inspector() { return *tree().inspector(); }

    // Types into the inspector's value cell of `caption`, as the grid commits it.
    void type(const QString& caption, const QString& text) {
        // Column 0 holds the caption and column 1 the value. An unknown caption fails the test, so
        // a renamed row cannot pass as an edit that did nothing.
        QTableWidget* grid = inspector().grid();
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, 0)->text() == caption) {
                grid->item(row, 1)->setText(text);
                return;
            }
        ADD_FAILURE() << "no row " << caption.toStdString();
    }

    static bool SamePicture(const QImage& image, const Canvas& canvas) {
        // Sizes are compared first so that the loops stay inside both pictures.
        if (image.width() != canvas.width() || image.height() != canvas.height())
            return false;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (image.pixel(x, y) != canvas.pixel(x, y))
                    return false;
        return true;
    }

    // Worked out on each call from the settings and the main window's current view, so a call
    // after a zoom or grid action already includes it.
    PaintDisplay display() {
        return WithViewValues(PaintDisplayFromSettings(session->settings().display),
                              session->mainWindow().designerDisplay());
    }

    // The session is declared last and so destroyed first, while the folder its file chooser uses
    // and the reporter still exist.
    test::TempDir dir;
    test::RecordingReporter reporter;
    std::unique_ptr<ApplicationSession> session;
};

TEST_F(TfAlertTest, NewAlertOpensInItsDesignerAsItsCoreDrawsIt) {
    ASSERT_NE(window(), nullptr);
    // Compares addresses: the designer must work on the node in the tree itself, not on a copy
    // with equal content.
    EXPECT_EQ(&window()->resourceNode(), &alertNode());
    EXPECT_EQ(window()->windowTitle(), QString::fromStdString(alertNode().text()));
    EXPECT_EQ(session->mainWindow().findChild<TfForm*>(), nullptr) << "one designer at a time";
    const int zoom = session->mainWindow().designerDisplay().zoom;
    EXPECT_EQ(window()->size(), QSize(AlertClientSide(zoom), AlertClientSide(zoom)));
    EXPECT_TRUE(SamePicture(window()->picture(), RenderAlert(alertNode(), display(), zoom)));
    EXPECT_EQ(inspector().sheet().elementKind(), ElementAlert);

    // The open window has to follow the action without being reopened, both in size and in
    // picture.
    session->mainWindow().action("mZoom3")->trigger();
    EXPECT_EQ(window()->size(), QSize(AlertClientSide(3), AlertClientSide(3)));
    EXPECT_TRUE(SamePicture(window()->picture(), RenderAlert(alertNode(), display(), 3)));
}

// Viewing is not editing: opening from the tree, repainting at other zooms and with the
// grid and red frame switched, and closing leave the saved project as it was.
TEST_F(TfAlertTest, ViewingLeavesTheProjectUnchanged) {
    // Adding the alert changed the project. Saving first gives a clean flag, so if it is set
    // later, viewing did it.
    session->saveProject();
    ASSERT_FALSE(project().resourcesChanged);
    const std::string saved = WriteProjectText(project().tree);
    // The second pass opens the alert again after the form has closed it, and triggers the grid
    // and red frame actions a second time.
    for (int pass = 0; pass < 2; ++pass) {
        tree().openNode(formNode());
        tree().openNode(alertNode());
        ASSERT_NE(window(), nullptr);
        for (const char* action : {"mZoom1", "mGrid", "mZoom2", "mRedFrame", "mZoom3"})
            session->mainWindow().action(action)->trigger();
        window()->repaint();
        QCoreApplication::processEvents();
    }
    tree().openNode(formNode());
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(WriteProjectText(project().tree), saved);
    EXPECT_FALSE(project().resourcesChanged);
    EXPECT_FALSE(project().idsChanged);
    EXPECT_TRUE(reporter.silent());
    // What viewing may leave behind, a section for the window's position, belongs in the settings
    // file and not in the project.
    EXPECT_TRUE(session->settingsFile().hasSection(AlertPositionSection));
}

TEST_F(TfAlertTest, InspectorEditsReachTheNodeTheCaptionAndTheTree) {
    session->saveProject();
    type("Title", "Erase all?");
    EXPECT_EQ(alertNode().child(AlertTitleChild).text(), "Erase all?");
    EXPECT_TRUE(project().resourcesChanged);
    EXPECT_FALSE(project().idsChanged);

    // The tree view lets go of the labels the edit replaced and finds the new ones.
    QTreeView* view = tree().tree();
    tree().selectNode(&alertNode().child(AlertButtonsChild).child(0));
    // A persistent index turns invalid when the model removes its row; a plain QModelIndex would
    // go on looking valid and prove nothing.
    const QPersistentModelIndex shown = view->currentIndex();
    ASSERT_TRUE(shown.isValid());
    // Three words make three button nodes, each label in angle brackets, so index 2 is "<Later>".
    // The inspector still edits the alert although one of its buttons is selected in the tree.
    type("Buttons", "Erase Keep Later");
    EXPECT_FALSE(shown.isValid());
    const ProjectNode& buttons = alertNode().child(AlertButtonsChild);
    ASSERT_EQ(buttons.childCount(), 3u);
    EXPECT_EQ(buttons.child(2).text(), "<Later>");
    tree().selectNode(&buttons.child(2));
    EXPECT_EQ(view->currentIndex().data().toString(), "<Later>");

    // Of the three edits only this one may set idsChanged; it also renames the node and the window
    // caption.
    type("Object Identifier", "EraseAlert");
    EXPECT_EQ(alertNode().text(), "EraseAlert");
    EXPECT_EQ(window()->windowTitle(), "EraseAlert");
    EXPECT_TRUE(project().idsChanged);
    const int zoom = session->mainWindow().designerDisplay().zoom;
    EXPECT_TRUE(SamePicture(window()->picture(), RenderAlert(alertNode(), display(), zoom)));
}

TEST_F(TfAlertTest, ABrokenAlertOpensWithOneMessageAndStaysAsItIs) {
    // Closes the alert's designer first, so the node is damaged while no window is showing it.
    tree().openNode(formNode());
    alertNode().deleteChild(AlertDefaultChild);
    alertNode().child(AlertIdChild).setText("12x");
    // Saved with the damage in it: the text to compare with holds both faults, and the change flag
    // starts out clear.
    session->saveProject();
    const std::string saved = WriteProjectText(project().tree);

    tree().openNode(alertNode());
    ASSERT_NE(window(), nullptr);
    // Both faults have to share one message. Checking the count first also keeps messages[0] from
    // being read when nothing was reported.
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].text.find("\"12x\""), std::string::npos);
    EXPECT_NE(reporter.messages[0].text.find("the default button is missing"), std::string::npos);
    tree().openNode(formNode());
    // Neither opening nor closing may repair the alert: "12x" stays and the default button stays
    // missing.
    EXPECT_EQ(WriteProjectText(project().tree), saved);
    EXPECT_FALSE(project().resourcesChanged);
}

} // namespace
} // namespace quillane::ui
