/*
 * Opens the small resource windows on project nodes, types into their fields and checks what OK,
 * Cancel, Escape and closing leave behind in the tree. One fixture builds a small project and
 * frames the windows in an area of its own; the other starts the application session on the sample
 * project. A closed window goes away only later, so tests call Settle before they check that it is
 * gone. The project written as text before and after serves as proof that nothing was changed.
 */
#include "core/project/NewProject.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "core/resedit/CategoryTestSupport.h"
#include "core/resedit/SmallResourceTestSupport.h"
#include "core/shell/IniFile.h"
#include "core/shell/StatusPanels.h"
#include "core/shell/WindowLayout.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/project/TfProject.h"
#include "ui/resedit/SampleSessionTest.h"
#include "ui/resedit/TfData.h"
#include "ui/resedit/TfHex.h"
#include "ui/resedit/TfInteger.h"
#include "ui/resedit/TfStringTable.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/TfMain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

using test::AddNodeLines;
using test::NodeLines;
using Lines = std::vector<std::string>;

// Holds a hex node and a string table written as project lines, where the tabs in front give the
// level below the node's name.
class TfSmallResourceTest : public ::testing::Test {
protected:
    TfSmallResourceTest() {
        // The section nodes must exist before resources can be added beneath them.
        AddSectionNodes(project.tree);
        project.directory = dir.path().string();
        // The value lines stand in angle brackets below ">>>", and the last line is what the
        // window shows as the type.
        hex = &AddNodeLines(project.tree.section(SectionHex),
                            {"Raw", "\t1001", "\t>>>", "\t\t<0x00 0x01>", "\tjunk"});
        // The text is in single Palm bytes: \xE9 is an accented e and \xA0 a non-breaking blank.
        // The literal is split after \xA0 because the escape would otherwise take the b that
        // follows as another hex digit.
        table = &AddNodeLines(project.tree.section(SectionStringTables),
                              {"Caf\xE9", "\t1002", "\t0", "\t", "\t>>>",
                               "\t\t<a\xA0"
                               "b>",
                               "\t\t<Tue>"});
        area.resize(900, 700);
        area.show();
    }
    // Shows the window in a frame of the area, as the main window does.
    template <typename Window> Window* frame(Window* window) {
        // The area makes a frame that deletes itself on closing, together with the window inside
        // it. `frames` follows the newest frame only.
        frames = area.addSubWindow(window);
        frames->show();
        return window;
    }

    test::TempDir dir;
    test::RecordingReporter reporter;
    Project project;
    ProjectNode* hex = nullptr;
    ProjectNode* table = nullptr;
    QMdiArea area;
    // Becomes null by itself once the frame is deleted, which is how the tests see that a window
    // has gone.
    QPointer<QMdiSubWindow> frames;
};

