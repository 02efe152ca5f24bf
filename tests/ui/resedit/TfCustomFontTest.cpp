/*
 * Tests the custom font dialog as opened from the sample session's project tree. Typing changes
 * only the dialog; OK writes the fields to the node and swaps the loaded font, while Cancel or a
 * refused OK leaves project and font as they were. Each test begins with open(), which starts the
 * session and records the project's text, and the tests that expect no change compare against that
 * record.
 */
#include "ui/resedit/TfCustomFont.h"

#include "core/designer/CustomFontTable.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "core/shell/WindowLayout.h"
#include "ui/designer/TfFont.h"
#include "ui/project/TfProject.h"
#include "ui/resedit/SampleSessionTest.h"
#include "ui/resedit/WhenModal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

// The sample's custom font, Font1028 (Font ID 128, HelloFont.txt), opened from the tree.
class TfCustomFontTest : public SampleSessionTest {
protected:
    // Searches afresh on each call, so a null result shows that the dialog has closed; after that
    // the reference from open() must not be used.
    TfCustomFont* dialog() { return session->mainWindow().findChild<TfCustomFont*>(); }
    ProjectNode& font() { return session->project().tree.section(SectionFonts).child(0); }
    // Has to come before the other helpers, because the session they use is there only after
    // start(), and the project's text must be taken before the dialog can alter it.
    TfCustomFont& open() {
        start();
        before = WriteProjectText(session->project().tree);
        session->projectWindow().openNode(font());
        Settle();
        EXPECT_NE(dialog(), nullptr);
        return *dialog();
    }
    // Compares the text and both change flags, so a flag raised without a change to the text is
    // noticed too.
    void expectUnchanged() {
        EXPECT_EQ(WriteProjectText(session->project().tree), before);
        EXPECT_FALSE(session->project().resourcesChanged);
        EXPECT_FALSE(session->project().idsChanged);
    }

    std::string before;
};

TEST_F(TfCustomFontTest, OpensBesideTheTreeWithTheNodesFields) {
    TfCustomFont& window = open();
    EXPECT_EQ(window.windowTitle(), "Custom Font");
    EXPECT_EQ(window.parentWidget()->pos(), QPoint(ComputeDefaultLayout({}).designerLeft, 0));
    EXPECT_EQ(&window.resourceNode(), &font());
    EXPECT_EQ(window.idEdit()->text(), "1028");
    EXPECT_FALSE(window.idEdit()->isEnabled()) << "ResourceID is on";
    EXPECT_EQ(window.nameEdit()->text(), "Font1028");
    EXPECT_EQ(window.fontIdEdit()->text(), "128");
    EXPECT_EQ(window.fileEdit()->text(), "HelloFont.txt");
    EXPECT_EQ(window.previewButton()->text(), "Fonts &Preview ");
    const auto* help = window.findChild<QLabel*>("lHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->text().startsWith(
        "- Resource ID and name are standard identification for this resource.\n"));
    EXPECT_TRUE(help->text().contains("\nWhat is Glyphor?\n"));
    window.repaint();
    expectUnchanged();
    EXPECT_TRUE(reporter.silent());
}

TEST_F(TfCustomFontTest, OkWritesTheNodeAndLoadsTheFont) {
    TfCustomFont& window = open();
    // The typed text goes after "Font1028", and its leading blank is gone from the name that OK
    // writes.
    QTest::keyClicks(window.nameEdit(), " Capitals");
    window.fontIdEdit()->setText("140");
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(reporter.silent());
    EXPECT_EQ(font().text(), "Font1028Capitals");
    EXPECT_EQ(font().child(0).text(), "1028");
    EXPECT_EQ(font().child(1).text(), "HelloFont.txt");
    EXPECT_EQ(font().child(2).text(), "140");
    // The font moves from ID 128 to 140, so the new ID must be loaded and the old one released,
    // while the resource ID in child 0 stays 1028.
    EXPECT_TRUE(IsCustomFontLoaded(140));
    EXPECT_FALSE(IsCustomFontLoaded(128));
    EXPECT_TRUE(session->project().resourcesChanged);
    EXPECT_TRUE(session->project().idsChanged);
}

TEST_F(TfCustomFontTest, CancelChangesNothing) {
    TfCustomFont& window = open();
    window.nameEdit()->setText("Other");
    window.fontIdEdit()->setText("200");
    window.fileEdit()->setText("elsewhere.txt");
    QTest::mouseClick(window.cancelButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(dialog(), nullptr);
    expectUnchanged();
    EXPECT_TRUE(IsCustomFontLoaded(128));
    EXPECT_FALSE(IsCustomFontLoaded(200));
    EXPECT_TRUE(reporter.silent());
}

// A refused OK keeps the dialog open with what was typed; the font stays loaded.
TEST_F(TfCustomFontTest, RefusedOkKeepsTheDialogAndTheFont) {
    TfCustomFont& window = open();
    // 300 lies above the upper limit of 255; the braces in the expected message are part of its
    // text.
    window.fontIdEdit()->setText("300");
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    Settle();
    ASSERT_EQ(dialog(), &window);
    EXPECT_EQ(window.fontIdEdit()->text(), "300");
    EXPECT_EQ(reporter.messages, (std::vector<test::RecordingReporter::Message>{
                                     {MessageError, "Font ID must be from {128} to {255}."}}));
    EXPECT_TRUE(IsCustomFontLoaded(128));
    expectUnchanged();
}

TEST_F(TfCustomFontTest, NameLosesItsBlanksWhenLeft) {
    TfCustomFont& window = open();
    window.nameEdit()->setFocus();
    window.nameEdit()->setText("  Hello  Caps ");
    // Moving the focus away is what triggers the clean-up. It removes blanks inside the name as
    // well as around it, and changes only the field.
    window.fontIdEdit()->setFocus();
    EXPECT_EQ(window.nameEdit()->text(), "HelloCaps");
    expectUnchanged();
}

TEST_F(TfCustomFontTest, BrowseOffersFontFilesAndKeepsTheProjectsName) {
    std::vector<FileDialogRequest> asked;
    TfCustomFont& window = open();
    const fs::path chosen = dir / "Hello" / "Other.pfn";
    test::WriteFile(chosen, "GLYPH 65\n#\n");
    // Set after open(), since the session must exist. The answer lies in the project's folder, so
    // the field takes the bare file name instead of the full path.
    session->setFileChooser([&](const FileDialogRequest& request, bool save) {
        EXPECT_FALSE(save);
        asked.push_back(request);
        return chosen.string();
    });
    QTest::mouseClick(window.browseButton(), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].filter, "Glyphor File (*.pfn)|*.pfn|Text File|*.txt|All Files|*.*");
    EXPECT_EQ(fs::path(asked[0].startDirectory), dir / "Hello");
    EXPECT_EQ(window.fileEdit()->text(), "Other.pfn");
    expectUnchanged();
}

TEST_F(TfCustomFontTest, PreviewShowsTheFontViewer) {
    TfCustomFont& window = open();
    bool shown = false;
    test::WhenModal<TfFont>([&](TfFont& viewer) {
        // findText gives -1 when the name is not listed, so this holds only if the viewer offers
        // the sample font; rejecting the viewer lets the click below return.
        shown = viewer.fontBox()->findText("Font1028") >= 0;
        viewer.reject();
    });
    QTest::mouseClick(window.previewButton(), Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialog(), &window);
    expectUnchanged();
}

} // namespace
} // namespace quillane::ui
