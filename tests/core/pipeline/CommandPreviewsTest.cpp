/*
 * Checks the text of the tool commands that PreviewCommands derives from the settings and a
 * project's names and units, grouped by build step. A parameterised table runs one settings
 * variation at a time against the fixed placeholder project. The remaining tests go through
 * PreviewProjectOf, which takes names and units from an open project and falls back to the
 * placeholders for a closed one. Lines are compared literally, so spacing and quoting are part of
 * what is checked.
 */
#include "core/pipeline/CommandPreviews.h"

#include "BuildTestSupport.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using Lines = std::vector<std::string>;

struct PreviewCase {
    const char* name;
    // Changes fresh settings in place, so a case states only what differs from the defaults. As a
    // plain function pointer it accepts only lambdas that capture nothing.
    void (*configure)(Settings&);
    CommandPreviews expected;
};

class PlaceholderPreviews : public testing::TestWithParam<PreviewCase> {};

// Compares step by step rather than as one object, so that a failure shows which step differs.
TEST_P(PlaceholderPreviews, ShowTheLinesTheBuildRuns) {
    Settings settings;
    GetParam().configure(settings);
    const CommandPreviews previews = PreviewCommands(settings, PlaceholderProject());
    const CommandPreviews& expected = GetParam().expected;
    EXPECT_EQ(previews.pilrc, expected.pilrc);
    EXPECT_EQ(previews.compile, expected.compile);
    EXPECT_EQ(previews.link, expected.link);
    EXPECT_EQ(previews.objRes, expected.objRes);
    EXPECT_EQ(previews.buildPrc, expected.buildPrc);
}

// A blank option still keeps the spaces around it, hence the double space before -o or after
// obj-res. Compile shows the first unit only, while link names the objects of both. Setting ro
// puts -ro ahead of the pilrc options and swaps *.bin for FileName.ro but keeps *.grc; prcTools20
// drops -coff from the tool names; prcMulti alone changes nothing.
INSTANTIATE_TEST_SUITE_P(
    CommandPreviews, PlaceholderPreviews,
    testing::Values(
        PreviewCase{"FreshSettings",
                    [](Settings&) {},
                    {{"pilrc -q \"FileName.rcp\""},
                     {"m68k-palmos-coff-gcc -O1 -c \"File1.c\" -o \"File1.o\""},
                     {"m68k-palmos-coff-gcc -O1 \"File1.o\" \"File2.o\"  -o \"FileName\""},
                     {"m68k-palmos-coff-obj-res  \"FileName\""},
                     {"build-prc  \"FileName.prc\" \"AppName\" AppId *.grc *.bin"}}},
        PreviewCase{
            "EditedOptions",
            [](Settings& s) {
                // Each option has its own place: gcc1 goes to the compile line, gcc2 before the
                // objects of the link line, gcc2e after them, gcc3 to obj-res and gcc4 to
                // build-prc. The value of gcc2e fills the gap that shows as a double space in the
                // fresh settings.
                s.compiler.pilrc = "-q -allowEditID";
                s.compiler.gcc1 = "-O2 -g";
                s.compiler.gcc2 = "-g";
                s.compiler.gcc2e = "-lPalmOSGlue";
                s.compiler.gcc3 = "-l";
                s.compiler.gcc4 = "-v";
            },
            {{"pilrc -q -allowEditID \"FileName.rcp\""},
             {"m68k-palmos-coff-gcc -O2 -g -c \"File1.c\" -o \"File1.o\""},
             {"m68k-palmos-coff-gcc -g \"File1.o\" \"File2.o\" -lPalmOSGlue -o \"FileName\""},
             {"m68k-palmos-coff-obj-res -l \"FileName\""},
             {"build-prc -v \"FileName.prc\" \"AppName\" AppId *.grc *.bin"}}},
        PreviewCase{"SingleRoFileKeptFromTheFile",
                    [](Settings& s) { s.compiler.ro = true; },
                    {{"pilrc -ro -q \"FileName.rcp\""},
                     {"m68k-palmos-coff-gcc -O1 -c \"File1.c\" -o \"File1.o\""},
                     {"m68k-palmos-coff-gcc -O1 \"File1.o\" \"File2.o\"  -o \"FileName\""},
                     {"m68k-palmos-coff-obj-res  \"FileName\""},
                     {"build-prc  \"FileName.prc\" \"AppName\" AppId *.grc FileName.ro"}}},
        PreviewCase{"PrcTools20",
                    [](Settings& s) { s.compiler.prcTools20 = true; },
                    {{"pilrc -q \"FileName.rcp\""},
                     {"m68k-palmos-gcc -O1 -c \"File1.c\" -o \"File1.o\""},
                     {"m68k-palmos-gcc -O1 \"File1.o\" \"File2.o\"  -o \"FileName\""},
                     {"m68k-palmos-obj-res  \"FileName\""},
                     {"build-prc  \"FileName.prc\" \"AppName\" AppId *.grc *.bin"}}},
        PreviewCase{"MultipleCodeResourcesNeedTwoX",
                    [](Settings& s) { s.compiler.prcMulti = true; },
                    {{"pilrc -q \"FileName.rcp\""},
                     {"m68k-palmos-coff-gcc -O1 -c \"File1.c\" -o \"File1.o\""},
                     {"m68k-palmos-coff-gcc -O1 \"File1.o\" \"File2.o\"  -o \"FileName\""},
                     {"m68k-palmos-coff-obj-res  \"FileName\""},
                     {"build-prc  \"FileName.prc\" \"AppName\" AppId *.grc *.bin"}}},
        PreviewCase{
            "PrcTools22MultipleCodeResources",
            [](Settings& s) {
                // Together these two flags change every step but pilrc. Compile grows to three
                // lines, because multigen runs on FileName.def and FileName-sections.s is then
                // compiled. Link takes the extra object and the .ld file and writes AppName
                // instead of FileName. The obj-res step is empty, and build-prc reads the .def
                // file and no longer lists *.grc.
                s.compiler.prcTools22 = true;
                s.compiler.prcMulti = true;
            },
            {{"pilrc -q \"FileName.rcp\""},
             {"m68k-palmos-gcc -O1 -c \"File1.c\" -o \"File1.o\"",
              "m68k-palmos-multigen \"FileName.def\"",
              "m68k-palmos-gcc -O1 -c \"FileName-sections.s\" -o \"FileName-sections.o\""},
             {"m68k-palmos-gcc -O1 \"File1.o\" \"File2.o\" \"FileName-sections.o\" "
              "\"FileName-sections.ld\"  -o \"AppName\""},
             {},
             {"build-prc \"FileName.def\"  -o \"FileName.prc\" \"AppName\" -c AppId *.bin"}}},
        PreviewCase{"ToolPathsInUse",
                    [](Settings& s) {
                        // One path is given without a closing slash and one with it, and both must
                        // come out with exactly one before the tool name. The gcc path also serves
                        // obj-res and build-prc; the pilrc path serves pilrc alone.
                        s.path.use = true;
                        s.path.pilrc = "/opt/pilrc/bin";
                        s.path.gcc = "/opt/palmdev/bin/";
                    },
                    {{"/opt/pilrc/bin/pilrc -q \"FileName.rcp\""},
                     {"/opt/palmdev/bin/m68k-palmos-coff-gcc -O1 -c \"File1.c\" -o \"File1.o\""},
                     {"/opt/palmdev/bin/m68k-palmos-coff-gcc -O1 \"File1.o\" \"File2.o\"  -o "
                      "\"FileName\""},
                     {"/opt/palmdev/bin/m68k-palmos-coff-obj-res  \"FileName\""},
                     {"/opt/palmdev/bin/build-prc  \"FileName.prc\" \"AppName\" AppId *.grc "
                      "*.bin"}}},
        PreviewCase{"ToolPathsGivenButNotInUse",
                    [](Settings& s) {
                        // Leaves path.use at its default, so the paths are stored but the commands
                        // stay bare.
                        s.path.pilrc = "/opt/pilrc/bin";
                        s.path.gcc = "/opt/palmdev/bin";
                    },
                    {{"pilrc -q \"FileName.rcp\""},
                     {"m68k-palmos-coff-gcc -O1 -c \"File1.c\" -o \"File1.o\""},
                     {"m68k-palmos-coff-gcc -O1 \"File1.o\" \"File2.o\"  -o \"FileName\""},
                     {"m68k-palmos-coff-obj-res  \"FileName\""},
                     {"build-prc  \"FileName.prc\" \"AppName\" AppId *.grc *.bin"}}}),
    test::NameEach(&PreviewCase::name));