// The fields show the node: the caption, labels and names of the window, the ID as its
// value, the memo with both scroll bars and Palm letters; nothing is written.
TEST_F(TfSmallResourceTest, FieldsShowTheNode) {
    const std::string before = WriteProjectText(project.tree);
    auto* window = frame(new TfStringTable(project, *table, true));
    EXPECT_EQ(window->windowTitle(), "String Table");
    EXPECT_EQ(window->objectName(), "fStringTable");
    EXPECT_EQ(window->lineEdit(SmallField::Object)->text(), QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(window->lineEdit(SmallField::Id)->objectName(), "eID");
    // A field the resource does not have gives a null pointer; the string table has no type.
    EXPECT_EQ(window->lineEdit(SmallField::Type), nullptr);
    ASSERT_NE(window->memo(), nullptr);
    EXPECT_EQ(window->memo()->objectName(), "mString");
    // The raw text keeps the non-breaking blank, which toPlainText() would turn into an ordinary
    // one. U+2029 is what Qt puts between two blocks, here the two lines.
    EXPECT_EQ(window->memo()->document()->toRawText(), QString::fromUtf8("a\u00a0b\u2029Tue"));
    EXPECT_EQ(window->memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(window->memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QStringList labels;
    for (const QLabel* label : window->findChildren<QLabel*>())
        labels << label->text();
    // Compares the order of the labels as well as their texts.
    EXPECT_EQ(labels, (QStringList{"Object ID:", "ID:", "String:"}));
    EXPECT_FALSE(frames->windowFlags() & Qt::WindowMaximizeButtonHint);
    window->repaint();
    frames->close();
    // The frame is deleted only when pending events are handled, so the null check has to come
    // after this.
    Settle();
    EXPECT_TRUE(frames.isNull());
    EXPECT_EQ(WriteProjectText(project.tree), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_TRUE(reporter.silent());
}

TEST_F(TfSmallResourceTest, IdFieldIsDisabledWhileUsersMayNotEditIds) {
    // The last argument says whether users may edit IDs. It governs the ID field, while the type
    // is still shown.
    auto* locked = frame(new TfHex(project, *hex, false));
    EXPECT_FALSE(locked->lineEdit(SmallField::Id)->isEnabled());
    EXPECT_EQ(locked->lineEdit(SmallField::Type)->text(), "junk");
    ProjectNode& integer =
        AddNodeLines(project.tree.section(SectionInteger), {"Limit", "\t1004", "\t42"});
    auto* open = frame(new TfInteger(project, integer, true));
    EXPECT_EQ(open->lineEdit(SmallField::Integer)->text(), "42");
    EXPECT_TRUE(open->lineEdit(SmallField::Id)->isEnabled());
}

// Cancel after edits, Escape and closing the frame write nothing.
TEST_F(TfSmallResourceTest, CancelWritesNothing) {
    const std::string before = WriteProjectText(project.tree);
    // 0 is the Cancel button, 1 the Escape key and 2 closing the frame. Each round edits two
    // fields first, so that there is something to throw away.
    for (const int way : {0, 1, 2}) {
        auto* window = frame(new TfHex(project, *hex, true));
        window->lineEdit(SmallField::Object)->setText("Other");
        window->memo()->setPlainText("0x05");
        if (way == 0)
            QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            frames->close();
        Settle();
        EXPECT_TRUE(frames.isNull()) << way;
    }
    EXPECT_EQ(WriteProjectText(project.tree), before);
    EXPECT_FALSE(project.resourcesChanged);
}

// A refused value keeps the window open with every typed text and the faulty line or field
// selected; once corrected, OK stores it and closes the window.
TEST_F(TfSmallResourceTest, RefusedValueKeepsTheTypedTextForCorrection) {
    const std::string before = WriteProjectText(project.tree);
    auto* window = frame(new TfHex(project, *hex, true));
    // Counts from before the first try, so a signal sent for a refused value would be noticed.
    QSignalSpy changed(window, &SmallResourceWindow::resourceChanged);
    window->lineEdit(SmallField::Object)->setText("Bytes");
    window->memo()->setPlainText("0x00\n0x1G 0x02\n0x03");
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageError);
    EXPECT_NE(reporter.messages[0].text.find("Strings: line 2: '0x1G': 'G' is not a hex digit"),
              std::string::npos)
        << reporter.messages[0].text;
    EXPECT_FALSE(frames.isNull());
    EXPECT_EQ(window->lineEdit(SmallField::Object)->text(), "Bytes");
    EXPECT_EQ(window->memo()->toPlainText(), "0x00\n0x1G 0x02\n0x03");
    EXPECT_EQ(window->memo()->textCursor().block().blockNumber(), 1);
    EXPECT_EQ(window->memo()->textCursor().selectedText(), "0x1G 0x02");
    EXPECT_EQ(WriteProjectText(project.tree), before);
    EXPECT_FALSE(project.resourcesChanged);
    EXPECT_EQ(changed.count(), 0);

    window->lineEdit(SmallField::Id)->setText("x");
    // Return in a field acts like OK. The memo still holds its faulty line, but the ID is checked
    // first, and a try reports one fault only.
    QTest::keyClick(window->lineEdit(SmallField::Id), Qt::Key_Return);
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(window->lineEdit(SmallField::Id)->selectedText(), "x");

    window->lineEdit(SmallField::Id)->setText("1005");
    window->memo()->setPlainText("0x00\n0x1F 0x02\n0x03");
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(frames.isNull());
    // Only the try that stored the values sent the signal.
    EXPECT_EQ(changed.count(), 1);
    // Each line of the memo becomes a bracketed line, and the type that nobody touched keeps its
    // place at the end.
    EXPECT_EQ(NodeLines(*hex), (Lines{"Bytes", "\t1005", "\t>>>", "\t\t<0x00>", "\t\t<0x1F 0x02>",
                                      "\t\t<0x03>", "\tjunk"}));
    // The ID went from 1001 to 1005; a change to the other fields alone would not set this.
    EXPECT_TRUE(project.idsChanged);
}

// The memo hands back the Palm text exactly: a non-breaking blank stays one, and OK after
// viewing writes nothing.
TEST_F(TfSmallResourceTest, MemoKeepsEveryPalmCharacter) {
    auto* window = frame(new TfStringTable(project, *table, true));
    // What the fields give back equals what was read on opening, and this is why OK finds nothing
    // to write.
    EXPECT_EQ(window->typedFields(), window->editor().opened());
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    EXPECT_FALSE(project.resourcesChanged);
    window = frame(new TfStringTable(project, *table, true));
    window->memo()->appendPlainText("Wed");
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    // The fourth child is the ">>>" line, after the ID and two more values. Its lines are listed
    // from there, so they have one tab less than in the fixture. The old line keeps its \xA0
    // although the memo was edited.
    EXPECT_EQ(NodeLines(table->child(3)), (Lines{">>>",
                                                 "\t<a\xA0"
                                                 "b>",
                                                 "\t<Tue>", "\t<Wed>"}));
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
}

// "..." asks for the file where the named one is and puts the chosen path into the field;
// a directory is refused on OK and the chosen file stored.
TEST_F(TfSmallResourceTest, DataFileIsChosenAndChecked) {
    fs::create_directory(dir / "art");
    test::WriteFile(dir / "art" / "table.bin", "\x01");
    ProjectNode& data =
        AddNodeLines(project.tree.section(SectionData), {"Table", "\t1003", "\tart", "\tjunk"});
    auto* window = frame(new TfData(project, data, true));
    // The chooser stands in for the file dialog: it records each request and returns `answer`,
    // where an empty string means that the user cancelled.
    std::vector<FileDialogRequest> asked;
    std::string answer;
    window->setFileChooser([&](const FileDialogRequest& request) {
        asked.push_back(request);
        return answer;
    });
    // The typed text, not yet stored, decides where the dialog starts: its folder is art, although
    // the node itself names just "art".
    window->lineEdit(SmallField::File)->setText("art/none.bin");
    QTest::mouseClick(window->fileButton(), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].startDirectory, (dir / "art").string());
    EXPECT_EQ(window->lineEdit(SmallField::File)->text(), "art/none.bin") << "cancelled";
    // Refused because the typed file does not exist, so the window stays open for the second
    // choice.
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].text.find("File: 'art/none.bin': the file does not exist"),
              std::string::npos);

    // The chooser holds `answer` by reference, so the next click returns this path.
    answer = (dir / "art" / "table.bin").string();
    QTest::mouseClick(window->fileButton(), Qt::LeftButton);
    EXPECT_EQ(window->lineEdit(SmallField::File)->text(), QString::fromStdString(answer));
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(frames.isNull());
    // The first child is the ID and the second the file, stored here with the full path as chosen.
    EXPECT_EQ(data.child(1).text(), answer);
    // Still the one message from the refused try; the second OK passed without any.
    EXPECT_EQ(reporter.messages.size(), 1u);
}

