/*
 * Checks the text and the argument vectors that a ToolChain composes for a build; the tools
 * themselves are not run. A Settings value and a ProjectNames go into the ToolChain, and each
 * build step comes back as a ToolCommand with a displayed line, a program and a list of arguments.
 * BuildLines strings the steps together in build order for the table of settings, while Words
 * shows the arguments as separate words. The last tests expand file patterns against a temporary
 * directory, which is the one place here where files matter.
 */
#include "core/pipeline/ToolChain.h"

#include "BuildTestSupport.h"
#include "core/pipeline/Builder.h"
#include "core/project/Sections.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

using test::TempDirectory;
namespace fs = std::filesystem;

// The first name gives Hello.rcp, Hello.def and Hello.prc, and the third is the HELO word of
// build-prc. The first two are equal here, so these cases cannot tell which of them a step uses;
// MultiArgumentVectors sets them apart.
const ProjectNames Hello{"Hello", "Hello", "HELO"};

// Every command line of a whole build, in build order, for units main.c and util.c.
std::vector<std::string> BuildLines(const Settings& settings,
                                    const std::vector<std::string>& units = {"main.c", "util.c"}) {
    ToolChain tools(settings, Hello);
    std::vector<std::string> lines = {tools.compileResources().display};
    // Collects the units in the order they are compiled, so the link line lists main.o before
    // util.o.
    ObjectList objects;
    for (const std::string& text : units) {
        UnitName unit = SplitUnitName(text);
        objects.add(unit);
        lines.push_back(tools.compileUnit(unit).display);
    }
    // The tool chain decides this, not the prcMulti setting alone: with prcTools050 also set, the
    // single steps are expected. For two units the single path gives six lines and the multi path
    // seven.
    if (tools.multiBuild()) {
        lines.push_back(tools.generateSections().display);
        lines.push_back(tools.compileSections().display);
        lines.push_back(tools.linkMulti(objects).display);
        lines.push_back(tools.buildPrcMulti().display);
    } else {
        lines.push_back(tools.linkSingle(objects).display);
        lines.push_back(tools.extractResources().display);
        lines.push_back(tools.buildPrcSingle().display);
    }
    return lines;
}

// One row of the table: a change to fresh settings and the full list of lines it must lead to.
struct CommandLineCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything. It edits
    // default settings in place, which lets a row state just what differs from them.
    void (*configure)(Settings&);
    std::vector<std::string> expected;
};

class CommandLines : public testing::TestWithParam<CommandLineCase> {};

// Comparing whole vectors checks the number of lines, their order and every space. The double
// spaces in the expected text are significant: they mark the place of an option string that is
// empty, such as the gap before -o on the link line.
TEST_P(CommandLines, AreComposedByteForByte) {
    Settings settings;
    GetParam().configure(settings);
    EXPECT_EQ(BuildLines(settings), GetParam().expected);
}

