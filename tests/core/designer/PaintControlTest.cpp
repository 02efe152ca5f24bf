/*
 * Paints single control records through PaintControl and checks both results of a call: the view,
 * a rectangle and surface in screen pixels, and the record, whose geometry stays in Palm pixels.
 * With false as last argument the view is derived from the record; with true the record is derived
 * from the view, so tests of that direction paint with false first or fill in the view by hand.
 * Expected edges follow Palm * zoom + origin, with origins 6, 10 and 14 at zooms 1, 2 and 3, moved
 * outwards by the frame growth. The bitmap tests add a project tree and a picture loader to the
 * context.
 */
#include "core/designer/PaintControl.h"

#include "PainterTestSupport.h"
#include "core/project/Sections.h"
#include "support/TestNames.h"

#include <limits>

namespace quillane::painter_test {
namespace {

// With no growth this record covers (46, 46) to (83, 58) at zoom 1; each growth step moves all
// four edges outwards by one Palm pixel, that is by zoom screen pixels.
CONTROL Button(int kind, bool frame, bool plain, bool graphical = false) {
    CONTROL c = PlacedControl(kind, 40, 40, 37, 12);
    c.frame = frame;
    c.plainFrame = plain;
    c.graphical = graphical;
    return c;
}

class PaintControlTest : public PainterTest {
protected:
    PaintContext Context(int zoom) {
        PaintContext context;
        context.display = TestDisplay(zoom);
        return context;
    }
    RecordingReporter messages;
};

// Growth is counted in Palm pixels per side, so a value of 2 makes the view 4 Palm pixels wider
// and higher than the record.
struct GrowthCase {
    const char* name;
    CONTROL control;
    int designer;
    int preview;
};

class FrameGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(FrameGrowth, StepsByKindFrameAndSurface) {
    const GrowthCase& c = GetParam();
    EXPECT_EQ(FrameGrowthSteps(c.control, false), c.designer) << c.name;
    EXPECT_EQ(FrameGrowthSteps(c.control, true), c.preview) << c.name;
}

CONTROL Graphical(int kind) {
    CONTROL c = PlacedControl(kind, 0, 0, 10, 10);
    c.graphical = true;
    return c;
}

// The graphical flag removes the growth in the designer but not in the preview, where a graphical
// bold button still grows by 2. A button or repeat button without a frame grows by 0 in the
// designer and 1 in the preview. For the other kinds listed the growth comes from the kind and the
// graphical flag alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FrameGrowth,
    ::testing::Values(
        GrowthCase{"button without frame", Button(KindButton, false, false), 0, 1},
        GrowthCase{"plain button", Button(KindButton, true, true), 1, 1},
        GrowthCase{"bold button", Button(KindButton, true, false), 2, 2},
        GrowthCase{"graphical bold button", Button(KindButton, true, false, true), 0, 2},
        GrowthCase{"repeat without frame", Button(KindRepeatButton, false, true), 0, 1},
        GrowthCase{"bold repeat", Button(KindRepeatButton, true, false), 2, 2},
        GrowthCase{"list", PlacedControl(KindList, 0, 0, 10, 10), 1, 1},
        GrowthCase{"table", PlacedControl(KindTable, 0, 0, 10, 10), 1, 1},
        GrowthCase{"push button", PlacedControl(KindPushButton, 0, 0, 10, 10), 1, 1},
        GrowthCase{"graphical push button", Graphical(KindPushButton), 0, 1},
        GrowthCase{"graphical selector", Graphical(KindSelectorTrigger), 0, 1},
        GrowthCase{"selector", PlacedControl(KindSelectorTrigger, 0, 0, 10, 10), 1, 1},
        GrowthCase{"popup", PlacedControl(KindPopupTrigger, 0, 0, 10, 10), 0, 0},
        GrowthCase{"field", PlacedControl(KindField, 0, 0, 10, 10), 0, 0},
        GrowthCase{"scroll bar", PlacedControl(KindScrollBar, 0, 0, 7, 10), 0, 0}),
    test::CaseName);

// Left is 40 * 2 + 10 - 2 = 88 and the width is (37 + 2) * 2 = 78, which gives the right edge 166;
// the height is (12 + 2) * 2 = 28.
TEST_F(PaintControlTest, PlainButtonAtZoomTwoGrowsOnePalmPixelEachWay) {
    PaintContext context = Context(2);
    CONTROL button = Button(KindButton, true, true);
    button.text = "";
    PaintControl(context, button, false);
    EXPECT_EQ(button.view.rect(), (Rect{88, 88, 166, 116}));
    const Canvas& view = button.view.surface;
    // Comparing each pixel with its mirror image in both directions catches a corner or edge that
    // is off by one on a single side.
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            ASSERT_EQ(view.pixel(x, y), view.pixel(view.width() - 1 - x, y)) << x << "," << y;
            ASSERT_EQ(view.pixel(x, y), view.pixel(x, view.height() - 1 - y)) << x << "," << y;
        }
    // The rounded corner leaves three Palm pixels of the top row clear, so at zoom 2 the ink
    // starts at x = 6.
    EXPECT_EQ(view.pixel(6, 0), Black);
    EXPECT_EQ(view.pixel(5, 0), Screen);
}

