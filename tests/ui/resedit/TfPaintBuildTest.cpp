/*
 * Draws the large and small icons of a copied sample through the header window, builds the project
 * and checks the bitmaps the resource script names. The header window lives in a scope of its own,
 * so its fields are stored and it is gone before the build command runs. The build answers through
 * a finished handler and the output lines. The script on disk then leads to the pictures, which
 * are read both as raw BMP headers and as decoded images.
 */
#include "core/pipeline/StopFlag.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFixtures.h"
#include "core/resedit/HeadFields.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/SampleBuildTest.h"
#include "ui/designer/QtPictureLoader.h"
#include "ui/pipeline/BuildController.h"
#include "ui/pipeline/TfRes.h"
#include "ui/resedit/TfHead.h"
#include "ui/resedit/TfPaint.h"
#include "ui/resedit/WhenModal.h"
#include "ui/shell/TfMain.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The files a script line names in double quotes.
Lines QuotedFiles(const std::string& line) {
    Lines files;
    // The group leaves the quotes out: `1 "a.bmp" "b.bmp"` gives a.bmp and b.bmp, and a line
    // without quotes gives an empty list.
    const std::regex quoted("\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), quoted);
         it != std::sregex_iterator(); ++it)
        files.push_back((*it)[1]);
    return files;
}

// The first line of the script that starts with `keyword` and a blank.
std::string ScriptLine(const std::string& script, const std::string& keyword) {
    // A match must start in column 0, so ICONFAMILY does not find the SMALLICONFAMILY line. An
    // absent keyword gives an empty string.
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(keyword + " ", 0) == 0)
            return line;
    return {};
}

// Reads a little-endian number from its highest byte down: the bytes 28 01 give 0x01, then 0x01 <<
// 8 | 0x28 = 296. The cast keeps bytes above 0x7F from being sign-extended, and at() throws when
// the string is too short.
std::uint32_t Field(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

// The Hello sample, copied and opened, its icons drawn through the header window's "Edit"
// and built with the stand-in tool chain.
class TfPaintBuildTest : public SampleBuildTest {
protected:
    // Draws a black square into the colour icon, makes the other depths from it and saves.
    void drawIcons(TfHead& head, const char* editButton) {
        // Stays false when the editor never appears as well as when its save fails, so one check
        // covers both.
        bool drawn = false;
        // Registered before the click, and its work must be over when click() returns, because
        // `drawn` is read right after that.
        test::WhenModal<TfPaint>([&](TfPaint& paint) {
            PaintEditor& editor = *paint.session().editor();
            paint.session().setTool(PaintTool::FilledRectangle);
            editor.press(1, 1);
            editor.release(4, 4);
            // The other depths are made before the save, so that this one save writes them too.
            paint.deriveAll();
            drawn = paint.save();
            paint.reject();
        });
        head.findChild<QPushButton*>(editButton)->click();
        EXPECT_TRUE(drawn) << editButton;
    }

    QtPictureLoader pictures;
};

TEST_F(TfPaintBuildTest, TheSamplesIconsDrawnAndSavedBuildIntoTheApplication) {
    {
        TfHead head(project, project.tree.program(), &pictures, settings.options);
        head.show();
        drawIcons(head, "cEdit4");
        drawIcons(head, "cEditSmall4");
        head.ok();
    }
    EXPECT_FALSE(project.resourcesChanged) << "the icons keep their names";
    // The handler has to be set before the command runs; if it is never called, the value stays
    // false and the test fails.
    bool succeeded = false;
    controller->setFinishedHandler(
        [&](bool noErrors, const std::string&, const std::string&) { succeeded = noErrors; });
    main.runCommand(*FindMainCommand("mBuild"));
    EXPECT_TRUE(succeeded);
    const Lines lines = output->lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "--- Done ---"), lines.end());
    EXPECT_TRUE(controller->errors().list().entries().empty());
    EXPECT_TRUE(fs::exists(dir / "Hello.prc"));

    // The files the script hands PilRC: the icon families, each picture a Windows BMP at its
    // depth's bit count in the launcher's size, with the square drawn.
    const std::string script = test::ReadFile(dir / "Hello.rcp");
    struct Family {
        const char* keyword;
        Lines files;
        int width;
        int height;
    };
    const Family families[] = {
        {"ICONFAMILY", {"Hello.bmp", "Hello4.bmp", "Hello16.bmp", "Hello256.bmp"}, 32, 32},
        {"SMALLICONFAMILY",
         {"HelloSmall.bmp", "HelloSmall4.bmp", "HelloSmall16.bmp", "HelloSmall256.bmp"},
         15,
         9},
    };
    // In the order of the files above; the second depth has four grays but is stored with four
    // bits.
    const std::uint32_t bitCounts[] = {1, 4, 4, 8};
    for (const Family& family : families) {
        const Lines files = QuotedFiles(ScriptLine(script, family.keyword));
        // Stops on a wrong list, which also keeps `depth` within the four bit counts.
        ASSERT_EQ(files, family.files) << family.keyword;
        for (std::size_t depth = 0; depth < files.size(); ++depth) {
            const std::string bytes = test::ReadFile(dir / files[depth]);
            // The file header takes 14 bytes and the info header 40, so the fields read below are
            // all present.
            ASSERT_GE(bytes.size(), 54u) << files[depth];
            EXPECT_EQ(bytes.substr(0, 2), "BM") << files[depth];
            EXPECT_EQ(Field(bytes, 2, 4), bytes.size()) << files[depth];
            EXPECT_EQ(Field(bytes, 18, 4), static_cast<std::uint32_t>(family.width));
            EXPECT_EQ(Field(bytes, 22, 4), static_cast<std::uint32_t>(family.height));
            EXPECT_EQ(Field(bytes, 28, 2), bitCounts[depth]) << files[depth];
            EXPECT_EQ(Field(bytes, 30, 4), 0u) << "uncompressed: " << files[depth];
            const QImage read((dir / files[depth]).c_str());
            ASSERT_FALSE(read.isNull()) << files[depth];
            // The mask drops the alpha byte. Pixel (4, 4) is where the mouse was released, so this
            // also shows that the rectangle includes its end corner.
            EXPECT_EQ(read.pixel(2, 2) & 0xFFFFFFu, 0u) << files[depth];
            EXPECT_EQ(read.pixel(4, 4) & 0xFFFFFFu, 0u) << files[depth];
        }
    }
}

} // namespace
} // namespace quillane::ui