// FreshSettings is the baseline to read the other rows against. SingleRoFile differs from it in
// two places: pilrc gains -ro, and build-prc ends with Hello.ro instead of the *.bin pattern.
INSTANTIATE_TEST_SUITE_P(
    ToolChain, CommandLines,
    testing::Values(
        CommandLineCase{"FreshSettings",
                        [](Settings&) {},
                        {"pilrc -q \"Hello.rcp\"",
                         "m68k-palmos-coff-gcc -O1 -c \"main.c\" -o \"main.o\"",
                         "m68k-palmos-coff-gcc -O1 -c \"util.c\" -o \"util.o\"",
                         "m68k-palmos-coff-gcc -O1 \"main.o\" \"util.o\"  -o \"Hello\"",
                         "m68k-palmos-coff-obj-res  \"Hello\"",
                         "build-prc  \"Hello.prc\" \"Hello\" HELO *.grc *.bin"}},
        CommandLineCase{"SingleRoFile",
                        [](Settings& s) { s.compiler.ro = true; },
                        {"pilrc -ro -q \"Hello.rcp\"",
                         "m68k-palmos-coff-gcc -O1 -c \"main.c\" -o \"main.o\"",
                         "m68k-palmos-coff-gcc -O1 -c \"util.c\" -o \"util.o\"",
                         "m68k-palmos-coff-gcc -O1 \"main.o\" \"util.o\"  -o \"Hello\"",
                         "m68k-palmos-coff-obj-res  \"Hello\"",
                         "build-prc  \"Hello.prc\" \"Hello\" HELO *.grc Hello.ro"}},
        CommandLineCase{"PrcTools22Multi",
                        [](Settings& s) {
                            // Drops "coff" from the gcc name and gives multigen the m68k-palmos-
                            // prefix.
                            s.compiler.prcTools22 = true;
                            // Replaces the obj-res step with generating and compiling
                            // Hello-sections. The link then takes the extra object and the .ld
                            // file, and build-prc starts from Hello.def and no longer asks for
                            // *.grc.
                            s.compiler.prcMulti = true;
                        },
                        {"pilrc -q \"Hello.rcp\"",
                         "m68k-palmos-gcc -O1 -c \"main.c\" -o \"main.o\"",
                         "m68k-palmos-gcc -O1 -c \"util.c\" -o \"util.o\"",
                         "m68k-palmos-multigen \"Hello.def\"",
                         "m68k-palmos-gcc -O1 -c \"Hello-sections.s\" -o \"Hello-sections.o\"",
                         "m68k-palmos-gcc -O1 \"main.o\" \"util.o\" \"Hello-sections.o\" "
                         "\"Hello-sections.ld\"  -o \"Hello\"",
                         "build-prc \"Hello.def\"  -o \"Hello.prc\" \"Hello\" -c HELO *.bin"}},
        CommandLineCase{
            "PrcTools20MultiWithOptions",
            [](Settings& s) {
                // Same gcc name as with prcTools22, but multigen is called without a prefix.
                s.compiler.prcTools20 = true;
                s.compiler.prcMulti = true;
                // Lands after the objects and the .ld file and before -o, filling the gap seen in
                // the other rows. The place matters for a library, since a linker normally
                // searches it for symbols that the objects before it still need.
                s.compiler.gcc2e = "-lPalmOSGlue";
                // Goes to build-prc, not to gcc: the expected line has -v between Hello.def and
                // -o.
                s.compiler.gcc4 = "-v";
            },
            {"pilrc -q \"Hello.rcp\"", "m68k-palmos-gcc -O1 -c \"main.c\" -o \"main.o\"",
             "m68k-palmos-gcc -O1 -c \"util.c\" -o \"util.o\"", "multigen \"Hello.def\"",
             "m68k-palmos-gcc -O1 -c \"Hello-sections.s\" -o \"Hello-sections.o\"",
             "m68k-palmos-gcc -O1 \"main.o\" \"util.o\" \"Hello-sections.o\" "
             "\"Hello-sections.ld\" -lPalmOSGlue -o \"Hello\"",
             "build-prc \"Hello.def\" -v -o \"Hello.prc\" \"Hello\" -c HELO *.bin"}},
        CommandLineCase{"MultiIgnoredWith050Names",
                        [](Settings& s) {
                            // These names have no multi build, so prcMulti has no effect and the
                            // expected lines equal those of FreshSettings.
                            s.compiler.prcTools050 = true;
                            s.compiler.prcMulti = true;
                        },
                        {"pilrc -q \"Hello.rcp\"",
                         "m68k-palmos-coff-gcc -O1 -c \"main.c\" -o \"main.o\"",
                         "m68k-palmos-coff-gcc -O1 -c \"util.c\" -o \"util.o\"",
                         "m68k-palmos-coff-gcc -O1 \"main.o\" \"util.o\"  -o \"Hello\"",
                         "m68k-palmos-coff-obj-res  \"Hello\"",
                         "build-prc  \"Hello.prc\" \"Hello\" HELO *.grc *.bin"}},
        CommandLineCase{"GccDirectoryOnly",
                        [](Settings& s) {
                            // Switches the directories on. The pilrc directory stays empty, so
                            // pilrc keeps its bare name, while gcc, obj-res and build-prc all take
                            // the gcc directory.
                            s.path.use = true;
                            // Given without a final slash; one is put in before the program name.
                            // PilrcDirectoryAppliesOnlyToPilrc covers a directory that already
                            // ends in a slash, which must not be doubled.
                            s.path.gcc = "/opt/palmdev/bin";
                        },
                        {"pilrc -q \"Hello.rcp\"",
                         "/opt/palmdev/bin/m68k-palmos-coff-gcc -O1 -c \"main.c\" -o \"main.o\"",
                         "/opt/palmdev/bin/m68k-palmos-coff-gcc -O1 -c \"util.c\" -o \"util.o\"",
                         "/opt/palmdev/bin/m68k-palmos-coff-gcc -O1 \"main.o\" \"util.o\"  -o "
                         "\"Hello\"",
                         "/opt/palmdev/bin/m68k-palmos-coff-obj-res  \"Hello\"",
                         "/opt/palmdev/bin/build-prc  \"Hello.prc\" \"Hello\" HELO *.grc *.bin"}},
        CommandLineCase{"PathsSetButNotUsed",
                        [](Settings& s) {
                            // Without path.use both directories are ignored, and the lines equal
                            // those of FreshSettings.
                            s.path.pilrc = "/opt/pilrc/";
                            s.path.gcc = "/opt/palmdev/bin";
                        },
                        {"pilrc -q \"Hello.rcp\"",
                         "m68k-palmos-coff-gcc -O1 -c \"main.c\" -o \"main.o\"",
                         "m68k-palmos-coff-gcc -O1 -c \"util.c\" -o \"util.o\"",
                         "m68k-palmos-coff-gcc -O1 \"main.o\" \"util.o\"  -o \"Hello\"",
                         "m68k-palmos-coff-obj-res  \"Hello\"",
                         "build-prc  \"Hello.prc\" \"Hello\" HELO *.grc *.bin"}}),
    test::CaseName);

