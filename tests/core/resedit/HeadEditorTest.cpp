/*
 * Drives a HeadEditor on a small project and checks what it previews, what it reports and what it
 * writes back. The fixture puts two picture names into the project tree and registers canvases
 * under the matching full paths, so loading goes through a map instead of the disk. Each test
 * opens an editor on that tree, edits through its setters and then either calls accept() or drops
 * the editor, which amounts to Cancel. The tree is compared as text before and after, together
 * with the two change flags of the project, while the shared reporter collects the messages.
 */
#include "core/resedit/HeadEditor.h"

#include "core/project/ProjectLines.h"
#include "core/rcpgen/TestProject.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>
#include <map>

namespace quillane {
namespace {

using test::TestProject;

// Pictures by path; every other path does not load.
class FakePictures : public PictureLoader {
public:
    // The path is recorded before the lookup, so loaded also lists paths that were asked for and
    // not found.
    std::optional<Canvas> load(const std::string& path) override {
        loaded.push_back(path);
        const auto found = files.find(path);
        if (found == files.end())
            return std::nullopt;
        return found->second;
    }
    void add(const std::string& path, int width, int height, Colour colour) {
        files.insert_or_assign(path, Canvas(width, height, colour));
    }

    std::map<std::string, Canvas> files;
    std::vector<std::string> loaded;
};

constexpr Colour Red = Rgb(255, 0, 0);
constexpr Colour Green = Rgb(0, 255, 0);

class HeadEditorTest : public ::testing::Test {
protected:
    // The tree gets bare file names while the canvases are registered under /projects/Demo, so a
    // preview appears only if the editor resolves the name against the project folder. The names
    // must be in the tree before open(), because the editor takes its values from there.
    HeadEditorTest() {
        pictures.add("/projects/Demo/Demo256.bmp", 32, 32, Red);
        pictures.add("/projects/Demo/DemoSmall.bmp", 15, 9, Black);
        pictures.add("/art/big.bmp", 64, 64, Green);
        pictures.add("/art/small.bmp", 15, 9, Green);
        pictures.add("/art/icon.bmp", 32, 32, Green);
        ProjectNode& program = test.program();
        program.child(ProgramLargeIcons).child(3).setText("Demo256.bmp");
        program.child(ProgramSmallIcons).child(0).setText("DemoSmall.bmp");
    }

    // The editor works on the fixture's own project and picture loader, so it must go before the
    // fixture does. A local unique_ptr in the test body ensures that.
    std::unique_ptr<HeadEditor> open() {
        return std::make_unique<HeadEditor>(test.project, test.program(), &pictures, display);
    }
    std::string projectText() const { return WriteProjectText(test.project.tree); }

