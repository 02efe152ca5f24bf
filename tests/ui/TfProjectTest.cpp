/*
 * Drives the project tree window through its calls, popup menu, keys and mouse, and checks the
 * result in the Qt model behind the view, in the project tree underneath and in the signals the
 * window emits. Every test starts from a fresh project in a temporary directory, whose ids are
 * counted from 1001, so the numbers in expected names depend on what creation has already used up.
 * Requests to open, export or select something are observed through QSignalSpy. Popup actions get
 * their enabled state when the menu announces that it is about to show, so tests emit that signal
 * after changing the selection or the project.
 */
#include "ui/project/TfProject.h"

#include "core/project/NewProject.h"
#include "core/project/Sections.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/project/ProjectTreeModel.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

class TfProjectTest : public ::testing::Test {
protected:
    // The project is filled directly, behind the view's back, so the model shows it only after
    // reloadTree. Messages from creation are dropped so that tests can count their own from zero.
    TfProjectTest() {
        CreateProjectContent(window.project(), (dir / "Game.ppp").string(),
                             (dir / "missing").string(), 1001);
        reporter.messages.clear();
        window.reloadTree();
    }
    QAbstractItemModel* model() { return window.tree()->model(); }
    // Compares the whole label, ampersand included, and looks only at the menu's own actions, not
    // inside submenus. Gives null when nothing matches.
    QAction* popupAction(const QString& text) {
        for (QAction* action : window.popupMenu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // Members are destroyed in reverse order, so the window goes first, while the reporter and the
    // directory still exist.
    test::TempDir dir;
    test::RecordingReporter reporter;
    TfProject window;
};

TEST_F(TfProjectTest, ShowsTheFifteenSectionsWithTheirTexts) {
    ASSERT_EQ(model()->rowCount(), SectionCount);
    // A section's constant is also its row in the model, which is why SectionForms and the like
    // serve as row numbers throughout these tests.
    for (int i = 0; i < SectionCount; ++i)
        EXPECT_EQ(model()->index(i, 0).data().toString().toStdString(),
                  SectionNames[static_cast<std::size_t>(i)]);
    QModelIndex forms = model()->index(SectionForms, 0);
    EXPECT_EQ(model()->index(0, 0, forms).data().toString(), "Form1004");
    EXPECT_EQ(window.windowTitle(), "Game");
}

TEST_F(TfProjectTest, NewStringIsAddedSelectedAndAsksToBeOpened) {
    QSignalSpy opened(&window, &TfProject::openResourceRequested);
    window.newResource(NewString);
    QModelIndex strings = model()->index(SectionStrings, 0);
    ASSERT_EQ(model()->rowCount(strings), 1);
    // Creation starts at 1001 and has used the ids up to 1005: the form is 1004 and its control
    // 1005. The first resource added by a test therefore gets 1006.
    EXPECT_EQ(window.selectedNode()->text(), "String1006");
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(window.project().currentResourceNode, window.selectedNode());
}

TEST_F(TfProjectTest, NewMenuTakesItsIdsFromTheCounter) {
    // One menu uses six ids: 1010 for itself and 1011 to 1015 for its five items, which leaves
    // 1016 as the next free one.
    window.project().nextAutoId = 1010;
    window.newResource(NewMenu);
    const ProjectNode* menu = window.selectedNode();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), "Menu1010");
    EXPECT_EQ(menu->child(1).child(4).text(), "Item1015");
    EXPECT_EQ(window.project().nextAutoId, 1016);
}

TEST_F(TfProjectTest, MovesFollowTheSelectionAndSpareTheMainSource) {
    for (int i = 0; i < 3; ++i)
        window.newResource(NewString);
    ProjectNode& strings = window.project().tree.section(SectionStrings);
    // Copied by value, because after the move child(2) is another string.
    const std::string last = strings.child(2).text();
    window.moveSelectedNode(MoveDirection::Top);
    EXPECT_EQ(strings.child(0).text(), last);
    EXPECT_EQ(window.selectedNode()->text(), last);
    // The node is already first, so moving it up must leave the order as it is.
    window.moveSelectedNode(MoveDirection::Up);
    EXPECT_EQ(strings.child(0).text(), last);

    ProjectNode& units = window.project().tree.section(SectionUnits);
    window.selectNode(&units.child(0));
    // Emitting the signal makes the popup refresh its actions without being opened.
    emit window.popupMenu()->aboutToShow();
    EXPECT_FALSE(popupAction("Mo&ve")->isEnabled());
    // This call goes round the disabled action, so the command itself must also leave the main
    // source in first place.
    window.moveSelectedNode(MoveDirection::Down);
    EXPECT_EQ(units.child(0).text(), "Game.c");
}

