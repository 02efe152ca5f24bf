/*
 * Exercises the header window directly on a Demo project whose icon files are real copies in a
 * temporary folder. The fixture opens the window with substitutes for its picture and transparency
 * dialogs, which record what they were asked and return what the test has set. Tests then type and
 * click by widget name, and compare the widgets, the window's editor and the project nodes. Edits
 * stay in the window until OK, so many tests compare the project text or its change flags before
 * and after. The pixel editor and colour picker are the real modal dialogs, handled by a callback
 * registered before the click that opens them.
 */
#include "ui/resedit/TfHead.h"

#include "core/project/ProjectLines.h"
#include "core/rcpgen/TestProject.h"
#include "core/resedit/PaintSession.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/designer/QtPictureLoader.h"
#include "ui/resedit/TfColor.h"
#include "ui/resedit/TfPaint.h"
#include "ui/resedit/WhenModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;

const fs::path Templates = fs::path(QUILLANE_DATA_DIR) / "templates";
const fs::path Placeholder = fs::path(QUILLANE_DATA_DIR) / "pictures" / "EmptyBitmap.bmp";

// The inner QImage merely refers to the canvas memory. The copy gives the result its own pixels,
// which matters because callers pass canvases that may be temporaries.
QImage ImageOf(const Canvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.data()), canvas.width(), canvas.height(),
                  canvas.bytesPerLine(), QImage::Format_RGB32)
        .copy();
}

// The Demo project in a folder of its own, with the starter icons as its pictures.
class TfHeadTest : public ::testing::Test {
protected:
    TfHeadTest() {
        test.project.directory = dir.path().string();
        test.project.path = (dir / "Demo.ppp").string();
        // The index is the colour depth's position in the icon nodes. Depth 3 with the stem
        // "Small" copies QuillaneSmall256.bmp to DemoSmall256.bmp and writes that name into child
        // 3 of the small icons.
        const char* suffixes[] = {"", "4", "16", "256"};
        for (std::size_t depth = 0; depth < 4; ++depth) {
            for (const char* stem : {"", "Small"}) {
                const std::string from = std::string("Quillane") + stem + suffixes[depth] + ".bmp";
                const std::string to = std::string("Demo") + stem + suffixes[depth] + ".bmp";
                fs::copy_file(Templates / from, dir / to);
                // An empty stem means the large icons, so testing its first character selects the
                // node.
                test.program(*stem ? ProgramSmallIcons : ProgramLargeIcons)
                    .child(depth)
                    .setText(to);
            }
        }
        // With this off, OK reduces a picture path outside the project to its file name, which the
        // browsing test relies on.
        options.bmpPath = false;
    }

