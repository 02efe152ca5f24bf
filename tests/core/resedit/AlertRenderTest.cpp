/*
 * Checks the picture of an alert pixel by pixel at zoom 1, 2 and 3. Most tests build values with
 * Alert, paint them through the fixture and look up pixels with At, taking the expected places
 * from LayoutAlert or from fixed Palm coordinates. Parts that have a painter or bitmap of their
 * own are compared with that source, and the zoomed pictures with the one at zoom 1. The last test
 * starts from a project node instead and checks that RenderAlert gives the same picture as
 * PaintAlert does for the values read from it.
 */
#include "core/resedit/AlertRender.h"

#include "AlertTestSupport.h"
#include "core/designer/PainterTestSupport.h"
#include "core/designer/Painters.h"
#include "core/project/Sections.h"
#include "core/resedit/AlertIcons.h"
#include "core/resedit/AlertLayout.h"

namespace quillane::painter_test {
namespace {

// Client pixel of the top-left corner of Palm pixel (x, y) at zoom z.
int At(int palm, int z) {
    // Two client pixels of edge that do not grow with the zoom, then a margin of four Palm pixels
    // that does. At zoom 3, Palm 158 starts at 2 + 162 * 3 = 488. The same sum serves for x and y.
    return 2 + (palm + 4) * z;
}

AlertValues Alert(std::vector<std::string> message, std::vector<std::string> buttons = {"OK"},
                  int type = AlertInformation) {
    AlertValues values;
    values.name = "Alert1010";
    values.title = "Hello";
    values.type = type;
    values.message = std::move(message);
    values.buttons = std::move(buttons);
    return values;
}

class AlertRenderTest : public PainterTest, public ::testing::WithParamInterface<int> {
protected:
    int z() const { return GetParam(); }
    Canvas paint(const AlertValues& values, PaintDisplay display) const {
        return PaintAlert(values, display, z());
    }
    // The display is made for the same zoom as the picture; tests that change a display setting
    // use the other overload.
    Canvas paint(const AlertValues& values) const { return paint(values, TestDisplay(z())); }
};

TEST_P(AlertRenderTest, ClientAreaIsTheDesignersWithTheScreenInItsMargin) {
    const Canvas picture = paint(Alert({"a"}));
    // A margin of four Palm pixels on both sides of the 160 of the screen, plus the two edges of
    // two pixels: 172 at zoom 1, 340 at zoom 2.
    const int side = (2 * 4 + 160) * z() + 4;
    ASSERT_EQ(picture.width(), side);
    ASSERT_EQ(picture.height(), side);
    EXPECT_EQ(picture.pixel(0, 0), WindowFace);
    EXPECT_EQ(picture.pixel(side - 1, side - 1), WindowFace);
    EXPECT_EQ(picture.pixel(At(0, z()), At(0, z())), Screen) << "the screen above the dialog";
    EXPECT_EQ(picture.pixel(At(159, z()), At(0, z())), Screen);
}

// The modal frame stands two Palm pixels outside the dialog's rectangle, whose bottom is
// row 158: the frame's bottom edge is on the screen's last two rows.
TEST_P(AlertRenderTest, ModalFrameEndsAtTheBottomOfTheScreen) {
    // An empty message has the lowest top edge and three lines a higher one, so the frame must
    // follow the top while its bottom stays.
    for (const auto& [message, top] :
         std::vector<std::pair<std::vector<std::string>, int>>{{{}, 90}, {{"a", "b", "c"}, 79}}) {
        const Canvas picture = paint(Alert(message));
        const Colour frame = FrameInk(TestDisplay());
        EXPECT_EQ(picture.pixel(At(80, z()), At(159, z())), frame);
        EXPECT_EQ(picture.pixel(At(80, z()), At(158, z())), frame);
        EXPECT_EQ(picture.pixel(At(80, z()), At(157, z())), Screen);
        // Row 100 lies inside both dialogs, whose tops are 90 and 79, so the side edges can be
        // probed at the same height.
        EXPECT_EQ(picture.pixel(At(0, z()), At(100, z())), frame) << "left edge";
        EXPECT_EQ(picture.pixel(At(159, z()), At(100, z())), frame) << "right edge";
        EXPECT_EQ(picture.pixel(At(80, z()), At(top - 2, z())), frame) << "top edge";
        EXPECT_EQ(picture.pixel(At(80, z()), At(top - 3, z())), Screen) << "above the frame";
    }
}

TEST_P(AlertRenderTest, EachTypeShowsItsIconBesideTheFirstLine) {
    // The type does not enter the layout here, so one icon rectangle serves for the four pictures.
    const Rect icon = LayoutAlert(Alert({"a"})).icon;
    for (int type : {AlertInformation, AlertConfirmation, AlertWarning, AlertError}) {
        const Canvas picture = paint(Alert({"a"}, {"OK"}, type));
        for (int row = 0; row < AlertIconSize; ++row)
            for (int column = 0; column < AlertIconSize; ++column)
                for (int d = 0; d < z() * z(); ++d)
                    ASSERT_EQ(picture.pixel(At(icon.left + column, z()) + d % z(),
                                            At(icon.top + row, z()) + d / z()),
                              AlertIconPixel(type, column, row) ? Black : Screen)
                        << "type " << type << " row " << row << " column " << column;
    }
}

TEST_P(AlertRenderTest, TheFourIconsDiffer) {
    // Each pair is compared once. The pictures differ in nothing but the type, so two equal ones
    // would mean two equal icons.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_FALSE(SamePixels(paint(Alert({"a"}, {"OK"}, a)), paint(Alert({"a"}, {"OK"}, b))))
                << a << " and " << b;
}

TEST_P(AlertRenderTest, ATypeWithoutIconLeavesItsPlaceEmpty) {
    const Rect icon = LayoutAlert(Alert({"a"})).icon;
    // Type 9 has no icon; the rectangle is still kept free, and the message does not move into it.
    const Canvas picture = paint(Alert({"a"}, {"OK"}, 9));
    for (int y = At(icon.top, z()); y < At(icon.bottom, z()); ++y)
        for (int x = At(icon.left, z()); x < At(icon.right, z()); ++x)
            ASSERT_EQ(picture.pixel(x, y), Screen) << x << "," << y;
}

TEST_P(AlertRenderTest, MessageLinesStandOneLineApartInTheBoldFont) {
    const AlertValues values = Alert({"Delete the", "record?"});
    const AlertLayout layout = LayoutAlert(values);
    const Canvas picture = paint(values);
    // The lines come from the layout, already wrapped, and each starts 11 Palm pixels below the
    // one before: 109 and 120 for this message.
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        ExpectText(picture, At(AlertMessageLeft, z()),
                   At(layout.messageTop + 11 * static_cast<int>(i), z()), layout.lines[i],
                   AlertMessageFont, z(), Black, Screen);
}

// Each button is the plain-framed button painter's picture at its place in the row.
TEST_P(AlertRenderTest, ButtonsArePaintedAsPlainFramedButtons) {
    const AlertValues values = Alert({"a"}, {"OK", "Cancel", "Later"});
    const AlertLayout layout = LayoutAlert(values);
    const Canvas picture = paint(values);
    for (const AlertButtonBox& button : layout.buttons) {
        Canvas view;
        // The button is painted alone on a canvas of its box's size with the screen colour behind
        // it, so pixels its frame leaves open match the dialog's background.
        SizeView(view, button.box.width() * z(), button.box.height() * z(), Screen);
        PaintButton(view, TestDisplay(z()), button.label, z(), FramePlain, AlertButtonFont, true);
        Canvas shown(view.width(), view.height());
        // Cuts the button's box out of the alert's picture, so both canvases have the same size
        // and origin for the comparison.
        shown.copyScaled(picture,
                         {At(button.box.left, z()), At(button.box.top, z()),
                          At(button.box.left, z()) + view.width(),
                          At(button.box.top, z()) + view.height()},
                         0, 0, 1, 0, 0);
        EXPECT_TRUE(SamePixels(shown, view)) << button.label;
    }
}

// A row wider than the dialog is cut at the dialog's edge: its frame stays whole.
TEST_P(AlertRenderTest, NothingIsDrawnPastTheDialog) {
    const Canvas picture =
        paint(Alert({"a"}, {"Continue", "Discard", "Remember", "Forget", "Postpone"}));
    const Colour frame = FrameInk(TestDisplay());
    // The rows of the buttons, 139 to 153. There the frame's two columns, 158 and 159, must be
    // unbroken, and the margin beyond the screen must keep the window's colour.
    for (int y = At(139, z()); y < At(154, z()); ++y) {
        for (int x = At(158, z()); x < At(160, z()); ++x)
            ASSERT_EQ(picture.pixel(x, y), frame) << x << "," << y;
        for (int x = At(160, z()); x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), WindowFace) << x << "," << y;
    }
    // Without this the test would also pass for a row too short to reach the edge. Row 139 is the
    // top row of the buttons, where their frame is drawn.
    EXPECT_NE(picture.pixel(At(157, z()), At(139, z())), Screen) << "the last button reaches it";
}

// Button labels excepted: the text layer centres them on whole screen pixels, which puts
// an odd spare pixel of zoom 1 on the left but splits it at zoom 2.
TEST_P(AlertRenderTest, EveryPartScalesWithTheZoom) {
    const AlertValues values = Alert({"Delete the", "record?"}, {"OK", "Cancel"}, AlertWarning);
    const Canvas small = PaintAlert(values, TestDisplay(1), 1);
    const Canvas big = paint(values);
    std::vector<Rect> labels;
    for (const AlertButtonBox& button : LayoutAlert(values).buttons)
        labels.push_back(
            {button.box.left + 2, button.box.top + 2, button.box.right - 2, button.box.bottom - 2});
    // 168 is the screen with its margins. The edge of two client pixels is skipped, because it has
    // the same width at each zoom.
    for (int y = 0; y < 168 * z(); ++y)
        for (int x = 0; x < 168 * z(); ++x) {
            // Undoes At: dividing by the zoom gives the place within margin and screen, and taking
            // off 4 gives the Palm coordinate, which is negative in the left and top margin.
            const int palmX = x / z() - 4;
            const int palmY = y / z() - 4;
            if (std::any_of(labels.begin(), labels.end(),
                            [&](const Rect& r) { return r.contains(palmX, palmY); }))
                continue;
            ASSERT_EQ(big.pixel(2 + x, 2 + y), small.pixel(2 + x / z(), 2 + y / z()))
                << x << "," << y;
        }
}

TEST_P(AlertRenderTest, HelpShowsTheInformationMarkInTheTitleBar) {
    AlertValues values = Alert({"a"});
    const Canvas without = paint(values);
    values.helpId = 1200;
    const Canvas with = paint(values);
    // The title bar of a one-line alert, from one row above the dialog's top of 90. A changed
    // pixel outside it would mean that the help ID moves or repaints something else.
    const Rect bar{At(2, z()), At(89, z()), At(158, z()), At(102, z())};
    int differing = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ++differing;
                ASSERT_TRUE(bar.contains(x, y)) << x << "," << y;
                ASSERT_GE(x, At(158 - 15, z())) << "at the right end";
            }
    // Guards against passing when the two pictures are equal and the checks in the loop never run.
    EXPECT_GT(differing, 0);
}

