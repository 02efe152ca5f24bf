/*
 * Checks how window placements travel to and from the INI file, first through the free load and
 * save functions and then through IniWindowPositionStore, which picks the form that suits a
 * section. Comparing the file's text as well as the loaded values pins which keys are written, and
 * in what order.
 */
#include "core/shell/WindowPositions.h"

#include "core/shell/SettingsFixtures.h"

namespace quillane {
namespace {

class WindowPositionsTest : public SettingsDirTest {};

TEST_F(WindowPositionsTest, MissingSectionsGiveTheirDefaults) {
    IniFile file(path());
    EXPECT_EQ(LoadPosition(file, CodePositionSection), (WindowPlacement{0, 0, 300, 300}));
    EXPECT_EQ(LoadBounds(file, CategoryPositionSection), (WindowPlacement{0, 0, 100, 100}));
    WindowOrigin origin = LoadOrigin(file, FormPositionSection);
    EXPECT_EQ(origin, (WindowOrigin{0, 0}));
}

TEST_F(WindowPositionsTest, NormalWindowSavesItsBoundsOthersOnlyTheirState) {
    IniFile file(path());
    WindowPlacement normal{10, 20, 640, 480, WindowState::Normal};
    ASSERT_TRUE(SavePosition(file, MainPositionSection, normal).ok);
    EXPECT_EQ(LoadPosition(file, MainPositionSection), normal);

    // The maximised size of 1920 by 1080 must not reach the file: the bounds from the first save
    // stay, so the window can later be restored to 640 by 480.
    ASSERT_TRUE(
        SavePosition(file, MainPositionSection, {0, 0, 1920, 1080, WindowState::Maximised}).ok);
    EXPECT_EQ(LoadPosition(file, MainPositionSection),
              (WindowPlacement{10, 20, 640, 480, WindowState::Maximised}));
    EXPECT_EQ(readText(), "[MainPosition]\nLeft=10\nTop=20\nWidth=640\nHeight=480\nState=2\n");
}

TEST_F(WindowPositionsTest, UnknownStateReadsAsNormal) {
    // Keys that are absent fall back one by one: Left=5 is kept while Top becomes 0 and both sizes
    // 300. A negative Top is a valid position and is not clamped.
    writeText("[OutputPosition]\nState=7\nLeft=5\n[FormPosition]\nLeft=33\nTop=-4\n");
    IniFile file(path());
    EXPECT_EQ(LoadPosition(file, OutputPositionSection), (WindowPlacement{5, 0, 300, 300}));
    WindowOrigin origin = LoadOrigin(file, FormPositionSection);
    EXPECT_EQ(origin, (WindowOrigin{33, -4}));
}

TEST_F(WindowPositionsTest, FixedWindowsSaveBoundsWithoutState) {
    IniFile file(path());
    // The Minimised state passed here is dropped, and the bounds are written whatever it says.
    ASSERT_TRUE(SaveBounds(file, StringPositionSection, {1, 2, 3, 4, WindowState::Minimised}).ok);
    EXPECT_EQ(readText(), "[StringPosition]\nLeft=1\nTop=2\nWidth=3\nHeight=4\n");
    EXPECT_EQ(LoadBounds(file, StringPositionSection), (WindowPlacement{1, 2, 3, 4}));
}

// The store keeps each window in the keys its section holds: the category and string windows
// without State and with their smaller defaults, the others with it.
TEST_F(WindowPositionsTest, StoreUsesTheKeysOfEachSection) {
    IniFile file(path());
    IniWindowPositionStore store(file);
    EXPECT_EQ(store.load(CategoryPositionSection), (WindowPlacement{0, 0, 100, 100}));
    EXPECT_EQ(store.load(AlertPositionSection), (WindowPlacement{0, 0, 300, 300}));
    // Maximised does not hold back the bounds here, unlike in SavePosition, because this section
    // has no State to record.
    store.save(CategoryPositionSection, {7, 8, 9, 10, WindowState::Maximised});
    store.save(AlertPositionSection, {1, 2, 3, 4});
    EXPECT_EQ(readText(), "[CategoryPosition]\nLeft=7\nTop=8\nWidth=9\nHeight=10\n\n"
                          "[AlertPosition]\nLeft=1\nTop=2\nWidth=3\nHeight=4\nState=0\n");
    EXPECT_EQ(store.load(CategoryPositionSection), (WindowPlacement{7, 8, 9, 10}));
}

TEST_F(WindowPositionsTest, StoreReportsAFailedSaveOnce) {
    writeText("");
    makeReadOnly();
    // The reporter installs itself on construction, so it has to exist before the first save that
    // fails.
    RecordingReporter reporter;
    IniFile file(path());
    IniWindowPositionStore store(file);
    store.save(ProjectPositionSection, {});
    store.save(OutputPositionSection, {});
    EXPECT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(store.load(ProjectPositionSection), WindowPlacement{});
}

} // namespace
} // namespace quillane
