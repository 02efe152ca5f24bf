/*
 * Checks what the preview window shows for resource templates: small project trees are built from
 * text, their resource node goes to showPreview, and the window's picture is read back pixel by
 * pixel. The fixture holds the window with what it depends on, which is the picture loader, the
 * display settings and a project directory the window asks for through a callback. Expected
 * pictures come from the core renderer, given the same display settings, or from known colours at
 * known places. Problems met while showing a template arrive in the recording reporter, which the
 * tests read afterwards.
 */
#include "ui/designer/TfFormPreview.h"

#include "core/designer/BuiltInFonts.h"
#include "core/project/ProjectLines.h"
#include "core/resedit/ResourcePreview.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/designer/QtPictureLoader.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace quillane::ui {
namespace {

// A template file's tree: the header, the kind, the resource node and below.
void ReadTemplate(const std::string& kind, const std::vector<std::string>& lines,
                  ProjectTree& tree) {
    // Leading tabs give a line its depth, so callers pass the resource with one tab and what lies
    // below it with more.
    std::string text = "Header\r\n\tQuillane\r\n\t\t1\r\n" + kind + "\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    // A failed ASSERT leaves just this helper; the calling test still goes on with whatever the
    // tree holds.
    ASSERT_EQ(ReadProjectLines(SplitProjectLines(text), tree), std::nullopt);
}

// Index 0 is the header, so the kind is at index 1 and its first child is the resource. The
// reference points into the tree, which must outlive it.
const ProjectNode& Resource(const ProjectTree& tree) {
    return tree.topLevel(1).child(0);
}

void ReadBitmapTemplate(const std::string& file, ProjectTree& tree) {
    ReadTemplate("Bitmap",
                 {"\tBitmap1400", "\t\t1400", "\t\t0", "\t\t>>>", "\t\t\t" + file, "\t\t\t",
                  "\t\t\t", "\t\t\t\t(None)", "\t\t\t", "\t\t\t\t0", "\t\t0"},
                 tree);
}

class TfFormPreviewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltInFonts(QUILLANE_DATA_DIR)); }

    // The callback reads the member when it is called, so a test can change projectDirectory after
    // the window exists.
    TfFormPreviewTest() : window(&loader, nullptr, [this] { return projectDirectory; }) {
        display.redFrame = false;
        window.setDisplay(display);
    }

    test::RecordingReporter reporter;
    QtPictureLoader loader;
    PaintDisplay display;
    std::string projectDirectory = "/nowhere";
    TfFormPreview window;
};

TEST_F(TfFormPreviewTest, IsAStayOnTopToolWindowOfTheScreensSizeWithoutBorderIcons) {
    EXPECT_EQ(window.windowTitle(), "Preview");
    EXPECT_EQ(window.size(), QSize(172, 172));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    // The window type is a group of bits shared between types, so it has to be masked out and
    // compared whole.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
}

// Each pick replaces the picture by the core's preview of the template; showing, moving and
// hiding change nothing of it.
TEST_F(TfFormPreviewTest, ShowsEachPickedTemplateAndHides) {
    ProjectTree category;
    ReadTemplate("Category", {"\tFruit", "\t\t1300", "\t\t>>>", "\t\t\t<Pear>", "\t\t\t<Apple>"},
                 category);
    ProjectTree alert;
    ReadTemplate("Alert",
                 {"\tAlert1003", "\t\t1003", "\t\t0", "\t\t3", "\t\tGone", "\t\t>>>",
                  "\t\t\t<Delete it?>", "\t\t>>>", "\t\t\t<Yes>", "\t\t\t<No>", "\t\t0"},
                 alert);
    window.show();
    window.placeBeside({300, 120});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(300, 120));

    for (const ProjectTree* tree : {&category, &alert}) {
        const std::string before = WriteProjectText(*tree);
        window.showPreview(Resource(*tree), "/templates");
        PreviewRequest request;
        request.display = display;
        // Rendered with the same display settings as the window, otherwise the two pictures could
        // differ without a fault in the window.
        const Canvas expected = RenderResourcePreview(Resource(*tree), request).picture;
        const QImage shown = window.picture();
        ASSERT_EQ(shown.size(), QSize(172, 172));
        for (int y = 0; y < 172; ++y)
            for (int x = 0; x < 172; ++x)
                ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
        EXPECT_EQ(WriteProjectText(*tree), before) << "viewing is not editing";
        // The grab paints the widget itself, which shows that the stored picture reaches the
        // screen unchanged. Both images need the same format to compare equal.
        EXPECT_EQ(window.grab().toImage().convertToFormat(QImage::Format_RGB32), shown);
    }
    window.hide();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(TfFormPreviewTest, BitmapPictureIsReadBesideTheTemplate) {
    test::TempDir templates;
    QImage red(5, 4, QImage::Format_RGB32);
    red.fill(QColor(200, 0, 0));
    ASSERT_TRUE(red.save(QString::fromStdString((templates / "pic.bmp").string()), "BMP"));
    ProjectTree bitmap;
    ReadBitmapTemplate("pic.bmp", bitmap);
    window.showPreview(Resource(bitmap), templates.path().string());
    EXPECT_TRUE(reporter.messages.empty());
    // The 5 by 4 picture starts at (6, 6), so its last pixel is at (10, 9) and (11, 9) is already
    // the white screen.
    EXPECT_EQ(window.picture().pixel(6, 6), qRgb(200, 0, 0));
    EXPECT_EQ(window.picture().pixel(10, 9), qRgb(200, 0, 0));
    EXPECT_EQ(window.picture().pixel(11, 9), qRgb(255, 255, 255));
}

TEST_F(TfFormPreviewTest, MissingBitmapPictureIsReportedAndTheScreenStaysEmpty) {
    test::TempDir templates;
    // The project directory exists here but lacks the file too, so a search in either folder comes
    // up empty.
    projectDirectory = templates.path().string();
    ProjectTree bitmap;
    ReadBitmapTemplate("Missing.bmp", bitmap);
    window.showPreview(Resource(bitmap), templates.path().string());
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageError);
    EXPECT_NE(reporter.messages[0].text.find("File:{Missing.bmp}"), std::string::npos)
        << reporter.messages[0].text;
    const QImage& shown = window.picture();
    // The screen is the 160 by 160 area inside a 6 pixel edge: 6 + 160 + 6 = 172.
    for (int y = 6; y < 166; ++y)
        for (int x = 6; x < 166; ++x)
            ASSERT_EQ(shown.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

} // namespace
} // namespace quillane::ui