// The braces pass an empty list rather than the default units. No compile line follows pilrc then,
// so index 1 is the link line, which is still composed without any object.
TEST(ToolChain, ProjectWithoutUnitsLinksAnEmptyObjectList) {
    Settings settings;
    EXPECT_EQ(BuildLines(settings, {})[1], "m68k-palmos-coff-gcc -O1  -o \"Hello\"");
}

// The extension starts at the first dot of the last path component, and the slash limits the
// search. So "a.b.c" gives "a" and ".b.c", while "v1.2/draw.c" keeps the dot of its folder in the
// base. Without a dot the extension is empty.
TEST(ToolChain, UnitNamesSplitAtTheFirstDot) {
    struct Case {
        const char* text;
        const char* base;
        const char* extension;
    };
    for (const Case& c : std::vector<Case>{
             {"main.c", "main", ".c"},
             {"a.b.c", "a", ".b.c"},
             {"Makefile", "Makefile", ""},
             // A unit in a folder of the project: the folder's own dots are no extension.
             {"v1.2/draw.c", "v1.2/draw", ".c"},
             {"lib.d/Makefile", "lib.d/Makefile", ""}}) {
        UnitName unit = SplitUnitName(c.text);
        EXPECT_EQ(unit.base, c.base) << c.text;
        EXPECT_EQ(unit.extension, c.extension) << c.text;
    }
    // The same split seen in a command: the source keeps its full name, but the object is named
    // from the base alone, a.o rather than a.b.o.
    Settings settings;
    EXPECT_EQ(ToolChain(settings, Hello).compileUnit(SplitUnitName("a.b.c")).display,
              "m68k-palmos-coff-gcc -O1 -c \"a.b.c\" -o \"a.o\"");
}

TEST(ToolChain, PilrcDirectoryAppliesOnlyToPilrc) {
    Settings settings;
    settings.path.use = true;
    settings.path.pilrc = "/opt/pilrc/";
    ToolCommand pilrc = ToolChain(settings, Hello).compileResources();
    EXPECT_EQ(pilrc.display, "/opt/pilrc/pilrc -q \"Hello.rcp\"");
    // The directory has to reach the program that is started as well as the displayed line.
    EXPECT_EQ(pilrc.program, "/opt/pilrc/pilrc");
    // With path.use on but no gcc directory set, make keeps its bare name.
    EXPECT_EQ(ToolChain(settings, Hello).make("Makefile").display, "make -f \"Makefile\"");
}

