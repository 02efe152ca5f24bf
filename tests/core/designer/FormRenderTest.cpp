/*
 * Checks the rendering of a whole form from project records into one picture, without an open
 * designer. A test puts sections, a form and its records into a project tree, renders by form name
 * and zoom, then looks at the surface, the drawn flag and the list of problems. Positions are
 * compared with the designer's own offsets and with the separate control painter, so the picture
 * must agree with what the designer shows. A bad control or picture only adds a problem, while a
 * missing or unusable form record means nothing is drawn.
 */
#include "core/designer/FormRender.h"

#include "PainterTestSupport.h"
#include "core/designer/ControlRecordReader.h"
#include "core/designer/PaintControl.h"
#include "core/project/ControlRecord.h"
#include "core/project/Sections.h"
#include "support/TestNames.h"

namespace quillane::painter_test {
namespace {

// A form record covering the whole 160 x 160 screen. The tests put it first because rendering
// takes the form itself from the first record.
constexpr const char* FullScreenForm = "1004,Form1004,0,0,0,160,160,1,0,0,0,0,0,0,Render,";

class FormRenderTest : public PainterTest {
protected:
    FormRenderTest() {
        // The sections have to exist before a test adds to them, since AddForm and the bitmap
        // tests look theirs up in the tree.
        for (const std::string_view section : SectionNames)
            project.tree.addTopLevel(std::string(section));
    }

    // A form named Form1004 of these records; each record may bring its child lines.
    ProjectNode&
    AddForm(const std::vector<std::pair<std::string, std::vector<std::string>>>& records) {
        ProjectNode& form = project.tree.section(SectionForms).addChild("Form1004");
        for (const auto& [text, lines] : records) {
            ProjectNode& record = form.addChild(text);
            for (const std::string& line : lines)
                record.addChild(line);
        }
        return form;
    }

    FormRendering Render(int zoom, std::string_view name = "Form1004") {
        FormRenderRequest request;
        request.formName = name;
        request.zoom = zoom;
        request.display = TestDisplay(zoom);
        request.loader = &loader;
        return RenderForm(project, request);
    }

