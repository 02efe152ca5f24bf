#include "core/project/ControlRecord.h"
#include "core/project/Sections.h"
#include "core/shell/IniFile.h"
#include "resedit/SampleSessionTest.h"
#include "ui/designer/TfForm.h"
#include "ui/editor/TEditor.h"
#include "ui/editor/TfCode.h"
#include "ui/project/TfProject.h"
#include "ui/resedit/TfAlert.h"
#include "ui/resedit/TfMenu.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <functional>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

// The sample built in the running IDE with the stand-in tool chain, whose PilRC stops at
// the first line of the script that holds BADTOKEN.
class ScriptErrorSessionTest : public SampleSessionTest {
protected:
    ScriptErrorSessionTest() {
        const fs::path program = dir / "program";
        fs::copy_file(program / "data" / "quillane.ini", program / "quillane.ini");
        IniFile settings(program / "quillane.ini");
        const std::string tools = (fs::path(QUILLANE_TEST_DATA).parent_path() / "tools").string();
        settings.writeString("Path", "PILRC", tools);
        settings.writeString("Path", "GCC", tools);
        settings.writeBool("Path", "USE", true);
        settings.writeBool("Options", "BeepInfo", false);
    }

    ProjectNode& section(int index) { return session->project().tree.section(index); }
    ProjectNode& form() { return section(SectionForms).child(0); }
    // The record of the form whose object identifier is `name`.
    ProjectNode& record(const std::string& name) {
        for (std::size_t k = 0; k < form().childCount(); ++k)
            if (SplitControlRecord(form().child(k).text()).at(1) == name)
                return form().child(k);
        throw std::runtime_error("no record " + name);
    }
    void replaceInNode(ProjectNode& node, const std::string& from, const std::string& to) {
        std::string text = node.text();
        ASSERT_NE(text.find(from), std::string::npos) << text;
        text.replace(text.find(from), from.size(), to);
        node.setText(text);
    }

    TfCode& code() { return session->editorWindow(); }
    QListWidget& entries() { return *code().errorList(); }
    void build() { session->mainWindow().runCommand(*FindMainCommand("mBuild")); }
    // The row of the first entry holding `text`, selected; -1 when there is none.
    int selectEntry(const std::string& text) {
        for (int row = 0; row < entries().count(); ++row)
            if (entries().item(row)->text().contains(QString::fromStdString(text))) {
                entries().setCurrentRow(row);
                return row;
            }
        return -1;
    }
    // A double click comes after the click that starts it.
    void doubleClick(int row) {
        const QPoint centre = entries().visualItemRect(entries().item(row)).center();
        QTest::mouseClick(entries().viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(entries().viewport(), Qt::LeftButton, {}, centre);
    }
    TfForm* formWindow() { return session->mainWindow().findChild<TfForm*>(); }
    std::string selectedControl() {
        TfForm* window = formWindow();
        return window && window->isOpen() && window->designer()->selected()
                   ? window->designer()->selected()->name
                   : std::string();
    }
    // The line of the generated script that holds `text`, counted from 0 as the editor does.
    int scriptLine(const std::string& text) {
        const std::string script = test::ReadFile(dir / "Hello" / "Hello.rcp");
        return static_cast<int>(std::count(
            script.begin(), script.begin() + static_cast<long>(script.find(text)), '\n'));
    }
};

// The designer opens on the control that wrote the line PilRC stopped at; the script line
// is one key away.
TEST_F(ScriptErrorSessionTest, AScriptErrorOpensTheFormWithItsControlSelected) {
    start();
    replaceInNode(record("CheckBox1009"), "Beep first", "BADTOKEN");
    build();
    const int row = selectEntry("Unknown token BADTOKEN");
    ASSERT_GE(row, 0) << code().errorEntries().size();
    const std::string entry = entries().item(row)->text().toStdString();
    EXPECT_TRUE(entry.starts_with("Hello.rcp:")) << entry;
    // After the build the editor stands on the script's line, as for any compiler message.
    ASSERT_NE(code().activeEditor(), nullptr);
    EXPECT_EQ(code().activeEditor()->model().caretLine(), scriptLine("BADTOKEN"));

    doubleClick(row);
    ASSERT_NE(formWindow(), nullptr);
    EXPECT_EQ(&formWindow()->designer()->formNode(), &form());
    EXPECT_EQ(selectedControl(), "CheckBox1009");
    EXPECT_EQ(session->projectWindow().selectedNode(), &record("CheckBox1009"));
    EXPECT_EQ(session->mainWindow().statusMessage().toStdString(), entry);

    // Another control selected meanwhile: Enter on the entry goes back to the one at fault.
    formWindow()->selectRecord(record("Button1005"));
    entries().setFocus();
    QTest::keyClick(&entries(), Qt::Key_Return);
    EXPECT_EQ(selectedControl(), "CheckBox1009");

    // Ctrl+Enter and the context menu's "Go to Line" lead to the script line instead.
    code().activeEditor()->model().GotoLine(0);
    QTest::keyClick(&entries(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(code().activeEditor()->model().caretLine(), scriptLine("BADTOKEN"));
    EXPECT_TRUE(code().slot(*code().activeSlot()).path.ends_with("Hello.rcp"));
    QAction* goLine = code().errorMenu()->findChild<QAction*>("mGotoEntryLine");
    ASSERT_NE(goLine, nullptr);
    emit code().errorMenu()->aboutToShow();
    EXPECT_TRUE(goLine->isEnabled());
    EXPECT_TRUE(goLine->text().endsWith("\tCtrl+Enter"));
    code().activeEditor()->model().GotoLine(0);
    goLine->trigger();
    EXPECT_EQ(code().activeEditor()->model().caretLine(), scriptLine("BADTOKEN"));
}

// Menu items and alerts are found through the script as controls are; a shared ID warns
// before the steps and leads to its control.
TEST_F(ScriptErrorSessionTest, EveryKindOfEntryLeadsToItsObject) {
    start();
    ProjectNode& item = section(SectionMenus).child(0).child(1).child(3);
    ASSERT_EQ(item.text(), "Item1021");
    item.child(1).setText("BADTOKEN");
    build();
    int row = selectEntry("Unknown token BADTOKEN");
    ASSERT_GE(row, 0);
    doubleClick(row);
    auto* menu = session->mainWindow().findChild<TfMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(&menu->resourceNode(), &section(SectionMenus).child(0));
    EXPECT_EQ(menu->designer()->popup(), 1);
    EXPECT_EQ(menu->designer()->item(), 4);

    item.child(1).setText("Beep");
    section(SectionAlerts).child(0).child(3).setText("BADTOKEN");
    build();
    row = selectEntry("Unknown token BADTOKEN");
    ASSERT_GE(row, 0);
    doubleClick(row);
    auto* alert = session->mainWindow().findChild<TfAlert*>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(&alert->resourceNode(), &section(SectionAlerts).child(0));

    section(SectionAlerts).child(0).child(3).setText("Hello");
    replaceInNode(record("Push1014"), "1014,", "1013,");
    build();
    row = selectEntry("Hello.ppp: warning: Form Form1004, Push Button Push1014 shares the ID 1013 "
                      "with Push Button Push1013");
    EXPECT_EQ(row, 0) << testing::PrintToString(code().errorEntries());
    ASSERT_GE(row, 0);
    doubleClick(row);
    EXPECT_EQ(selectedControl(), "Push1014");
    EXPECT_EQ(session->projectWindow().selectedNode(), &record("Push1014"));
}

} // namespace
} // namespace quillane::ui