// Flattens a command into its program followed by its arguments. Patterns get a "pattern:" prefix,
// so that a test can tell a *.bin still to be expanded from an argument that is literally that
// text.
std::vector<std::string> Words(const ToolCommand& command) {
    std::vector<std::string> words = {command.program};
    for (const CommandArgument& argument : command.arguments)
        words.push_back(argument.pattern ? "pattern:" + argument.text : argument.text);
    return words;
}

// The displayed line relies on quotes to hold a name together, but the argument vector must do so
// without them. Each name here contains a space, including the third one, "HE O".
TEST(ToolChain, ArgumentVectorsKeepEveryNameOneWord) {
    Settings settings;
    // An option string can hold several options and its own quotes. It is split at the space
    // outside the quotes and the quotes are removed, giving the two words -O1 and -I/my
    // sdk/include.
    settings.compiler.gcc1 = "-O1 -I\"/my sdk/include\"";
    ProjectNames names{"My App", "My App", "HE O"};
    ToolChain tools(settings, names);
    ObjectList objects;
    objects.add(SplitUnitName("main file.c"));

    EXPECT_EQ(Words(tools.compileResources()),
              (std::vector<std::string>{"pilrc", "-q", "My App.rcp"}));
    EXPECT_EQ(Words(tools.compileUnit(SplitUnitName("main file.c"))),
              (std::vector<std::string>{"m68k-palmos-coff-gcc", "-O1", "-I/my sdk/include", "-c",
                                        "main file.c", "-o", "main file.o"}));
    // The include option from gcc1 is absent here, so gcc1 affects compiling but not linking. The
    // empty option string that shows as a double space in the displayed line adds no empty word to
    // the vector.
    EXPECT_EQ(
        Words(tools.linkSingle(objects)),
        (std::vector<std::string>{"m68k-palmos-coff-gcc", "-O1", "main file.o", "-o", "My App"}));
    EXPECT_EQ(Words(tools.extractResources()),
              (std::vector<std::string>{"m68k-palmos-coff-obj-res", "My App"}));
    // The two patterns stay unexpanded at this point; ExpandArguments resolves them later against
    // a directory.
    EXPECT_EQ(Words(tools.buildPrcSingle()),
              (std::vector<std::string>{"build-prc", "My App.prc", "My App", "HE O",
                                        "pattern:*.grc", "pattern:*.bin"}));
    // The displayed line keeps the quotes as they were typed in gcc1.
    EXPECT_EQ(tools.compileUnit(SplitUnitName("main file.c")).display,
              "m68k-palmos-coff-gcc -O1 -I\"/my sdk/include\" -c \"main file.c\" -o \"main "
              "file.o\"");
}

// A name starting with a dash would be parsed as an option by the tool. A "./" in front keeps it
// the same file but no longer an option, for inputs as well as for the name after -o.
TEST(ToolChain, FileNamesNeverReadAsOptions) {
    Settings settings;
    ToolChain tools(settings, {"-oHello", "-v", "HELO"});
    ObjectList objects;
    objects.add(SplitUnitName("-fplugin=x.c"));
    EXPECT_EQ(Words(tools.compileUnit(SplitUnitName("-fplugin=x.c"))),
              (std::vector<std::string>{"m68k-palmos-coff-gcc", "-O1", "-c", "./-fplugin=x.c", "-o",
                                        "./-fplugin=x.o"}));
    // In the single build the linked program takes the first name, so -v does not appear; the
    // multi build uses the second.
    EXPECT_EQ(Words(tools.linkSingle(objects)),
              (std::vector<std::string>{"m68k-palmos-coff-gcc", "-O1", "./-fplugin=x.o", "-o",
                                        "./-oHello"}));
    EXPECT_EQ(Words(tools.compileResources()),
              (std::vector<std::string>{"pilrc", "-q", "./-oHello.rcp"}));
    // The displayed line stays as composed.
    EXPECT_EQ(tools.compileUnit(SplitUnitName("-fplugin=x.c")).display,
              "m68k-palmos-coff-gcc -O1 -c \"-fplugin=x.c\" -o \"-fplugin=x.o\"");
}

