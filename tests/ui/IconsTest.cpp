/*
 * Checks by comparing pixels which picture each button, tree node and window shows. Icons and
 * reference drawings are brought to one size and one pixel format, so that equality of two QImages
 * means the same picture. Icon theme settings are global to the application: each test starts with
 * a theme that does not exist, may switch to one of its own, and has the original settings
 * restored afterwards.
 */
#include "ui/shell/Icons.h"

#include "core/designer/BuiltInFonts.h"
#include "core/designer/ControlKindPictures.h"
#include "core/project/Sections.h"
#include "support/TempDir.h"
#include "ui/project/ProjectIcons.h"
#include "ui/shell/TfMain.h"
#include "ui/shell/ToolIcons.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QWidgetAction>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

const QString DrawnFolder = QString(QUILLANE_DATA_DIR) + "/icons";

// The conversion matters as much as the size: images are compared with ==, and a pixmap may come
// back in another format than a file on disk.
QImage ImageOf(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Wraps the canvas pixels as 32 bits each without alpha, then converts them to the format of the
// other overload so that the two results can be compared. The row stride is passed explicitly, so
// rows are found even where it is not four times the width.
QImage ImageOf(const Canvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.data()), canvas.width(), canvas.height(),
                  canvas.bytesPerLine(), QImage::Format_RGB32)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Our drawings of one size, by file name.
std::map<QString, QImage> DrawnImages(int size) {
    std::map<QString, QImage> images;
    // Size 24 gives "*-24.png", which matches document-open-24.png. A drawing has to follow this
    // naming to be found.
    const QString pattern = QString("*-%1.png").arg(size);
    for (const QString& file : QDir(DrawnFolder).entryList({pattern}))
        images[file] =
            QImage(DrawnFolder + "/" + file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return images;
}

// The drawing the picture is, or an empty name.
QString DrawnFileOf(const QImage& image, const std::map<QString, QImage>& drawn) {
    for (const auto& [file, picture] : drawn)
        if (picture == image)
            return file;
    return {};
}

// Without a desktop theme, as under a test run or a bare window manager.
class IconsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR));
        InstallIcons(QUILLANE_DATA_DIR);
    }
    // Saves the settings before replacing them; TearDown puts them back so that later tests in
    // this process see the original theme.
    void SetUp() override {
        savedPaths_ = QIcon::themeSearchPaths();
        savedTheme_ = QIcon::themeName();
        UseTheme({}, "no-such-theme");
    }
    void TearDown() override { UseTheme(savedPaths_, savedTheme_); }

    static void UseTheme(const QStringList& paths, const QString& name) {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(name);
    }
    static MainWindowOptions Options() {
        MainWindowOptions options;
        options.programDirectory = QString(QUILLANE_DATA_DIR) + "/..";
        options.secondArgument = true;
        options.registerFonts = false;
        return options;
    }
    // Every button of the tool bar bands with its command.
    static std::vector<std::pair<const MainCommandEntry*, QAction*>> ToolButtons(TfMain& window) {
        std::vector<std::pair<const MainCommandEntry*, QAction*>> buttons;
        // Widget actions and separators carry no command and are left out. For the rest the
        // action's object name is the key to its command; an unknown name gives a null entry,
        // which the caller has to check.
        for (QToolBar* band : window.findChildren<QToolBar*>())
            for (QAction* action : band->actions())
                if (!qobject_cast<QWidgetAction*>(action) && !action->isSeparator())
                    buttons.emplace_back(FindMainCommand(action->objectName().toStdString()),
                                         action);
        return buttons;
    }

private:
    QStringList savedPaths_;
    QString savedTheme_;
};

