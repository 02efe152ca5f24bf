/*
 * These tests write bytes to a real file, load them into a TextModel, save the model and compare
 * the bytes that come back. Loading takes either kind of line end, and the unixStyle setting in
 * force at the save decides which kind is written. Loading also replaces the editing state, but
 * only if the file could be read. The fixture gives its tests a folder of their own and removes it
 * afterwards.
 */
#include "EditorTestText.h"
#include "core/shell/Settings.h"
#include "core/shell/WholeFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

namespace fs = std::filesystem;

// Write puts a source file in the folder, and SaveWith saves the model there under a separate
// name, so the source is not overwritten.
class TextFiles : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not share files.
        // The folder is removed before it is made, since an interrupted run may have left it
        // behind.
        folder_ = fs::path(testing::TempDir()) /
                  ("editor_files_" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (folder_ / name).string();
        // EXPECT is used because ASSERT can only stand in a function returning void.
        EXPECT_TRUE(WriteFileAtomically(path, bytes));
        return path;
    }

    std::string SaveWith(TextModel& model, bool unixStyle) {
        EditorSettings settings;
        // The setting has to be applied before the save, as SaveToFile takes only a path.
        settings.unixStyle = unixStyle;
        model.ApplySettings(settings);
        const std::string path = (folder_ / "saved").string();
        EXPECT_TRUE(model.SaveToFile(path));
        return ReadWholeFile(path).value_or("<unreadable>");
    }

    fs::path folder_;
};

std::string TabbedMakefileWithLongLine(const char* lineEnd) {
    std::string text = std::string("all: app\t# default") + lineEnd + "app: main.o" + lineEnd +
                       "\tcc -o app main.o" + lineEnd + "TABLE = ";
    // Each item has four characters, so with "TABLE = " this line has 2808, far over the 1024
    // columns that typing allows. Loading must neither cut nor break it.
    for (int i = 0; i < 700; ++i) {
        text += "0x" + std::to_string(i % 10) + ",";
    }
    return text + lineEnd + lineEnd;
}

TEST_F(TextFiles, OpenedAndSavedWithoutEditsIsByteIdenticalInItsOwnLineEnds) {
    struct Case {
        const char* lineEnd;
        bool unixStyle;
    };
    for (const Case& c : {Case{"\n", true}, Case{"\r\n", false}}) {
        const std::string bytes = TabbedMakefileWithLongLine(c.lineEnd);
        TextModel model;
        ASSERT_TRUE(model.LoadFromFile(Write("Makefile", bytes)));
        // There are four lines with text, then an empty one, then the empty last line after the
        // final line end.
        EXPECT_EQ(model.lineCount(), 6);
        EXPECT_EQ(SaveWith(model, c.unixStyle), bytes) << "unix " << c.unixStyle;
    }
}

TEST_F(TextFiles, LineEndsFollowTheSetting) {
    struct Case {
        const char* bytes;
        bool unixStyle;
        const char* saved;
    };
    // The line end is converted but not added: c has none in the file and gets none when saved.
    const Case cases[] = {
        {"a\nb\n", false, "a\r\nb\r\n"},
        {"a\r\nb\r\n", true, "a\nb\n"},
        {"a\r\nb\nc", false, "a\r\nb\r\nc"},
        // A CR on its own is a character of its line and survives both settings.
        {"a\rb\n", true, "a\rb\n"},
        {"a\rb\n", false, "a\rb\r\n"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        TextModel model;
        ASSERT_TRUE(model.LoadFromFile(Write("text", c.bytes)));
        EXPECT_EQ(SaveWith(model, c.unixStyle), c.saved) << c.bytes;
    }
}

TEST_F(TextFiles, TextEndingInCrLfHasAnEmptyLastLine) {
    TextModel model;
    ASSERT_TRUE(model.LoadFromFile(Write("a.c", "int a;\r\nint b;\r\n")));
    EXPECT_EQ(model.lineCount(), 3);
    EXPECT_EQ(model.lineText(1), "int b;");
    EXPECT_EQ(model.lineText(2), "");
    EXPECT_EQ(SaveWith(model, false), "int a;\r\nint b;\r\n");
}

TEST_F(TextFiles, LineOf1500CharactersIsKeptWholeAndReachable) {
    const std::string line(1500, 'x');
    TextModel model;
    // This model is not made by ModelWith, so the window size that the offsets below depend on is
    // set here.
    model.SetViewSize(80, 20);
    ASSERT_TRUE(model.LoadFromFile(Write("long.c", line + "\nshort\n")));
    EXPECT_EQ(model.lineCount(), 3);
    EXPECT_EQ(model.lineText(0), line);
    // The limit grows from 1024 to the longest line, so the caret can reach the end of such a
    // line.
    EXPECT_EQ(model.ColumnLimit(), 1500);
    EXPECT_EQ(model.HorizontalRange().maximum, 1500);
    model.MoveCaret(0, 1500);
    EXPECT_EQ(model.caretTextColumn(), 1500);
    EXPECT_EQ(model.horzOffset(), 1500 - 79);
    EXPECT_EQ(model.caretColumn(), 79);
    // Typing stays within the limit on such a line; the file itself is not cut.
    model.TypeChar('y');
    EXPECT_EQ(model.lineText(0), line);
    EXPECT_EQ(SaveWith(model, true), line + "\nshort\n");
}

TEST_F(TextFiles, LoadingResetsStateAndNamesTheFile) {
    TextModel model = ModelWith("old\ntext");
    model.MoveCaret(1, 2);
    model.TypeChar('x');
    // An empty file still gives one line, and the old caret, edits and undo record must not carry
    // over to it.
    ASSERT_TRUE(model.LoadFromFile(Write("empty.c", "")));
    EXPECT_EQ(model.lineCount(), 1);
    EXPECT_EQ(model.caretLine(), 0);
    EXPECT_EQ(model.caretTextColumn(), 0);
    EXPECT_FALSE(model.modified());
    EXPECT_EQ(model.undoRecord().kind, UndoKind::None);
    EXPECT_EQ(model.fileName(), "empty.c");
    EXPECT_FALSE(model.isNewText());
}

TEST_F(TextFiles, UnreadableFileLeavesTheTextAsItWas) {
    TextModel model = ModelWith("keep me");
    EXPECT_FALSE(model.LoadFromFile((folder_ / "missing.c").string()));
    // A folder exists but cannot be read as a file; it has to fail like the missing one, before
    // the text is replaced.
    EXPECT_FALSE(model.LoadFromFile(folder_.string()));
    EXPECT_EQ(model.lineText(0), "keep me");
}

TEST_F(TextFiles, FailedSaveReportsFalse) {
    const TextModel model = ModelWith("text");
    // The parent folders do not exist, and saving does not create them.
    EXPECT_FALSE(model.SaveToFile((folder_ / "no" / "such" / "folder.c").string()));
}

TEST(TextModelNew, NewTextIsOneEmptyLine) {
    TextModel model;
    EXPECT_EQ(model.lineCount(), 1);
    // The dots stand in for the name and path until the text has a file.
    EXPECT_EQ(model.fileName(), "...");
    EXPECT_EQ(model.filePath(), "...");
    EXPECT_TRUE(model.isNewText());
    EXPECT_TRUE(model.insertMode());
    EXPECT_TRUE(model.autoIndent());
    EXPECT_TRUE(model.unindents());
}

} // namespace
} // namespace quillane