TEST_P(AlertRenderTest, GridIsNeverDrawnAndTheRedFrameFollowsItsSetting) {
    PaintDisplay display = TestDisplay(z());
    // Asks for the grid on purpose: an alert must ignore the setting that other pictures may
    // follow.
    display.grid = true;
    display.redFrame = false;
    EXPECT_EQ(CountPixels(paint(Alert({"a"}), display), GridDot), 0);
    EXPECT_EQ(CountPixels(paint(Alert({"a"}), display), Border), 0);
    display.redFrame = true;
    // The area of a ring one Palm pixel thick around the outside of the 160 by 160 screen: 162 *
    // 162 - 160 * 160 = 644 at zoom 1, which is 4 * 161, and z * z times that at zoom z.
    EXPECT_EQ(CountPixels(paint(Alert({"a"}), display), Border), 4 * (160 * z() + z()) * z());
}

INSTANTIATE_TEST_SUITE_P(Zooms, AlertRenderTest, ::testing::Values(1, 2, 3));

using RenderAlertTest = PainterTest;

// The render draws what the designer shows: the node read, what is unreadable shown as a
// new alert's.
TEST_F(RenderAlertTest, DrawsTheNamedAlertAsItsValuesPaint) {
    test::AlertProject test;
    // A second alert, so that finding Broken by its name means passing over another one.
    test.add(test::StoredNewAlert("First"));
    test::AlertNodeShape broken = test::StoredNewAlert("Broken");
    // Keeps the ID, help ID and type. The title, the lists and the default button are missing and
    // have to come from the defaults.
    broken.children.resize(3);
    broken.children[2] = {"3"};
    const ProjectNode& brokenNode = test.add(broken);
    EXPECT_EQ(FindResourceNode(test.project.tree, SectionAlerts, "Broken"), &brokenNode);
    EXPECT_EQ(FindResourceNode(test.project.tree, SectionAlerts, "None"), nullptr);

    // Title, message and buttons are left at the AlertValues defaults, which is what reading puts
    // in place of the missing children. The stored type 3 is AlertError.
    AlertValues expected;
    expected.name = "Broken";
    expected.id = 1010;
    expected.type = AlertError;
    for (int z : {1, 3})
        EXPECT_TRUE(SamePixels(RenderAlert(brokenNode, TestDisplay(), z),
                               PaintAlert(expected, TestDisplay(), z)));
}

} // namespace
} // namespace quillane::painter_test