    // The substitutes read chosenPicture and picked when they are called, so a test can set them
    // after opening the window. They capture the fixture, which therefore has to outlive the
    // window. The zoom is fixed at 1 to give the previews a known size.
    std::unique_ptr<TfHead> open() {
        auto window = std::make_unique<TfHead>(test.project, test.program(), &pictures, options);
        TfHead::Dialogs dialogs;
        dialogs.choosePicture = [this](const QString& start) {
            startFiles.push_back(start);
            return chosenPicture;
        };
        dialogs.pickTransparency = [this](const QString& text) {
            pickedFrom.push_back(text);
            return picked;
        };
        window->setDialogs(dialogs);
        PaintDisplay display;
        display.zoom = 1;
        window->applyDisplay(display);
        window->show();
        return window;
    }
    template <typename T> static T* find(QWidget& window, const char* name) {
        T* child = window.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static void click(QWidget& window, const char* name) {
        find<QAbstractButton>(window, name)->click();
    }
    // Selecting the old text first makes the typing replace it. Key events are used instead of
    // setText so that the edit reacts as it does to a user.
    static void type(QWidget& window, const char* name, const QString& text) {
        QLineEdit* edit = find<QLineEdit>(window, name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    std::string projectText() const { return WriteProjectText(test.project.tree); }

    test::RecordingReporter reporter;
    test::TempDir dir;
    test::TestProject test;
    QtPictureLoader pictures;
    OptionsSettings options;
    // Left empty, this stands for a file dialog that was cancelled.
    QString chosenPicture;
    std::vector<QString> startFiles;
    // Without a value, this stands for a transparency dialog that was cancelled.
    std::optional<QString> picked;
    std::vector<QString> pickedFrom;
};

TEST_F(TfHeadTest, ShowsTheNodeOnThreePages) {
    // Set before opening, because the window is expected to show this number in cAutoID.
    test.project.nextAutoId = 1007;
    auto window = open();
    EXPECT_EQ(window->windowTitle(), "Application Header");
    QTabWidget* pages = window->pages();
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "Program Name");
    EXPECT_EQ(pages->tabText(1), "Program Icons");
    EXPECT_EQ(pages->tabText(2), "Trap");
    const std::pair<const char*, QString> shown[] = {
        {"cIconID", "1001"},   {"cIconName", "Demo"},         {"cVerID", "1"},
        {"cVerName", "0.09"},  {"cProgID", "1002"},           {"cProgName", "Demo"},
        {"cLaunchID", "1000"}, {"cLaunchCat", "My Programs"}, {"cTrapID", "1003"},
        {"cTrap", "365"},      {"cIconPath4", "Demo256.bmp"}, {"cSmallIconPath1", "DemoSmall.bmp"},
        {"eTrans", "(None)"},  {"eTransSmall", "(None)"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(find<QLineEdit>(*window, name)->text(), text) << name;
    EXPECT_EQ(find<QLabel>(*window, "cAutoID")->text(), "1007");
    EXPECT_EQ(find<QLabel>(*window, "cProjectName")->text(), "Demo");
    EXPECT_EQ(find<QLabel>(*window, "cProjectFullName")->text(),
              QString::fromStdString(test.project.path));
    EXPECT_TRUE(find<QLineEdit>(*window, "eTrans")->isReadOnly());
    // The trap is off in this project. Its ID and number are still displayed, as the table above
    // checks, but their edits are disabled.
    EXPECT_FALSE(find<QCheckBox>(*window, "cbTrap")->isChecked());
    EXPECT_FALSE(find<QLineEdit>(*window, "cTrapID")->isEnabled());
    EXPECT_FALSE(find<QLineEdit>(*window, "cTrap")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>(*window, "iTable4")->isChecked());
    EXPECT_EQ(find<QLabel>(*window, "lCreatorNote")->text(), "");
    EXPECT_TRUE(reporter.silent());
}

// Compares each preview label with the canvas drawn by the editor, at two zooms. The last check
// guards against two equally blank pictures: in RGB32 the fourth byte of a pixel is 0xFF, so a
// byte below 0x80 has to come from a colour channel.
TEST_F(TfHeadTest, ThePreviewsShowTheIconsAsTheCoreDrawsThem) {
    auto window = open();
    for (int zoom : {1, 3}) {
        PaintDisplay display;
        display.zoom = zoom;
        window->applyDisplay(display);
        for (IconSize size : {LargeIcon, SmallIcon})
            for (std::size_t depth = 0; depth < IconDepthCount; ++depth) {
                // Labels count from 1 and depths from 0: depth 3 is "Image4" for the large icon
                // and "sImage4" for the small one.
                const QString name =
                    QString(size == LargeIcon ? "Image" : "sImage") + QString::number(depth + 1);
                // QImage comparison takes the format into account, so the pixmap is brought to the
                // RGB32 that ImageOf produces.
                const QImage shown = find<QLabel>(*window, name.toLatin1().constData())
                                         ->pixmap()
                                         .toImage()
                                         .convertToFormat(QImage::Format_RGB32);
                const PreviewBox box = IconPreviewBox(size);
                ASSERT_EQ(shown.size(), QSize(box.width * zoom, box.height * zoom))
                    << name.toStdString();
                EXPECT_EQ(shown, ImageOf(window->editor()->preview(size, depth)))
                    << name.toStdString();
                // Every starter icon has ink on the screen colour.
                EXPECT_TRUE(std::any_of(shown.constBits(), shown.constBits() + shown.sizeInBytes(),
                                        [](uchar b) { return b < 0x80; }))
                    << name.toStdString();
            }
    }
}

TEST_F(TfHeadTest, OpeningZoomingAndClosingLeaveTheProjectAlone) {
    const std::string before = projectText();
    {
        // The inner scope destroys the window too, so the comparisons below also cover its
        // destructor.
        auto window = open();
        PaintDisplay display;
        display.zoom = 2;
        window->applyDisplay(display);
        window->pages()->setCurrentIndex(1);
        window->repaint();
        window->closeDesigner();
    }
    EXPECT_EQ(projectText(), before);
    EXPECT_FALSE(test.project.resourcesChanged);
    EXPECT_FALSE(test.project.idsChanged);
    EXPECT_TRUE(reporter.silent());
}

// The same typing is done twice, first ended by Cancel and then by OK. OK stores "Hello " without
// its trailing space, and "Games", which is no number, as ID 0.
TEST_F(TfHeadTest, OkWritesWhatWasTypedCancelWritesNothing) {
    const std::string before = projectText();
    {
        auto window = open();
        type(*window, "cIconName", "Hello ");
        type(*window, "cLaunchID", "Games");
        click(*window, "bCancel");
    }
    EXPECT_EQ(projectText(), before);
    EXPECT_FALSE(test.project.resourcesChanged);

    auto window = open();
    QSignalSpy written(window.get(), &TfHead::headerWritten);
    type(*window, "cIconName", "Hello ");
    type(*window, "cLaunchID", "Games");
    type(*window, "cProgName", "Hel");
    // Dereferencing the note requires the editor to have one for the three letters "Hel". For the
    // untouched "Demo" the label is empty, as the first test checks.
    EXPECT_EQ(find<QLabel>(*window, "lCreatorNote")->text().toStdString(),
              *window->editor()->creatorNote());
    click(*window, "bOK");
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(test.program(ProgramIconName).text(), "Hello");
    EXPECT_EQ(test.program(ProgramLauncherId).text(), "0");
    EXPECT_EQ(test.program(ProgramCreatorId).text(), "Hel");
    EXPECT_TRUE(test.project.resourcesChanged);
    EXPECT_TRUE(test.project.idsChanged);
}

// Return in an edit acts as OK. With no field changed there is no headerWritten signal, the text
// stays the same and the project isn't marked as changed.
TEST_F(TfHeadTest, OkWithoutAnEditWritesNothingAndSaysNothingChanged) {
    const std::string before = projectText();
    auto window = open();
    QSignalSpy written(window.get(), &TfHead::headerWritten);
    QTest::keyClick(find<QLineEdit>(*window, "cVerName"), Qt::Key_Return);
    EXPECT_EQ(written.count(), 0);
    EXPECT_EQ(projectText(), before);
    EXPECT_FALSE(test.project.resourcesChanged);
}

// The node holds one byte per character, not UTF-8. The two bytes C3 A9 of the accented e become
// E9, and the three bytes E2 82 AC of the euro sign become 80.
TEST_F(TfHeadTest, PalmTextGoesThroughThePalmCharacterSet) {
    auto window = open();
    QLineEdit* edit = find<QLineEdit>(*window, "cLaunchCat");
    edit->selectAll();
    // Typed as one key press that carries the text, as an input method delivers it.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                    QString::fromUtf8("Spi\xc3\xa9le \xe2\x82\xac"));
    QApplication::sendEvent(edit, &typed);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(test.program(ProgramLauncherName).text(), "Spi\xe9le \x80");
}

TEST_F(TfHeadTest, TheTrapBoxEnablesItsEditsAndStoresTheFlag) {
    auto window = open();
    window->pages()->setCurrentIndex(2);
    click(*window, "cbTrap");
    EXPECT_TRUE(find<QLineEdit>(*window, "cTrapID")->isEnabled());
    EXPECT_TRUE(find<QLineEdit>(*window, "cTrap")->isEnabled());
    type(*window, "cTrap", "367");
    click(*window, "bOK");
    EXPECT_EQ(test.program(ProgramTrapEnabled).text(), "1");
    EXPECT_EQ(test.program(ProgramTrap).text(), "367");
}

TEST_F(TfHeadTest, BrowsingTakesThePictureAndWarnsAboutItsSize) {
    auto window = open();
    window->pages()->setCurrentIndex(1);
    // Kept so that the end of the check can tell that the preview was redrawn from the new file.
    const QImage before = find<QLabel>(*window, "Image2")->pixmap().toImage();
    chosenPicture = QString::fromStdString(Placeholder.string());
    click(*window, "cBrowse2");
    // The dialog is given the current text of the row's field as its starting point. Button 2
    // belongs to depth 1, hence Demo4.bmp.
    ASSERT_EQ(startFiles, std::vector<QString>{"Demo4.bmp"});
    EXPECT_EQ(find<QLineEdit>(*window, "cIconPath2")->text(), chosenPicture);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageWarning);
    // The warning has to name the size of the chosen picture, 24 x 24, as well as the expected
    // large and small icon sizes.
    for (const char* part : {"24 x 24", "32 x 32", "15 x 9"})
        EXPECT_NE(reporter.messages[0].text.find(part), std::string::npos) << part;
    EXPECT_NE(find<QLabel>(*window, "Image2")->pixmap().toImage(), before);

    // A cancelled dialog leaves the field as it was.
    chosenPicture.clear();
    click(*window, "cBrowseSmall1");
    EXPECT_EQ(find<QLineEdit>(*window, "cSmallIconPath1")->text(), "DemoSmall.bmp");

    click(*window, "bOK");
    // BmpPath is off: a picture outside the project keeps only its file name.
    EXPECT_EQ(test.program(ProgramLargeIcons).child(1).text(), "EmptyBitmap.bmp");
    EXPECT_EQ(test.program(ProgramSmallIcons).child(0).text(), "DemoSmall.bmp");
}

TEST_F(TfHeadTest, TypingAPathReloadsThePreviewAndWarnsWhenDone) {
    auto window = open();
    window->pages()->setCurrentIndex(1);
    QLineEdit* edit = find<QLineEdit>(*window, "cSmallIconPath4");
    // Gives the small icon row the large 32 x 32 picture, so the size is wrong on purpose. The
    // preview follows the typing at once, but the warning is held back until the edit loses the
    // focus; otherwise half-typed names could raise messages.
    type(*window, "cSmallIconPath4", "Demo256.bmp");
    EXPECT_EQ(
        find<QLabel>(*window, "sImage4")->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
        ImageOf(window->editor()->preview(SmallIcon, 3)));
    EXPECT_TRUE(reporter.silent());
    // Leaving the edit is being done with it.
    QApplication::setActiveWindow(window.get());
    edit->setFocus();
    find<QLineEdit>(*window, "cSmallIconPath3")->setFocus();
    EXPECT_EQ(reporter.messages.size(), 1u);
}

// "Edit" opens the pixel editor on the icon of its row, large 32 x 32 or small 15 x 9; what
// it saves the previews show.
TEST_F(TfHeadTest, EditDrawsTheIconOfItsRow) {
    auto window = open();
    const std::string before = projectText();
    ASSERT_NE(window->editor()->picture(LargeIcon, 3), nullptr);
    // Makes sure the corner isn't black beforehand, so that the black found at the end must come
    // from the flood fill.
    ASSERT_NE(window->editor()->picture(LargeIcon, 3)->pixel(0, 0), Black);
    struct Case {
        const char* button;
        std::size_t slot;
        QSize size;
    };
    // Buttons count from 1 and slots from 0, so "cEdit4" has to open slot 3.
    const Case cases[] = {{"cEdit4", 3, {32, 32}}, {"cEditSmall1", 0, {15, 9}}};
    for (const Case& c : cases) {
        // The expectations in the callback run only if the dialog appears. This flag makes the
        // test fail when it doesn't.
        bool opened = false;
        // Registered before the click, because the click doesn't return until the modal dialog is
        // closed.
        test::WhenModal<TfPaint>([&](TfPaint& paint) {
            opened = true;
            EXPECT_EQ(paint.session().slot(), c.slot);
            PaintEditor& editor = *paint.session().editor();
            EXPECT_EQ(QSize(editor.picture().width(), editor.picture().height()), c.size);
            paint.session().setTool(PaintTool::FloodFill);
            editor.press(0, 0);
            // Saving writes the picture file; rejecting afterwards just ends the dialog and
            // doesn't undo the save.
            EXPECT_TRUE(paint.save());
            paint.reject();
        });
        click(*window, c.button);
        EXPECT_TRUE(opened) << c.button;
    }
    // The large colour icon was filled black from its corner: its preview reads the file again.
    EXPECT_EQ(window->editor()->picture(LargeIcon, 3)->pixel(0, 0), Black);
    EXPECT_EQ(projectText(), before) << "saving an icon edits no field";
    EXPECT_FALSE(test.project.resourcesChanged);
}

// A depth without a file gets a new picture named as the starter icons are; its row shows
// the name, and OK writes it into the node.
TEST_F(TfHeadTest, ANewIconIsNamedInItsRowAndOkStoresIt) {
    test.project.name = "Demo";
    // The name in the node and the file on disk both have to go, or the row would still have a
    // picture to find.
    test.program(ProgramSmallIcons).child(1).setText("");
    fs::remove(dir / "DemoSmall4.bmp");
    auto window = open();
    test::WhenModal<TfPaint>([&](TfPaint& paint) {
        // A slot without a picture opens with no editor until newPicture is called.
        EXPECT_EQ(paint.session().editor(), nullptr);
        paint.newPicture();
        EXPECT_TRUE(paint.save());
        paint.reject();
    });
    click(*window, "cEditSmall2");
    // The name is put together from the project name, "Small" and the suffix for depth 1, which is
    // 4.
    EXPECT_EQ(find<QLineEdit>(*window, "cSmallIconPath2")->text(), "DemoSmall4.bmp");
    ASSERT_NE(window->editor()->picture(SmallIcon, 1), nullptr);
    EXPECT_EQ(window->editor()->picture(SmallIcon, 1)->width(), 15);
    EXPECT_FALSE(test.project.resourcesChanged) << "nothing reaches the node before OK";
    window->ok();
    EXPECT_EQ(test.program(ProgramSmallIcons).child(1).text(), "DemoSmall4.bmp");
    EXPECT_TRUE(test.project.resourcesChanged);
}

TEST_F(TfHeadTest, PickingATransparencyShowsItAndOkStoresIt) {
    auto window = open();
    window->pages()->setCurrentIndex(1);
    // The answer "5" shows up as magenta in the swatch of the large icons. The swatch of the small
    // icons stays white, because their transparency is still "(None)".
    picked = "5";
    click(*window, "bPickI");
    ASSERT_EQ(pickedFrom, std::vector<QString>{"(None)"});
    EXPECT_EQ(find<QLineEdit>(*window, "eTrans")->text(), "5");
    EXPECT_EQ(find<QLabel>(*window, "shI")->palette().color(QPalette::Window), QColor(255, 0, 255));
    EXPECT_EQ(find<QLabel>(*window, "shIS")->palette().color(QPalette::Window), QColor(Qt::white));
    // An empty answer is a cancelled dialog, and the field keeps its text.
    picked.reset();
    click(*window, "bPickIS");
    EXPECT_EQ(find<QLineEdit>(*window, "eTransSmall")->text(), "(None)");
    click(*window, "isTable4");
    click(*window, "bOK");
    // Each transparency is stored as the first child of depth 2 of its icon list. The ticked box
    // is stored in the same way under depth 3, as "1".
    EXPECT_EQ(test.program(ProgramLargeIcons).child(2).child(0).text(), "5");
    EXPECT_EQ(test.program(ProgramSmallIcons).child(2).child(0).text(), "(None)");
    EXPECT_EQ(test.program(ProgramSmallIcons).child(3).child(0).text(), "1");
}

// Without dialogs of the test's own, "&Pick" opens the colour picker on the field's text.
TEST_F(TfHeadTest, PickOpensTheColourPicker) {
    test.program(ProgramSmallIcons).child(2).child(0).setText("200 100 50");
    // Built directly instead of through open(), which would replace the real colour picker.
    TfHead window(test.project, test.program(), &pictures, options);
    window.show();
    QString opened;
    test::WhenModal<TfColor>([&](TfColor& picker) {
        opened = picker.rgbEdit()->text();
        // The picker receives the colour as three numbers. Confirmed with page 0 in front, it
        // returns a single one, here 135.
        picker.pages()->setCurrentIndex(0);
        picker.findChild<QPushButton*>("bOK")->click();
    });
    click(window, "bPickIS");
    EXPECT_EQ(opened, "200 100 50");
    EXPECT_EQ(find<QLineEdit>(window, "eTransSmall")->text(), "135");
    // Rejecting the second picker must leave the 135 from the first in place.
    test::WhenModal<TfColor>([](TfColor& picker) { picker.reject(); });
    click(window, "bPickIS");
    EXPECT_EQ(find<QLineEdit>(window, "eTransSmall")->text(), "135");
}

// Two separate defects, a missing launcher name and a depth without children, lead to a single
// error message. The window fills the gaps with defaults for display, but these don't count as
// edits, so OK leaves the damaged node exactly as it was.
TEST_F(TfHeadTest, ABrokenNodeOpensWithOneMessageAndDefaults) {
    ProjectNode& program = test.program();
    program.deleteChild(ProgramLauncherName);
    program.child(ProgramLargeIcons).child(2).clearChildren();
    const std::string before = projectText();
    {
        auto window = open();
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].kind, MessageError);
        EXPECT_EQ(find<QLineEdit>(*window, "cLaunchCat")->text(), "My Programs");
        EXPECT_EQ(find<QLineEdit>(*window, "eTrans")->text(), "(None)");
        click(*window, "bOK");
    }
    EXPECT_EQ(projectText(), before);
    EXPECT_FALSE(test.project.resourcesChanged);
}

TEST_F(TfHeadTest, OkAndEscapeCloseTheChildWindow) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        QMdiArea area;
        // The window is handed to the MDI area, whose subwindow owns it from then on. The QPointer
        // becomes null once that subwindow is deleted, which is what the wait below looks for.
        auto* window = new TfHead(test.project, test.program(), &pictures, options);
        QPointer<QMdiSubWindow> sub = area.addSubWindow(window);
        area.show();
        sub->show();
        type(*window, "cVerName", "2.0");
        QTest::keyClick(find<QLineEdit>(*window, "cVerName"), key);
        QTRY_VERIFY(sub.isNull());
        // Escape has to come first in the loop: it must leave the original "0.09", which the pass
        // with Return then replaces by "2.0".
        EXPECT_EQ(test.program(ProgramVersionName).text(), key == Qt::Key_Escape ? "0.09" : "2.0");
    }
}

} // namespace
} // namespace quillane::ui
