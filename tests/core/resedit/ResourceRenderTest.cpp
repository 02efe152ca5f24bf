/*
 * Renders one resource from each of four sections of a sample project by name alone, and compares
 * the picture pixel by pixel with a direct call to the matching render function. The project is
 * read from disk into a tree, the first child of each section supplies the name, and both paths
 * get the same display and zoom. A last request with an unknown name shows that failure comes back
 * in the result, as nothing drawn and one problem text.
 */
#include "core/resedit/ResourceRender.h"

#include "core/designer/PainterTestSupport.h"
#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "core/resedit/AlertRender.h"
#include "core/resedit/CategoryDialog.h"
#include "core/resedit/MenuRender.h"
#include "core/resedit/StringTips.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace quillane::painter_test {
namespace {

// The sample project, read from its file.
void ReadSampleProject(Project& project) {
    std::ifstream in(std::filesystem::path(QUILLANE_DATA_DIR).parent_path() / "examples" / "Hello" /
                         "Hello.ppp",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A true result from ReadProjectLines counts as a failed read.
    EXPECT_FALSE(ReadProjectLines(SplitProjectLines(text.str()), project.tree));
}

// Each kind is found by its name and drawn by its own designer's picture.
TEST(ResourceRenderTest, ANameIsDrawnByTheDesignerOfItsSection) {
    Project project;
    ReadSampleProject(project);
    using Render = std::function<Canvas(const ProjectNode&, const PaintDisplay&, int)>;
    const std::pair<int, Render> kinds[] = {{SectionMenus, RenderMenu},
                                            {SectionStrings, RenderString},
                                            {SectionAlerts, RenderAlert},
                                            {SectionCategories, RenderCategory}};
    for (const auto& [section, render] : kinds) {
        const ProjectNode& node = project.tree.section(section).child(0);
        FormRenderRequest request;
        request.formName = node.text();
        request.zoom = 2;
        request.display = TestDisplay(1);
        const FormRendering rendering = RenderResource(project, request);
        // The pixel comparison needs a drawn surface, so the test stops here without one.
        ASSERT_TRUE(rendering.drawn) << node.text();
        EXPECT_TRUE(rendering.problems.empty()) << node.text();
        EXPECT_TRUE(SamePixels(rendering.surface, render(node, request.display, 2))) << node.text();
    }
    FormRenderRequest missing;
    missing.formName = "Nothing";
    const FormRendering none = RenderResource(project, missing);
    EXPECT_FALSE(none.drawn);
    ASSERT_EQ(none.problems.size(), 1u);
    // The problem must quote the requested name, so the user can tell which one was not found.
    EXPECT_NE(none.problems[0].find("\"Nothing\""), std::string::npos);
}

} // namespace
} // namespace quillane::painter_test