TEST_F(PaintControlTest, RepeatButtonWithoutFrameKeepsItsRecordRectangle) {
    PaintContext context = Context(1);
    CONTROL repeat = PlacedControl(KindRepeatButton, 40, 40, 13, 8);
    repeat.font = 5;
    repeat.text = "\\001";
    PaintControl(context, repeat, false);
    EXPECT_EQ(repeat.view.rect(), (Rect{46, 46, 59, 54}));
}

TEST_F(PaintControlTest, ViewSizeIsKeptToOneToFiveHundredPixels) {
    struct Case {
        int w;
        int h;
        int width;
        int height;
    };
    // The limits apply after zooming: 300 * 2 = 600 is cut to 500, while 0 and -4 are raised to 1.
    // The last case lands exactly on 500 and must pass through unchanged.
    const Case cases[] = {{300, 10, 500, 20}, {0, -4, 1, 1}, {250, 250, 500, 500}};
    for (const Case& c : cases) {
        PaintContext context = Context(2);
        CONTROL gadget = PlacedControl(KindGadget, 0, 0, c.w, c.h);
        PaintControl(context, gadget, false);
        EXPECT_EQ(gadget.view.width(), c.width) << c.w;
        EXPECT_EQ(gadget.view.height(), c.height) << c.h;
    }
}

TEST_F(PaintControlTest, FromTheViewTheRecordTakesTheSnappedGeometryLessTheFrame) {
    PaintContext context = Context(2);
    CONTROL push = PlacedControl(KindPushButton, 0, 0, 0, 0);
    push.text = "Go";
    // The extra 1 puts the view off the zoom grid, so the test sees it snapped: (71 - 10) / 2
    // gives 30, plus one frame pixel makes x 31. The width snaps likewise, 81 / 2 = 40 less two
    // frame pixels being 38, and the view moves back to 70 and shrinks to 80.
    push.view.left = 10 + 2 * 30 + 1;
    push.view.top = 10 + 2 * 20;
    push.view.surface.resize(81, 30);
    PaintControl(context, push, true);
    EXPECT_EQ(push.x, 31);
    EXPECT_EQ(push.y, 21);
    EXPECT_EQ(push.w, 38);
    EXPECT_EQ(push.h, 13);
    EXPECT_EQ(push.view.rect(), (Rect{70, 50, 150, 80}));

    // A copy is needed because the next call paints into the same view.
    const Canvas fromView = push.view.surface;
    PaintControl(context, push, false);
    EXPECT_EQ(push.view.rect(), (Rect{70, 50, 150, 80})) << "the record paints the same view";
    EXPECT_TRUE(SamePixels(push.view.surface, fromView));
}