    // The editor is not handed this reporter, yet its messages arrive here. As the first member it
    // is constructed before the project and destroyed after it.
    test::RecordingReporter reporter;
    TestProject test;
    FakePictures pictures;
    PaintDisplay display;
};

TEST_F(HeadEditorTest, OpeningRepaintingAndClosingChangeNothing) {
    const std::string before = projectText();
    {
        // The inner scope destroys the editor before the comparison, so a write made while closing
        // would be caught too.
        auto editor = open();
        for (int zoom : {1, 2, 3}) {
            display.zoom = zoom;
            editor->setDisplay(display);
            for (IconSize size : {LargeIcon, SmallIcon})
                for (std::size_t depth = 0; depth < IconDepthCount; ++depth)
                    editor->preview(size, depth);
        }
        editor->swatch(LargeIcon);
    }
    EXPECT_EQ(projectText(), before);
    EXPECT_FALSE(test.project.resourcesChanged);
    EXPECT_FALSE(test.project.idsChanged);
    EXPECT_TRUE(reporter.silent());
}

TEST_F(HeadEditorTest, CancelAfterEditsWritesNothing) {
    const std::string before = projectText();
    {
        auto editor = open();
        // One edit of each sort, a text, a flag and a picture, so that none of them can reach the
        // tree ahead of accept().
        editor->setText(HeadText::IconName, "Other");
        editor->setTrapEnabled(true);
        editor->choosePicture(LargeIcon, 0, "/art/icon.bmp");
    }
    EXPECT_EQ(projectText(), before);
    EXPECT_FALSE(test.project.resourcesChanged);
}

TEST_F(HeadEditorTest, OkWritesTheEditsAndMarksTheProjectAndTheIds) {
    auto editor = open();
    // The blanks around the text are there to be trimmed: " 1.0 " must arrive as "1.0".
    editor->setText(HeadText::VersionName, " 1.0 ");
    editor->choosePicture(LargeIcon, 0, "/art/icon.bmp");
    // The second value asks for full picture paths. The icon lies outside the project folder, so
    // it is stored as /art/icon.bmp and not cut to icon.bmp.
    EXPECT_TRUE(editor->accept({test.project.directory, true}));
    EXPECT_EQ(test.program(ProgramVersionName).text(), "1.0");
    EXPECT_EQ(test.program(ProgramLargeIcons).child(0).text(), "/art/icon.bmp");
    EXPECT_TRUE(test.project.resourcesChanged);
    EXPECT_TRUE(test.project.idsChanged);
}

TEST_F(HeadEditorTest, OkWithoutAnEditChangesNothing) {
    const std::string before = projectText();
    auto editor = open();
    // The return value tells whether anything was written, so it is false here although OK itself
    // went through.
    EXPECT_FALSE(editor->accept({test.project.directory, false}));
    EXPECT_EQ(projectText(), before);
    EXPECT_FALSE(test.project.resourcesChanged);
}

TEST_F(HeadEditorTest, BrokenNodesOpenWithOneMessageAndStayAsTheyAre) {
    // Each entry damages a fresh project in its own way: no children at all, three separate faults
    // at once, a list that is no list, and a transparency of four numbers where three make a
    // colour.
    const std::vector<std::function<void(ProjectNode&)>> breaks = {
        [](ProjectNode& p) { p.clearChildren(); },
        [](ProjectNode& p) {
            // The launcher name is child 14, the last one, so deleting it shifts none of the
            // indexes used in the next two lines.
            p.deleteChild(ProgramLauncherName);
            p.child(ProgramSmallIcons).child(2).clearChildren();
            p.child(ProgramIconId).setText("x");
        },
        [](ProjectNode& p) {
            p.child(ProgramLargeIcons).setText("");
            p.child(ProgramLargeIcons).clearChildren();
        },
        [](ProjectNode& p) { p.child(ProgramLargeIcons).child(2).child(0).setText("1 2 3 4"); },
    };
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        TestProject broken;
        breaks[i](broken.program());
        const std::string before = WriteProjectText(broken.project.tree);
        // The reporter is shared by all the cases. Without this the second case would already
        // count two messages.
        reporter.messages.clear();
        {
            HeadEditor editor(broken.project, broken.program(), &pictures, display);
            // Asking for a preview after the message was given must neither fail on the damaged
            // list nor add another message.
            editor.preview(LargeIcon, 3);
            // Nothing was edited, so OK must not repair the node either. The defaults shown in
            // place of unreadable values are not edits.
            EXPECT_FALSE(editor.accept({}));
        }
        ASSERT_EQ(reporter.messages.size(), 1u) << "case " << i;
        EXPECT_EQ(reporter.messages[0].kind, MessageError);
        EXPECT_EQ(WriteProjectText(broken.project.tree), before) << "case " << i;
        EXPECT_FALSE(broken.project.resourcesChanged);
        EXPECT_FALSE(broken.project.idsChanged);
    }
}

TEST_F(HeadEditorTest, PreviewsLoadRelativeNamesFromTheProjectFolder) {
    auto editor = open();
    // The null check is an ASSERT because the next line dereferences the pointer.
    ASSERT_NE(editor->picture(LargeIcon, 3), nullptr);
    EXPECT_EQ(editor->picture(LargeIcon, 3)->pixel(0, 0), Red);
    ASSERT_NE(editor->picture(SmallIcon, 0), nullptr);
    EXPECT_EQ(editor->picture(SmallIcon, 0)->width(), 15);
    EXPECT_EQ(editor->picture(LargeIcon, 0), nullptr);
    // Empty edits load nothing.
    EXPECT_EQ(pictures.loaded, (std::vector<std::string>{"/projects/Demo/Demo256.bmp",
                                                         "/projects/Demo/DemoSmall.bmp"}));
}

TEST_F(HeadEditorTest, AFileThatDoesNotLoadKeepsThePreviewAndAnEmptiedEditClearsIt) {
    auto editor = open();
    // "Demo25" stands for a name half deleted on the way to another one. It does not load, and the
    // red picture stays up instead of flickering away.
    editor->setPicturePath(LargeIcon, 3, "Demo25");
    ASSERT_NE(editor->picture(LargeIcon, 3), nullptr);
    EXPECT_EQ(editor->picture(LargeIcon, 3)->pixel(0, 0), Red);
    editor->setPicturePath(LargeIcon, 3, "/art/icon.bmp");
    EXPECT_EQ(editor->picture(LargeIcon, 3)->pixel(0, 0), Green);
    // Blanks alone count as an emptied edit, which clears the picture, unlike a name that fails to
    // load.
    editor->setPicturePath(LargeIcon, 3, "  ");
    EXPECT_EQ(editor->picture(LargeIcon, 3), nullptr);
    EXPECT_TRUE(reporter.silent());
}

TEST_F(HeadEditorTest, TheColourPreviewShowsItsTransparentColourAsTheScreen) {
    display.background = Rgb(1, 2, 3);
    display.zoom = 1;
    auto editor = open();
    // At zoom 1 this pixel lies in the middle of the 32 x 32 picture, well away from the edges.
    EXPECT_EQ(editor->preview(LargeIcon, 3).pixel(16, 16), Red);
    editor->setTransparency(LargeIcon, "255 0 0");
    // The picture is plain red, so once red is transparent the screen colour must show through.
    // The odd background 1, 2, 3 cannot be mistaken for a picture colour.
    EXPECT_EQ(editor->preview(LargeIcon, 3).pixel(16, 16), display.background);
    // The transparency belongs to one icon list only.
    editor->choosePicture(SmallIcon, 3, "/projects/Demo/Demo256.bmp");
    // A 32 x 32 picture draws a size warning in the small list, which is not the subject here.
    reporter.messages.clear();
    EXPECT_EQ(editor->preview(SmallIcon, 3).pixel(12, 8), Red);
    editor->setTransparency(LargeIcon, "(None)");
    EXPECT_EQ(editor->preview(LargeIcon, 3).pixel(16, 16), Red);
}

TEST_F(HeadEditorTest, APictureOfAnUnusualSizeIsWarnedAboutOnceAndKept) {
    auto editor = open();
    editor->choosePicture(LargeIcon, 1, "/art/big.bmp");
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].kind, MessageWarning);
    EXPECT_NE(reporter.messages[0].text.find("64 x 64"), std::string::npos);
    // Finishing the edit judges the path again, but the picture was already warned about when it
    // was chosen.
    editor->finishPicturePath(LargeIcon, 1);
    EXPECT_EQ(reporter.messages.size(), 1u) << "the same picture again";
    editor->choosePicture(SmallIcon, 1, "/art/small.bmp");
    editor->choosePicture(LargeIcon, 2, "/art/icon.bmp");
    EXPECT_EQ(reporter.messages.size(), 1u) << "usual sizes";
    // The same file passed without a warning in the large list a moment ago, so the size is judged
    // by the list it goes into.
    editor->choosePicture(SmallIcon, 2, "/art/icon.bmp");
    EXPECT_EQ(reporter.messages.size(), 2u) << "a large icon among the small ones";

    // A warning does not stand in the way of OK: both oddly sized pictures are written.
    EXPECT_TRUE(editor->accept({test.project.directory, true}));
    EXPECT_EQ(test.program(ProgramLargeIcons).child(1).text(), "/art/big.bmp");
    EXPECT_EQ(test.program(ProgramSmallIcons).child(2).text(), "/art/icon.bmp");
}