    Project project;
    BmpLoader loader;
    RecordingReporter messages;
};

class FormRenderAtZoom : public FormRenderTest, public ::testing::WithParamInterface<int> {};

// The whole client area of the designer, window face around it, the form's own surface at
// the designer's offset exactly as the form painter draws it.
TEST_P(FormRenderAtZoom, SurfaceIsTheDesignerClientAreaWithTheFormAtItsOffset) {
    const int z = GetParam();
    AddForm({{FullScreenForm, {}}});
    const FormRendering rendering = Render(z);
    ASSERT_TRUE(rendering.drawn);
    EXPECT_TRUE(rendering.problems.empty());
    // The form's surface grows with the zoom but the 4 extra pixels don't, which gives sides of
    // 172, 340 and 508 for zooms 1 to 3.
    const int side = (2 * 4 + 160) * z + 4;
    ASSERT_EQ(rendering.surface.width(), side);
    ASSERT_EQ(rendering.surface.height(), side);
    EXPECT_EQ(rendering.surface.pixel(0, 0), WindowFace);
    EXPECT_EQ(rendering.surface.pixel(side - 1, side - 1), WindowFace);

    // The same record is painted on its own here to get the expected picture.
    PaintContext context;
    context.display = TestDisplay(z);
    CONTROL form;
    ASSERT_EQ(ReadControlRecord(ProjectNode(FullScreenForm), form), std::nullopt);
    PaintControl(context, form, false);
    const Canvas& alone = form.view.surface;
    Canvas placed(alone.width(), alone.height());
    // Cuts the form's area out of the rendering at scale 1, so that both canvases have the same
    // size and can be compared pixel by pixel.
    placed.copyScaled(rendering.surface,
                      {FormSurfaceOffset, FormSurfaceOffset, FormSurfaceOffset + alone.width(),
                       FormSurfaceOffset + alone.height()},
                      0, 0, 1, Black, Black);
    EXPECT_TRUE(SamePixels(placed, alone));
}

// Controls stand where the designer places their views: Palm (x, y) at o + (x, y) * z, a
// framed one a Palm pixel further up and left.
TEST_P(FormRenderAtZoom, ControlsStandAtTheirDesignerPositions) {
    const int z = GetParam();
    const int o = DesignerOrigin(z);
    AddForm({{FullScreenForm, {}},
             {"1015,Gadget1015,6,10,30,16,16,1,", {}},
             {"1013,Push1013,10,60,30,37,12,1,1,0,0,0,0,0,0,,", {}}});
    const FormRendering rendering = Render(z);
    ASSERT_TRUE(rendering.drawn);
    const Canvas& s = rendering.surface;
    EXPECT_EQ(s.pixel(o + 10 * z, o + 30 * z), Black);
    EXPECT_EQ(s.pixel(o + 10 * z - 1, o + 30 * z), Screen);
    // The gadget covers Palm 10 to 26 across and 30 to 46 down, with the far edges excluded. At
    // zoom 2 its last column is o + 51 and o + 52 is screen again.
    EXPECT_EQ(s.pixel(o + 26 * z - 1, o + 46 * z - 1), Black);
    EXPECT_EQ(s.pixel(o + 26 * z, o + 46 * z - 1), Screen);
    // The push button's outline lies outside its record rectangle.
    EXPECT_EQ(s.pixel(o + 59 * z, o + 29 * z), Black);
    EXPECT_EQ(s.pixel(o + 59 * z - 1, o + 29 * z), Screen);
    EXPECT_EQ(s.pixel(o + 97 * z, o + 42 * z), Black);
    EXPECT_EQ(s.pixel(o + 98 * z, o + 42 * z), Screen);
}

// The render paints every element once, from its record; the designer's second painting,
// from the view, must not change what is shown.
TEST_P(FormRenderAtZoom, PaintingAgainFromTheViewChangesNoPixel) {
    const int z = GetParam();
    PaintContext context;
    context.display = TestDisplay(z);
    // The loop starts at the button kind. Records and child lines come from the defaults for new
    // controls, so a kind added to the range is covered too.
    for (int kind = KindButton; kind < ControlKindCount; ++kind) {
        ProjectNode record(NewControlRecordText(kind, 1005));
        for (const std::string& line : NewControlChildLines(kind))
            record.addChild(line);
        CONTROL control;
        ASSERT_EQ(ReadControlRecord(record, control), std::nullopt);
        PaintControl(context, control, false);
        // The first result has to be kept aside, because the second painting works on the same
        // view.
        const ControlView once = control.view;
        PaintControl(context, control, true);
        EXPECT_EQ(control.view.rect(), once.rect()) << "kind " << kind;
        EXPECT_TRUE(SamePixels(control.view.surface, once.surface)) << "kind " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, FormRenderAtZoom, ::testing::Values(1, 2, 3),
                         test::Numbered("Zoom"));

TEST_F(FormRenderTest, LaterRecordsLieOnTop) {
    AddForm({{FullScreenForm, {}},
             {"1015,Gadget1015,6,10,10,16,16,1,", {}},
             {"1016,Gadget1016,6,10,10,16,16,0,", {}}});
    const FormRendering rendering = Render(1);
    const int o = DesignerOrigin(1);
    // Both gadgets fill the same rectangle, but only the second is marked not usable. Its colour
    // at their shared corner shows which one was painted last.
    EXPECT_EQ(rendering.surface.pixel(o + 10, o + 10), NotUsable);
}

// Records may place a control past the screen; what falls outside the surface is cut.
TEST_F(FormRenderTest, ControlsPastTheSurfaceAreCut) {
    AddForm({{FullScreenForm, {}},
             {"1015,Gadget1015,6,-10,150,16,16,1,", {}},
             {"1016,Gadget1016,6,900,-900,16,16,1,", {}}});
    const FormRendering rendering = Render(1);
    ASSERT_TRUE(rendering.drawn);
    const int o = DesignerOrigin(1);
    // The gadget at x = -10 is 16 wide and covers -10 to 5, so column 5 is its last and column 6
    // is screen. The other lies wholly off the surface and must not stop the rendering.
    EXPECT_EQ(rendering.surface.pixel(o + 5, o + 155), Black);
    EXPECT_EQ(rendering.surface.pixel(o + 6, o + 155), Screen);
}

// A label's lines come from its children, and it takes the size of its text: every line is
// drawn, however small the record says the label is.
TEST_F(FormRenderTest, LabelShowsEveryLineOfItsChildren) {
    AddForm({{FullScreenForm, {}},
             {"1006,Label1006,2,20,40,10,5,1,0,>>>,", {"<One>", "<Two>", "<Three>"}}});
    const int z = 2;
    const FormRendering rendering = Render(z);
    ASSERT_TRUE(rendering.drawn);
    const int o = DesignerOrigin(z);
    // The angle brackets around a child line aren't part of the shown text.
    ExpectText(rendering.surface, o + 20 * z, o + 40 * z, "One", 0, z, Black, Screen);
    // The third line starts at Palm row 62, which is 40 plus two lines of 11. That is far below
    // the height of 5 in the record, so cutting to the record's size would lose it.
    ExpectText(rendering.surface, o + 20 * z, o + 62 * z, "Three", 0, z, Black, Screen);
}

// One bad record does not spoil the form: it is named and left out, the rest is drawn.
TEST_F(FormRenderTest, UnreadableControlIsNamedAndLeftOut) {
    AddForm({{FullScreenForm, {}},
             {"1015,Gadget1015,6,10,1O,16,16,1,", {}},
             {"1016,Gadget1016,6,40,40,16,16,1,", {}}});
    const FormRendering rendering = Render(1);
    ASSERT_TRUE(rendering.drawn);
    ASSERT_EQ(rendering.problems.size(), 1u);
    // The problem text carries both the start of the record and the reason, so the user can find
    // the faulty line.
    EXPECT_NE(rendering.problems[0].find("1015,Gadget1015"), std::string::npos);
    EXPECT_NE(rendering.problems[0].find("'1O' is not a valid integer value"), std::string::npos);
    const int o = DesignerOrigin(1);
    // The gadget after the bad record is still painted, so reading goes on past the failure.
    EXPECT_EQ(rendering.surface.pixel(o + 40, o + 40), Black);
}

struct UndrawableCase {
    // Also the form name to render. The form in the tree is always called Form1004, so Form9999
    // can't be found.
    const char* name;
    std::vector<std::string> records;
    const char* problem;
};

class UndrawableForm : public FormRenderTest,
                       public ::testing::WithParamInterface<UndrawableCase> {};

TEST_P(UndrawableForm, DrawsNothingAndSaysWhy) {
    std::vector<std::pair<std::string, std::vector<std::string>>> records;
    for (const std::string& text : GetParam().records)
        records.push_back({text, {}});
    AddForm(records);
    const FormRendering rendering = Render(1, GetParam().name);
    EXPECT_FALSE(rendering.drawn);
    // A failed rendering leaves the surface empty, so drawn has to be checked before pixels are
    // read.
    EXPECT_EQ(rendering.surface.width(), 0);
    ASSERT_FALSE(rendering.problems.empty());
    EXPECT_NE(rendering.problems.back().find(GetParam().problem), std::string::npos)
        << rendering.problems.back();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndrawableForm,
    ::testing::Values(UndrawableCase{"Form9999", {FullScreenForm}, "no form \"Form9999\""},
                      UndrawableCase{"Form1004", {}, "\"Form1004\" has no records"},
                      UndrawableCase{"Form1004",
                                     {"1004,Form1004,0,0,0,16O,160,1,0,0,0,0,0,0,Render,"},
                                     "'16O' is not a valid integer value"},
                      UndrawableCase{
                          "Form1004", {"1015,Gadget1015,6,10,10,16,16,1,"}, "is not a form"}),
    test::NameEach(&UndrawableCase::problem));

TEST_F(FormRenderTest, FormBitmapWhosePictureCannotBeLoadedIsNamed) {
    // The bitmap's children are read by position: the id, a number, the node holding the picture
    // names, and another number. The control below refers to the bitmap by its id, 1020.
    ProjectNode& bitmap = project.tree.section(SectionBitmaps).addChild("Bitmap1020");
    bitmap.addChild("1020");
    bitmap.addChild("0");
    ProjectNode& pictures = bitmap.addChild(">>>");
    pictures.addChild("Missing.bmp");
    bitmap.addChild("0");
    project.directory = QUILLANE_TEST_DATA;
    AddForm({{FullScreenForm, {}}, {"1016,Bitmap1016,5,28,120,1020,1,", {}}});
    const FormRendering rendering = Render(1);
    // A missing picture doesn't fail the form. The problem names both the control and the file,
    // and one error message is reported besides.
    ASSERT_TRUE(rendering.drawn);
    ASSERT_EQ(rendering.problems.size(), 1u);
    EXPECT_NE(rendering.problems[0].find("Bitmap1016"), std::string::npos);
    EXPECT_NE(rendering.problems[0].find("Missing.bmp"), std::string::npos);
    EXPECT_EQ(messages.kinds(), std::vector<int>{MessageError});
}

TEST_F(FormRenderTest, FormBitmapPictureResolvesAgainstTheProjectDirectory) {
    ProjectNode& bitmap = project.tree.section(SectionBitmaps).addChild("Bitmap1020");
    bitmap.addChild("1020");
    bitmap.addChild("0");
    // The stored name uses a backslash. The loader must be asked for it with forward slashes and
    // the project directory in front, as checked below.
    bitmap.addChild(">>>").addChild("painters\\Picture3x2.bmp");
    bitmap.addChild("0");
    project.directory = std::string(QUILLANE_TEST_DATA) + "/designer";
    AddForm({{FullScreenForm, {}}, {"1016,Bitmap1016,5,28,120,1020,1,", {}}});
    const FormRendering rendering = Render(2);
    ASSERT_TRUE(rendering.drawn);
    EXPECT_TRUE(rendering.problems.empty());
    // This rendering asks the loader twice, and the last request must carry the full path.
    ASSERT_EQ(loader.requested.size(), 2u);
    EXPECT_EQ(loader.requested.back(), project.directory + "/painters/Picture3x2.bmp");
    EXPECT_TRUE(messages.kinds().empty());
}

} // namespace
} // namespace quillane::painter_test