TEST_F(PaintControlTest, ScrollBarsAreAnOddNumberOfPalmPixelsWide) {
    for (int z : {1, 2, 3}) {
        // Even widths go up to the next odd one, 6 to 7 and 10 to 11, which gives the arrow a
        // middle column for its tip.
        for (auto [w, painted] : {std::pair{6, 7}, std::pair{7, 7}, std::pair{10, 11}}) {
            PaintContext context = Context(z);
            CONTROL bar = PlacedControl(KindScrollBar, 153, 16, w, 40);
            PaintControl(context, bar, false);
            EXPECT_EQ(bar.view.width(), painted * z) << w << " at zoom " << z;
            const Canvas& view = bar.view.surface;
            // For a width of 7 the tip is Palm column 3, so at zoom 2 it covers x 6 and 7. Row z
            // is the second Palm row, and the pixels just left and right of the tip must be clear
            // there.
            const int tip = (painted / 2) * z;
            EXPECT_EQ(view.pixel(tip, z), Black);
            EXPECT_EQ(view.pixel(tip - 1, z), Screen);
            EXPECT_EQ(view.pixel(tip + z, z), Screen);
            PaintControl(context, bar, true);
            EXPECT_EQ(bar.w, painted);
        }
    }
}

TEST_F(PaintControlTest, MovingAScrollBarKeepsItsTrackFixedOnTheScreen) {
    PaintContext context = Context(1);
    CONTROL bar = PlacedControl(KindScrollBar, 153, 16, 7, 40);
    PaintControl(context, bar, false);
    const Canvas before = bar.view.surface;
    // One Palm pixel down at zoom 1 means that view row 6 now lies where row 7 was on the screen.
    // The track's dots must therefore follow screen coordinates, while the arrows follow the view.
    bar.y = 17;
    PaintControl(context, bar, false);
    EXPECT_NE(before.pixel(2, 6), bar.view.surface.pixel(2, 6)) << "phase flips in the view";
    EXPECT_EQ(before.pixel(2, 7), bar.view.surface.pixel(2, 6)) << "and stays on the screen";
    EXPECT_EQ(before.pixel(3, 1), bar.view.surface.pixel(3, 1)) << "arrows do not move";
}

// The stored height of 40 gives way to 3 lines * 11 = 33, even when painting from the record. The
// growth of 1 per side then makes the view 42 by 35, starting at 55.
TEST_F(PaintControlTest, ListOfFiveItemsWithThreeVisibleTakesThreeLinesOfHeight) {
    PaintContext context = Context(1);
    CONTROL list = PlacedControl(KindList, 50, 50, 40, 40);
    list.visibleItems = 3;
    list.items = "List1,List2,List3,List4,List5";
    PaintControl(context, list, false);
    EXPECT_EQ(list.view.rect(), (Rect{55, 55, 97, 90}));
    // The record keeps the three lines; the frame is the view's growth around them.
    EXPECT_EQ(list.h, 33);
    const Canvas& view = list.view.surface;
    // The first line is shown selected, in screen colour on navy; the lines follow each other at
    // 11 pixels, from y = 1. The arrow glyph of font 3 in the last line shows that more items
    // follow below.
    ExpectText(view, 3, 1, "List1", 0, 1, Screen, Navy);
    ExpectText(view, 3, 12, "List2", 0, 1, Black, Screen);
    ExpectText(view, 3, 23, "List3", 0, 1, Black, Screen);
    ExpectText(view, 30, 24, "\x07", 3, 1, Black, Screen);
}