TEST_F(TfProjectTest, DeleteAsksAndKeepsTheNodeOnNo) {
    window.newResource(NewAlert);
    // The answers are used in order: No for the first delete, Yes for the second. The second call
    // selects nothing anew, so it also shows that a refused delete keeps the selection.
    reporter.answers = {ResultNo, ResultYes};
    window.deleteSelectedNode();
    EXPECT_EQ(window.project().tree.section(SectionAlerts).childCount(), 1u);
    window.deleteSelectedNode();
    EXPECT_EQ(window.project().tree.section(SectionAlerts).childCount(), 0u);
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(reporter.messages[0].kind, MessageYesNo);
}

TEST_F(TfProjectTest, PopupEnablesDeleteOnlyForDeletableNodes) {
    window.selectNode(&window.project().tree.section(SectionUnits).child(0));
    emit window.popupMenu()->aboutToShow();
    EXPECT_FALSE(popupAction("&Delete Node")->isEnabled());
    window.selectNode(&window.project().tree.section(SectionForms).child(0));
    emit window.popupMenu()->aboutToShow();
    EXPECT_TRUE(popupAction("&Delete Node")->isEnabled());
}

// Export and saving as a template are offered on resources of the six exported kinds only;
// import and the templates need an open project, which carries the commands out.
TEST_F(TfProjectTest, ExchangeCommandsFollowTheSelectionAndTheProject) {
    Project& project = window.project();
    window.newResource(NewAlert);
    window.newResource(NewFont);
    ProjectNode& form = project.tree.section(SectionForms).child(0);
    ProjectNode& alert = project.tree.section(SectionAlerts).child(0);
    // Each node is paired with whether it can be exported. The refused ones are a section, a
    // record inside a form, the program node, a source unit and a font, which is a resource but
    // not of an exported kind.
    const std::pair<ProjectNode*, bool> nodes[] = {
        {&form, true},
        {&alert, true},
        {&project.tree.section(SectionForms), false},
        {&form.child(0), false},
        {&project.tree.program(), false},
        {&project.tree.section(SectionUnits).child(0), false},
        {&project.tree.section(SectionFonts).child(0), false},
    };
    QMenu* menu = window.popupMenu();
    QAction* exportResource = menu->findChild<QAction*>("mExportResource");
    QAction* saveTemplate = menu->findChild<QAction*>("mSaveAsTemplate");
    QAction* importResource = menu->findChild<QAction*>("mImportResource");
    QAction* fromTemplate = menu->findChild<QAction*>("mCreateFromTemplate");
    for (const auto& [node, exported] : nodes) {
        window.selectNode(node);
        emit menu->aboutToShow();
        EXPECT_EQ(exportResource->isEnabled(), exported) << node->text();
        EXPECT_EQ(saveTemplate->isEnabled(), exported) << node->text();
        EXPECT_TRUE(importResource->isEnabled());
        EXPECT_TRUE(fromTemplate->isEnabled());
    }

    QSignalSpy exports(&window, &TfProject::exportResourceRequested);
    QSignalSpy imports(&window, &TfProject::importResourceRequested);
    QSignalSpy templates(&window, &TfProject::templateManagerRequested);
    window.selectNode(&alert);
    emit menu->aboutToShow();
    // Saving as a template and exporting share one signal and differ in its second argument. The
    // order here fixes the checks below: the first emission carries true for the template, the
    // second false for the plain export.
    saveTemplate->trigger();
    exportResource->trigger();
    importResource->trigger();
    fromTemplate->trigger();
    ASSERT_EQ(exports.count(), 2);
    EXPECT_EQ(exports.at(0).at(0).value<ProjectNode*>(), &alert);
    EXPECT_TRUE(exports.at(0).at(1).toBool());
    EXPECT_FALSE(exports.at(1).at(1).toBool());
    EXPECT_EQ(imports.count(), 1);
    EXPECT_EQ(templates.count(), 1);

    // The alert is still selected and could be exported a moment ago, so the closed project alone
    // accounts for the disabled actions.
    project.projectOpen = false;
    emit menu->aboutToShow();
    for (QAction* action : {exportResource, saveTemplate, importResource, fromTemplate})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

TEST_F(TfProjectTest, ClickOnAControlRecordAsksToSelectItsControl) {
    QSignalSpy select(&window, &TfProject::selectControlRequested);
    // The form's second child is the record of its control, whose id 1005 directly follows the
    // form's own 1004.
    window.openNode(window.project().tree.section(SectionForms).child(0).child(1));
    ASSERT_EQ(select.count(), 1);
    EXPECT_EQ(select.at(0).at(0).toInt(), 1005);
}

TEST_F(TfProjectTest, OpeningAnEmptyFormGivesItItsRecord) {
    window.project().unsavedNewProject = false;
    window.newResource(NewForm);
    // Form1004 from project creation is child 0, so the new form is child 1. Its record repeats
    // the counter value 1006 as both id and name.
    const ProjectNode& form = window.project().tree.section(SectionForms).child(1);
    ASSERT_EQ(form.childCount(), 1u);
    EXPECT_EQ(form.child(0).text(), "1006,Form1006,0,0,0,160,160,1,0,0,0,0,0,0,Form,");
}

// Palm texts show as Palm characters; file names as the file system writes them.
TEST_F(TfProjectTest, NodesShowPalmTextAndFileNames) {
    Project& project = window.project();
    // A hex escape swallows every hex digit that follows it, so a letter from a to f straight
    // after one would change the character. Here a space, an n and a bracket end them.
    project.tree.section(SectionStrings).addChild("Price").addChild("<5\x80 \x93net\x94>");
    project.tree.section(SectionUnits).addChild("caf\xC3\xA9.c");
    window.reloadTree();
    const QModelIndex strings = model()->index(SectionStrings, 0);
    const QModelIndex price = model()->index(0, 0, strings);
    EXPECT_EQ(model()->index(0, 0, price).data().toString(),
              QString::fromUtf8("<5\u20AC \u201Cnet\u201D>"));
    // The added unit is the last row, whatever units creation put before it.
    const QModelIndex units = model()->index(SectionUnits, 0);
    EXPECT_EQ(model()->index(model()->rowCount(units) - 1, 0, units).data().toString(),
              QString::fromUtf8("caf\u00E9.c"));
}

TEST_F(TfProjectTest, EnterOpensTheSelectedNode) {
    QSignalSpy opened(&window, &TfProject::openResourceRequested);
    ProjectNode& form = window.project().tree.section(SectionForms).child(0);
    window.selectNode(&form);
    // Return and the keypad's Enter are different keys in Qt and each must open the node, hence
    // two signals.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(window.tree(), key);
    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(opened.at(1).at(0).value<ProjectNode*>(), &form);
}

// Kept outside the test because a Qt message handler is a plain function and cannot capture
// anything. It gathers messages of every type, since the handler ignores the type.
QStringList qtWarnings;

void RecordQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    qtWarnings << message;
}

// The tree is not edited in place, so a double click must not try to.
TEST_F(TfProjectTest, DoubleClickOpensWithoutTryingToEditTheNode) {
    window.resize(300, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy opened(&window, &TfProject::openResourceRequested);
    const QModelIndex forms = model()->index(SectionForms, 0);
    // Without expanding the section the form would have no visible rectangle to click on.
    window.tree()->expand(forms);
    const QRect rect = window.tree()->visualRect(model()->index(0, 0, forms));
    qtWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordQtMessage);
    QTest::mouseClick(window.tree()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(window.tree()->viewport(), Qt::LeftButton, {}, rect.center());
    // F2 is a usual edit key, so it must be as quiet as the double click.
    QTest::keyClick(window.tree(), Qt::Key_F2);
    // The old handler is put back before anything is checked, and nothing in between can leave the
    // test early with the recorder still installed.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(qtWarnings.isEmpty()) << qtWarnings.join('\n').toStdString();
    EXPECT_GE(opened.count(), 1);
}

} // namespace
} // namespace quillane::ui