TEST(ToolChain, MultiArgumentVectors) {
    Settings settings;
    settings.compiler.prcTools22 = true;
    settings.compiler.prcMulti = true;
    settings.compiler.ro = true;
    // Different first and second names show which one each step uses: the linked program is
    // HelloApp, while the .def, sections, .prc and .ro files are named after Hello.
    ToolChain tools(settings, {"Hello", "HelloApp", "HELO"});
    ObjectList objects;
    objects.add(SplitUnitName("main.c"));
    EXPECT_EQ(Words(tools.linkMulti(objects)),
              (std::vector<std::string>{"m68k-palmos-gcc", "-O1", "main.o", "Hello-sections.o",
                                        "Hello-sections.ld", "-o", "HelloApp"}));
    // With ro set, Hello.ro takes the place of the *.bin pattern, so no pattern is left in this
    // command.
    EXPECT_EQ(Words(tools.buildPrcMulti()),
              (std::vector<std::string>{"build-prc", "Hello.def", "-o", "Hello.prc", "HelloApp",
                                        "-c", "HELO", "Hello.ro"}));
    // Must agree with the name after -o in linkMulti, or a caller would look for a program under
    // another name.
    EXPECT_EQ(tools.linkedProgram(), "HelloApp");
    // Built from the first name, unlike the linked program.
    EXPECT_EQ(tools.symbolFileName(), "Hello.code.1.sym");
}

// Matches replace a pattern at its own position and come sorted: tAIB03e8.bin precedes
// tver0001.bin although it was written later. The result leaves out the program name.
TEST(ToolChain, PatternsExpandInTheWorkingDirectory) {
    TempDirectory directory;
    directory.write("tver0001.bin", "");
    directory.write("tAIB03e8.bin", "");
    directory.write("code0000.Hello.grc", "");
    ToolCommand command = ToolChain(Settings{}, Hello).buildPrcSingle();
    EXPECT_EQ(ExpandArguments(command, directory.path()),
              (std::vector<std::string>{"Hello.prc", "Hello", "HELO", "code0000.Hello.grc",
                                        "tAIB03e8.bin", "tver0001.bin"}));
    // The same command expands differently here, since files are looked up at expansion and not
    // when it is composed. A pattern without a match stays as literal text, as in a POSIX shell.
    TempDirectory empty;
    EXPECT_EQ(ExpandArguments(command, empty.path()),
              (std::vector<std::string>{"Hello.prc", "Hello", "HELO", "*.grc", "*.bin"}));
}

// A data resource's file is the project's, not a resource file of pilrc's: build-prc
// would take it as a resource whatever it holds.
TEST(ToolChain, PatternsNeverTakeAFileTheProjectNames) {
    TempDirectory directory;
    Project project;
    test::MakeProject(project, directory.path(), "Hello", {"main.c"}, {"prebuilt.grc"});
    project.tree.program().child(6).setText("HELO");
    // The second child added below names the file, table.bin, which also fits the *.bin pattern.
    ProjectNode& data = project.tree.section(SectionData).addChild("Data1100");
    for (const char* field : {"1100", "table.bin", "tabl"})
        data.addChild(field);
    for (const char* name : {"table.bin", "prebuilt.grc", "tver0001.bin"})
        directory.write(name, "");
    const Settings settings;
    ToolChain tools(settings, ProjectNamesOf(project));
    // All three files exist, but two are named by the project and are passed over. That leaves
    // *.grc without a match, so it stays literal, while *.bin yields just tver0001.bin.
    EXPECT_EQ(ExpandArguments(tools.buildPrcSingle(), directory.path()),
              (std::vector<std::string>{"Hello.prc", "Hello", "HELO", "*.grc", "tver0001.bin"}));
    // Now table.bin is the one .bin file left. Being the project's, it does not count as a match,
    // and *.bin stays literal too.
    fs::remove(directory.file("tver0001.bin"));
    EXPECT_EQ(ExpandArguments(tools.buildPrcSingle(), directory.path()),
              (std::vector<std::string>{"Hello.prc", "Hello", "HELO", "*.grc", "*.bin"}));
}

} // namespace
} // namespace quillane