// Painting from a record and then from its view, as selecting and repainting do, must give
// back a record that is already in its painted shape, at every zoom.
TEST_F(PaintControlTest, RecordsInTheirPaintedShapePaintBackUnchanged) {
    // Each record already has the size its kind would be given: 4 lines * 11 = 44 for the list, 25
    // + 25 = 50 for the table and an odd width for the scroll bar. Other sizes would be changed by
    // painting and fail the comparison.
    CONTROL list = PlacedControl(KindList, 4, 84, 70, 44);
    list.visibleItems = 4;
    list.items = "Red,Green,Blue,Yellow,Purple";
    CONTROL table = PlacedControl(KindTable, 40, 40, 50, 50);
    table.rows = 3;
    table.columns = 2;
    table.columnWidths = "25,25,";
    CONTROL push = PlacedControl(KindPushButton, 84, 84, 35, 12);
    CONTROL bar = PlacedControl(KindScrollBar, 153, 30, 7, 33);
    for (int zoom = 1; zoom <= 3; ++zoom) {
        for (const CONTROL& stored : {list, table, push, bar, Button(KindButton, true, false)}) {
            PaintContext context = Context(zoom);
            // Painting writes into the record, so it works on a copy and the stored one stays as
            // the reference.
            CONTROL painted = stored;
            PaintControl(context, painted, false);
            PaintControl(context, painted, true);
            const std::string where =
                "kind " + std::to_string(stored.kind) + " zoom " + std::to_string(zoom);
            EXPECT_EQ(painted.x, stored.x) << where;
            EXPECT_EQ(painted.y, stored.y) << where;
            EXPECT_EQ(painted.w, stored.w) << where;
            EXPECT_EQ(painted.h, stored.h) << where;
        }
    }
}

// Commas separate the lines of a label. Three lines give 33 Palm pixels, or 66 on the screen at
// zoom 2, whatever height the record had before.
TEST_F(PaintControlTest, LabelsTakeTheHeightOfTheirLines) {
    for (auto [text, lines] : {std::pair{"Name,Street,Town", 3}, std::pair{"Name", 1}}) {
        PaintContext context = Context(2);
        CONTROL label = PlacedControl(KindLabel, 50, 50, 40, 13);
        label.text = text;
        PaintControl(context, label, false);
        PaintControl(context, label, true);
        EXPECT_EQ(label.h, 11 * lines) << text;
        EXPECT_EQ(label.view.height(), 22 * lines) << text;
        EXPECT_EQ(label.x, 50);
    }
}

TEST_F(PaintControlTest, TableFiftySquareGrowsToFiftyTwoWithItsLines) {
    PaintContext context = Context(1);
    CONTROL table = PlacedControl(KindTable, 40, 40, 50, 50);
    table.rows = 3;
    table.columns = 2;
    table.columnWidths = "25,25";
    PaintControl(context, table, false);
    ASSERT_EQ(table.view.rect(), (Rect{45, 45, 97, 97}));
    const Canvas& view = table.view.surface;
    // The inner row lines stand at 50 / 3 = 16 and 100 / 3 = 33, rounded down, and are dotted with
    // ink on odd x.
    for (int x = 1; x < 51; ++x) {
        EXPECT_EQ(view.pixel(x, 16), x % 2 ? Black : Screen) << x;
        EXPECT_EQ(view.pixel(x, 33), x % 2 ? Black : Screen) << x;
    }
    // The column line is dotted on odd y. Row 16 is the exception, because the row line crosses
    // there and has ink at the odd x of 25.
    for (int y = 1; y < 51; ++y)
        EXPECT_EQ(view.pixel(25, y), y % 2 || y == 16 ? Black : Screen) << y;
    for (int y : {15, 17, 32, 34})
        EXPECT_EQ(view.pixel(3, y), Screen) << y;
    EXPECT_EQ(view.pixel(24, 3), Screen);
    EXPECT_EQ(view.pixel(26, 3), Screen);
}

TEST_F(PaintControlTest, TableLinesAreUsableInkEvenForATableMarkedNotUsable) {
    PaintContext context = Context(1);
    CONTROL table = PlacedControl(KindTable, 40, 40, 20, 20);
    table.usable = false;
    table.rows = 2;
    PaintControl(context, table, false);
    EXPECT_EQ(table.view.surface.pixel(0, 0), Black);
    EXPECT_EQ(CountPixels(table.view.surface, NotUsable), 0);
}