TEST(CommandPreviews, OpenProjectShowsItsOwnNamesAndUnits) {
    test::TempDirectory directory;
    Project project;
    test::MakeProject(project, directory.path(), "Hello", {"main.c", "a.b.c"});
    // Child 2 is the quoted name on the build-prc line and child 6 the unquoted creator after it.
    // The .rcp, .prc and linked file names still come from the project name, Hello.
    project.tree.program().child(2).setText("Hello World");
    project.tree.program().child(6).setText("HELO");
    const CommandPreviews previews = PreviewCommands(Settings{}, PreviewProjectOf(project));
    EXPECT_EQ(previews.pilrc, Lines{"pilrc -q \"Hello.rcp\""});
    EXPECT_EQ(previews.compile, Lines{"m68k-palmos-coff-gcc -O1 -c \"main.c\" -o \"main.o\""});
    // The object name is cut at the first dot, not the last: a.b.c gives a.o.
    EXPECT_EQ(previews.link, Lines{"m68k-palmos-coff-gcc -O1 \"main.o\" \"a.o\"  -o \"Hello\""});
    EXPECT_EQ(previews.buildPrc,
              Lines{"build-prc  \"Hello.prc\" \"Hello World\" HELO *.grc *.bin"});
}

TEST(CommandPreviews, ProjectWithoutUnitsCompilesNothingAndLinksNoObjects) {
    test::TempDirectory directory;
    Project project;
    test::MakeProject(project, directory.path(), "Hello", {});
    const CommandPreviews previews = PreviewCommands(Settings{}, PreviewProjectOf(project));
    EXPECT_EQ(previews.compile, Lines{});
    // The two spaces are those around the blank gcc2e option; with no objects, nothing else stands
    // between -O1 and -o.
    EXPECT_EQ(previews.link, Lines{"m68k-palmos-coff-gcc -O1  -o \"Hello\""});
}

TEST(CommandPreviews, ClosedProjectShowsThePlaceholders) {
    test::TempDirectory directory;
    Project project;
    test::MakeProject(project, directory.path(), "Hello", {"main.c"});
    // The tree still holds main.c and the name Hello, so this flag alone must bring the
    // placeholders back.
    project.projectOpen = false;
    const PreviewProject preview = PreviewProjectOf(project);
    EXPECT_EQ(preview.names.base, "FileName");
    EXPECT_EQ(preview.names.application, "AppName");
    EXPECT_EQ(preview.names.creator, "AppId");
    EXPECT_EQ(preview.units, (Lines{"File1.c", "File2.c"}));
}

} // namespace
} // namespace quillane
