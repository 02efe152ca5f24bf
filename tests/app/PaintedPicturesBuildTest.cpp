/*
 * Edits each of the Hello sample's pictures through the pixel editor, saves it over a temporary
 * copy of the project, then builds that copy with the real program. Each picture is opened, drawn
 * on, saved and read back, and its file is compared with the bytes it had before. The build comes
 * last because it has to take in the edited files, not the ones the sample came with.
 */
#include "RunProgram.h"
#include "core/resedit/BmpFiles.h"
#include "core/resedit/PaintEditor.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

// Two levels up from the test data path, the directory that holds both examples and tests.
const fs::path Sources = fs::path(QUILLANE_TEST_DATA).parent_path().parent_path();

struct Picture {
    const char* file;
    PaintDepth depth;
};

// The sample's large and small icons and its form bitmap at their four depths.
constexpr Picture SamplePictures[] = {
    {"Hello.bmp", PaintDepth::BlackWhite},        {"Hello4.bmp", PaintDepth::Gray4},
    {"Hello16.bmp", PaintDepth::Gray16},          {"Hello256.bmp", PaintDepth::Color},
    {"HelloSmall.bmp", PaintDepth::BlackWhite},   {"HelloSmall4.bmp", PaintDepth::Gray4},
    {"HelloSmall16.bmp", PaintDepth::Gray16},     {"HelloSmall256.bmp", PaintDepth::Color},
    {"HelloPicture.bmp", PaintDepth::BlackWhite}, {"HelloPicture4.bmp", PaintDepth::Gray4},
    {"HelloPicture16.bmp", PaintDepth::Gray16},   {"HelloPicture256.bmp", PaintDepth::Color},
};

// The editor has to be given a host to notify. Nothing here needs repainting, so the notifications
// are dropped.
struct NoWindow : PaintEditorHost {
    void pictureChanged(const Rect&) override {}
    void pictureResized() override {}
    void stateChanged() override {}
};

// Draws on a picture file as the pixel editor's window does and saves it.
PaintPicture Edit(const fs::path& path, PaintDepth depth) {
    PictureOpening opened = OpenPictureFile(path.string(), depth);
    EXPECT_TRUE(opened.picture) << path << ": " << opened.error;
    // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is recorded
    // above and this keeps the unset picture from being dereferenced.
    if (!opened.picture)
        return {};
    NoWindow window;
    PaintEditor editor(*opened.picture, window);
    editor.setTool(PaintTool::Line);
    editor.press(0, 0);
    editor.release(editor.picture().width() - 1, editor.picture().height() - 1);
    editor.setTool(PaintTool::FilledRectangle);
    // Half the number of colours is a valid index whatever the depth; with 2 colours it is 1.
    editor.setForeground(ColourCount(depth) / 2);
    editor.press(1, 2);
    editor.release(4, 3);
    editor.flipHorizontal();
    EXPECT_TRUE(editor.modified());
    // Saving takes the file record that the opening returned, together with the new pixels. The
    // caller checks that header and palette come through unchanged.
    const PictureSaving saved = SavePictureFile(opened.file, editor.picture());
    EXPECT_TRUE(saved.written) << saved.error;
    return editor.picture();
}

TEST(PaintedPicturesBuildTest, TheSamplesEditedPicturesBuildIntoTheApplication) {
    TempDir dir;
    const fs::path project = dir / "Hello";
    fs::copy(Sources / "examples" / "Hello", project);
    for (const Picture& picture : SamplePictures) {
        SCOPED_TRACE(picture.file);
        const std::string before = ReadFile(project / picture.file);
        const PaintPicture edited = Edit(project / picture.file, picture.depth);
        const std::string after = ReadFile(project / picture.file);
        EXPECT_NE(after, before);
        // The file's own layout is kept: same size, header and palette, only pixels differ.
        ASSERT_EQ(after.size(), before.size());
        // Bytes 10 and 11 of a BMP hold the low half of the little-endian offset where the pixels
        // start, so 0x3E 0x00 gives 62. The casts keep a byte of 128 or more from being
        // sign-extended into a negative number.
        const std::size_t pixels =
            static_cast<unsigned char>(before[10]) | static_cast<unsigned char>(before[11]) << 8;
        EXPECT_EQ(after.substr(0, pixels), before.substr(0, pixels));
        const std::optional<BmpReading> again = ReadBmp(after, picture.depth);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->picture, edited);
    }

    // Copied into a string before PATH changes, because setenv may invalidate the pointer that
    // getenv returned.
    const char* path = std::getenv("PATH");
    const std::string oldPath = path ? path : "";
    // The child inherits this PATH, so programs in tests/tools are found before installed ones of
    // the same name.
    setenv("PATH", ((Sources / "tests" / "tools").string() + ":" + oldPath).c_str(), 1);
    fs::create_directory(dir / "bin");
    fs::copy_file(QUILLANE_EXE, dir / "bin" / "quillane");
    const ProgramResult built =
        RunWithoutDisplay((dir / "bin" / "quillane").string(),
                          {(project / "Hello.ppp").string(), "--build"}, dir.path().string());
    // Put back before anything is checked, so that later tests in this process see the old search
    // path even when the build failed.
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(built.exitCode, 0) << built.out << built.err;
    EXPECT_TRUE(fs::exists(project / "Hello.prc"));
    const std::string script = ReadFile(project / "Hello.rcp");
    for (const Picture& picture : SamplePictures)
        EXPECT_NE(script.find(std::string("\"") + picture.file + "\""), std::string::npos)
            << picture.file << " is named in the script";
}

} // namespace
} // namespace quillane::test