// The surface is 504 wide, 160 * 3 plus 4 Palm pixels on each side. Its left edge at 2 plus that
// margin of 12 gives the origin of 14. The context keeps a pointer to the form, not a copy, so the
// record must outlive its use there.
TEST_F(PaintControlTest, FormSurfaceSitsAtTwoTwoAndBecomesTheFormRecord) {
    PaintContext context = Context(3);
    CONTROL form = PlacedControl(KindForm, 0, 0, 160, 160);
    form.text = "Main";
    PaintControl(context, form, false);
    EXPECT_EQ(form.view.rect(), (Rect{2, 2, 2 + 504, 2 + 504}));
    EXPECT_EQ(context.form, &form);
    EXPECT_EQ(DesignerOrigin(3), 14) << "Palm (0, 0) is at the screen's corner on the surface";
}

TEST_F(PaintControlTest, ZoomOutsideOneToThreeIsKeptInRange) {
    PaintDisplay display = TestDisplay(0);
    EXPECT_EQ(DisplayZoom(display), 1);
    display.zoom = 7;
    EXPECT_EQ(DisplayZoom(display), 3);
    PaintContext context = Context(9);
    CONTROL gadget = PlacedControl(KindGadget, 0, 0, 16, 16);
    PaintControl(context, gadget, false);
    EXPECT_EQ(gadget.view.width(), 48);
}

TEST_F(PaintControlTest, DamagedRecordsPaintWithinBounds) {
    const int huge = std::numeric_limits<int>::max();
    const int tiny = std::numeric_limits<int>::min();
    PaintContext context = Context(3);
    CONTROL table = PlacedControl(KindTable, 10, 10, 50, 50);
    table.rows = huge;
    table.columns = huge;
    table.columnWidths = "2147483647,2147483647,";
    CONTROL list = PlacedControl(KindList, 10, 10, 40, 40);
    list.visibleItems = huge;
    CONTROL bar = PlacedControl(KindScrollBar, huge, tiny, 7, huge);
    CONTROL gadget = PlacedControl(KindGadget, tiny, huge, tiny, huge);
    CONTROL form = PlacedControl(KindForm, tiny, huge, huge, tiny);
    form.frameWidth = huge;
    form.text = "Title";
    // The extremes would overflow int if multiplied by the zoom or added up unchecked, so the
    // sizes have to be limited on the way. Forms are allowed slightly more than the 500 pixels
    // that cap the list.
    for (CONTROL* c : {&table, &list, &bar, &gadget, &form}) {
        PaintControl(context, *c, false);
        EXPECT_GE(c->view.width(), 1);
        EXPECT_LE(c->view.width(), 504);
        EXPECT_LE(c->view.height(), 506);
    }
    EXPECT_EQ(list.view.height(), 500);
}

TEST_F(PaintControlTest, SelfSizingKindsTakeTheirPaintedSizeFromTheView) {
    PaintContext context = Context(2);
    CONTROL shift = PlacedControl(KindGraffitiShift, 148, 148, 40, 40);
    PaintControl(context, shift, false);
    PaintControl(context, shift, true);
    // The stored 40 by 40 is replaced by the glyph's size. TextWidth is asked at zoom 1 although
    // the view is at zoom 2, since the record holds Palm pixels.
    EXPECT_EQ(shift.w, TextWidth("\x0d", 3, 1));
    EXPECT_EQ(shift.h, 10);
    EXPECT_EQ(shift.view.rect().left, 148 * 2 + 10);
}