TEST_F(IconsTest, EveryToolButtonShowsAPictureOfItsOwn) {
    ASSERT_GT(PlaceholderPicture().width(), 0) << "data/" << PlaceholderPictureFile;
    TfMain window(Options());
    const auto drawn = DrawnImages(ToolIconSize);
    const auto small = DrawnImages(16);
    const auto buttons = ToolButtons(window);
    ASSERT_GT(buttons.size(), 40u);
    std::vector<std::pair<std::string_view, QImage>> seen;
    for (const auto& [entry, action] : buttons) {
        ASSERT_NE(entry, nullptr) << action->objectName().toStdString();
        SCOPED_TRACE(std::string(entry->hint));
        ASSERT_FALSE(action->icon().isNull());
        const QImage image = ImageOf(action->icon(), ToolIconSize);
        // Buttons that place a control have no file to compare with. Their picture is drawn for
        // the control kind held in argument, so the expected image is drawn the same way. Other
        // buttons need a file at both the tool bar size and 16 pixels.
        if (entry->command == MainCommand::NewControl) {
            PictureSource pictures;
            pictures.placeholder = &PlaceholderPicture();
            EXPECT_EQ(image, ImageOf(ControlKindPicture(entry->argument, pictures)))
                << "the designer's own picture of the control";
        } else {
            const QString file = DrawnFileOf(image, drawn);
            EXPECT_FALSE(file.isEmpty()) << "one of our drawings";
            EXPECT_FALSE(DrawnFileOf(ImageOf(action->icon(), 16), small).isEmpty())
                << "drawn for menus too";
        }
        // Comparing with the earlier pictures covers each pair once: the minimum of 41 buttons
        // takes 820 comparisons.
        for (const auto& [other, picture] : seen)
            EXPECT_NE(image, picture) << "the same picture as " << other;
        seen.emplace_back(entry->hint, image);
    }
}

// A desktop theme's icon of the command's freedesktop name comes first; a command the
// naming has no name for keeps our drawing.
TEST_F(IconsTest, TheDesktopThemeComesFirst) {
    test::TempDir themes;
    const auto theme = themes / "desk";
    std::filesystem::create_directories(theme / "24x24" / "actions");
    // Qt needs this index to accept the folder as a theme; it declares one directory of fixed 24
    // pixel icons, matching the size asked for below.
    test::WriteFile(theme / "index.theme", "[Icon Theme]\nName=Desk\nDirectories=24x24/actions\n\n"
                                           "[24x24/actions]\nSize=24\nType=Fixed\n");
    QImage red(24, 24, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    ASSERT_TRUE(
        red.save(QString::fromStdString((theme / "24x24/actions/document-new.png").string())));
    // The same red square is stored under two names, while document-open is left out, so one theme
    // serves both the found and the missing case.
    ASSERT_TRUE(red.save(QString::fromStdString((theme / "24x24/actions/folder.png").string())));
    // Switched on after the files are written, since Qt reads the index when it loads the theme.
    UseTheme({QString::fromStdString(themes.path().string())}, "desk");

    EXPECT_EQ(ImageOf(ToolIconFor(*FindMainCommand("mNew")), 24), red);
    const QImage open = ImageOf(ToolIconFor(*FindMainCommand("mOpen")), 24);
    EXPECT_EQ(open, QImage(DrawnFolder + "/document-open-24.png")
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << "a name the theme lacks falls back to our drawing";
    EXPECT_EQ(ImageOf(ThemedIcon("folder", "section"), 24), red);
    // With an empty theme name there is nothing to look up, so the drawing is used although a
    // theme is active.
    EXPECT_EQ(ImageOf(ThemedIcon("", "section"), 24),
              QImage(DrawnFolder + "/section-24.png")
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(IconsTest, EveryProjectNodeKindHasAPictureOfItsOwn) {
    const auto drawn = DrawnImages(16);
    std::vector<QImage> seen;
    // The range runs from ImageSection up to but excluding ImageIndexCount. An index added inside
    // it needs its own 16 pixel drawing, or this test fails; ImageNone and the count itself give
    // null icons.
    for (int index = ImageSection; index < ImageIndexCount; ++index) {
        SCOPED_TRACE(index);
        const QImage image = ImageOf(ProjectImageIcon(index), 16);
        EXPECT_FALSE(DrawnFileOf(image, drawn).isEmpty());
        for (const QImage& other : seen)
            EXPECT_NE(image, other);
        seen.push_back(image);
    }
    EXPECT_TRUE(ProjectImageIcon(ImageNone).isNull());
    EXPECT_TRUE(ProjectImageIcon(ImageIndexCount).isNull());
}

TEST_F(IconsTest, TheApplicationAndItsWindowsCarryTheQuillaneIcon) {
    const QImage quillane = QImage(DrawnFolder + "/quillane-32.png")
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Two null images compare equal, so a missing drawing could otherwise let the comparisons
    // below pass.
    ASSERT_FALSE(quillane.isNull());
    EXPECT_EQ(ImageOf(QApplication::windowIcon(), 32), quillane);
    TfMain window(Options());
    EXPECT_EQ(ImageOf(window.windowIcon(), 32), quillane);
    QMdiSubWindow* child = window.addChildWindow(new QWidget, -1);
    EXPECT_EQ(ImageOf(child->windowIcon(), 32), quillane);
}

} // namespace
} // namespace quillane::ui