TEST_F(HeadEditorTest, ATypedPathIsCheckedWhenTheUserIsDoneWithIt) {
    auto editor = open();
    editor->setPicturePath(SmallIcon, 3, "/art/big.bmp");
    EXPECT_TRUE(reporter.silent()) << "not while typing";
    editor->finishPicturePath(SmallIcon, 3);
    EXPECT_EQ(reporter.messages.size(), 1u);
    // An opened path is not judged when the user passes through its edit.
    test.program(ProgramLargeIcons).child(0).setText("/art/big.bmp");
    auto reopened = open();
    // The second editor read this path from the tree and nobody typed it, so the count stays at
    // the one message from the first editor.
    reopened->finishPicturePath(LargeIcon, 0);
    EXPECT_EQ(reporter.messages.size(), 1u);
    // A path that does not load is not judged by the picture still shown.
    editor->setPicturePath(SmallIcon, 0, "/art/missing.bmp");
    editor->finishPicturePath(SmallIcon, 0);
    EXPECT_EQ(reporter.messages.size(), 1u);
}

TEST_F(HeadEditorTest, SwatchAndTrapEditsFollowTheirFields) {
    auto editor = open();
    // No transparency is set at first, and the swatch is then white.
    EXPECT_EQ(editor->swatch(LargeIcon), White);
    // A single number is a colour index, which the swatch turns into its colour: index 5 gives
    // 255, 0, 255.
    editor->setTransparency(LargeIcon, "5");
    EXPECT_EQ(editor->swatch(LargeIcon), Rgb(255, 0, 255));
    editor->setTransparency(SmallIcon, "255 0 0");
    EXPECT_EQ(editor->swatch(SmallIcon), Red);
    EXPECT_EQ(editor->swatch(LargeIcon), Rgb(255, 0, 255));
    EXPECT_FALSE(editor->trapEditsEnabled());
    editor->setTrapEnabled(true);
    EXPECT_TRUE(editor->trapEditsEnabled());
}

TEST_F(HeadEditorTest, CreatorIdsOfOtherThanFourCharactersGetANote) {
    auto editor = open();
    // The length is counted without the surrounding blanks: " Demo " has six characters but four
    // that count, so it gets no note.
    for (const auto& [text, noted] : std::vector<std::pair<std::string, bool>>{
             {"Demo", false}, {" Demo ", false}, {"Dem", true}, {"", true}, {"Demos", true}}) {
        editor->setText(HeadText::CreatorId, text);
        EXPECT_EQ(editor->creatorNote().has_value(), noted) << '"' << text << '"';
    }
}

TEST_F(HeadEditorTest, LabelsShowTheCounterAndTheProject) {
    // The counter is set before open(), so the label has to come from the project and not from a
    // fixed start value.
    test.project.nextAutoId = 1042;
    auto editor = open();
    EXPECT_EQ(editor->nextAutoId(), "1042");
    EXPECT_EQ(editor->projectName(), "Demo");
    EXPECT_EQ(editor->projectPath(), "/projects/Demo/Demo.ppp");
}

} // namespace
} // namespace quillane