// A project with one bitmap resource, ID 3000, whose black-and-white picture is "logo.bmp".
class BitmapControls : public PaintControlTest {
protected:
    // The order of the children matters: the ID comes first and the picture file hangs below the
    // ">>>" node. The logo's 4 * 3 = 12 navy pixels let the tests count whether, and at which
    // zoom, it was drawn.
    BitmapControls() {
        for (std::string_view name : SectionNames)
            tree.addTopLevel(std::string(name));
        ProjectNode& bitmap = tree.section(SectionBitmaps).addChild("Logo");
        bitmap.addChild("3000");
        bitmap.addChild("0");
        bitmap.addChild(">>>").addChild("logo.bmp");
        bitmap.addChild("0");
        logo.fillRect({0, 0, 4, 3}, Navy);
        loader.picture = logo;
    }
    // This hides the base fixture's Context and builds on it. The context only points at the
    // fixture's tree, loader and placeholder, so it must not outlive the test.
    PaintContext Context(int zoom, bool preview = false) {
        PaintContext context = PaintControlTest::Context(zoom);
        context.tree = &tree;
        context.pictures = {&loader, &placeholder, "/proj"};
        context.preview = preview;
        return context;
    }

    struct OneFileLoader : PictureLoader {
        std::optional<Canvas> load(const std::string& path) override {
            // Requests are noted before the path is checked, so an empty list proves that no file
            // was asked for at all, not just that none was found.
            requested.push_back(path);
            return path == "/proj/logo.bmp" ? std::optional<Canvas>(picture) : std::nullopt;
        }
        Canvas picture;
        std::vector<std::string> requested;
    };

    ProjectTree tree;
    Canvas logo{4, 3};
    Canvas placeholder{2, 2, Black};
    OneFileLoader loader;
};

TEST_F(BitmapControls, FormBitmapShowsTheFileOfItsBitmapResource) {
    PaintContext context = Context(2);
    CONTROL bitmap = PlacedControl(KindFormBitmap, 20, 30, 50, 50);
    bitmap.bitmapId = 3000;
    PaintControl(context, bitmap, false);
    // The size comes from the picture, not from the record's 50 by 50: 4 * 2 by 3 * 2 at (20 * 2 +
    // 10, 30 * 2 + 10). Its 12 pixels become 12 * 4 = 48 navy ones.
    EXPECT_EQ(bitmap.view.rect(), (Rect{50, 70, 58, 76}));
    EXPECT_EQ(CountPixels(bitmap.view.surface, Navy), 48);
    PaintControl(context, bitmap, true);
    EXPECT_EQ(bitmap.w, 4);
    EXPECT_EQ(bitmap.h, 3);
}

TEST_F(BitmapControls, GraphicalButtonDrawsItsPictureWithoutFrameGrowth) {
    PaintContext context = Context(1);
    CONTROL button = Button(KindButton, true, false, true);
    button.bitmapId = 3000;
    PaintControl(context, button, false);
    EXPECT_EQ(button.view.rect(), (Rect{46, 46, 83, 58}));
    EXPECT_EQ(CountPixels(button.view.surface, Navy), 12);
    EXPECT_EQ(button.view.surface.pixel(4, 0), Screen);
}

TEST_F(BitmapControls, PreviewDrawsGraphicalControlsPlainAndBitmapsAsPlaceholders) {
    PaintContext context = Context(1, true);
    CONTROL button = Button(KindButton, true, false, true);
    button.bitmapId = 3000;
    button.text = "";
    PaintControl(context, button, false);
    // In the preview the bold frame's growth of 2 is back, so 46 becomes 44 and the width 37 + 4 =
    // 41. The same button stays at 37 by 12 in the designer.
    EXPECT_EQ(button.view.rect(), (Rect{44, 44, 85, 60}));
    EXPECT_EQ(CountPixels(button.view.surface, Navy), 0);
    EXPECT_EQ(button.view.surface.pixel(5, 0), Black) << "bold frame";

    CONTROL bitmap = PlacedControl(KindFormBitmap, 20, 30, 50, 50);
    bitmap.bitmapId = 3000;
    PaintControl(context, bitmap, false);
    // The width of 2 is that of the placeholder; the logo would give 4.
    EXPECT_EQ(bitmap.view.width(), 2);
    EXPECT_TRUE(loader.requested.empty());
    EXPECT_TRUE(messages.silent());
}

} // namespace
} // namespace quillane::painter_test