// The sample project's four resources open from the tree beside the project window; opening,
// repainting and closing leave the project as it was.
class TfSmallResourceSessionTest : public SampleSessionTest {};

TEST_F(TfSmallResourceSessionTest, OpenFromTheTreeAndViewingLeavesTheProjectAlone) {
    ApplicationSession& session = start();
    Project& project = session.project();
    ASSERT_TRUE(project.projectOpen);
    const std::string before = WriteProjectText(project.tree);
    TfProject& tree = session.projectWindow();
    // Searches again at each call, since windows come and go, and gives null when none is open.
    const auto window = [&] { return session.mainWindow().findChild<SmallResourceWindow*>(); };
    const std::vector<std::pair<int, QString>> kinds = {{SectionStringTables, "fStringTable"},
                                                        {SectionHex, "fHex"},
                                                        {SectionData, "fData"},
                                                        {SectionInteger, "fInteger"}};
    for (const auto& [section, name] : kinds) {
        SCOPED_TRACE(name.toStdString());
        // The first resource of the section stands for its kind.
        ProjectNode& node = project.tree.section(section).child(0);
        tree.openNode(node);
        ASSERT_NE(window(), nullptr);
        EXPECT_EQ(window()->objectName(), name);
        // Compares addresses: the window must work on the very node in the tree, not on an equal
        // one.
        EXPECT_EQ(&window()->resourceNode(), &node);
        EXPECT_EQ(window()->lineEdit(SmallField::Object)->text(),
                  QString::fromStdString(node.text()));
        EXPECT_FALSE(window()->lineEdit(SmallField::Id)->isEnabled()) << "ResourceID is on";
        // The parent is the frame, and it is the frame that gets placed: at the top, where the
        // default layout starts the designers.
        EXPECT_EQ(window()->parentWidget()->pos(),
                  QPoint(ComputeDefaultLayout({}).designerLeft, 0));
        window()->repaint();
        // The window has to be closed before the next round, because window() returns just one and
        // could otherwise find the old one.
        expectRaisedThenClosed<SmallResourceWindow>(node, before);
    }

    // An edit reaches the node, the project window's tree and the script's integer.
    ProjectNode& integer = project.tree.section(SectionInteger).child(0);
    tree.openNode(integer);
    ASSERT_NE(window(), nullptr);
    window()->lineEdit(SmallField::Integer)->setText("1966");
    QTest::mouseClick(window()->okButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(window(), nullptr);
    // The value is the second child, after the ID. Only the value was typed, so the ID flag below
    // stays off.
    EXPECT_EQ(integer.child(1).text(), "1966");
    EXPECT_TRUE(project.resourcesChanged);
    EXPECT_FALSE(project.idsChanged);
}

} // namespace
} // namespace quillane::ui
