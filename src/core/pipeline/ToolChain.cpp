/*
 * Composes the command for each build step from the settings and the project's names; it runs
 * nothing itself. Each command is made twice over, as a display line with quotation marks for the
 * user and as separate words for the process, and the two must be changed together. Steps are tied
 * by file names: what one writes with -o, a later one names as input. Nearly all the work ends in
 * ApplyToolPath, which puts the configured directory in front of the tool.
 */
#include "core/pipeline/ToolChain.h"

#include "core/pipeline/CommandWords.h"
#include "core/shell/Format.h"

namespace quillane {

// The order of the tests is the precedence: with both flags set, prcTools20 wins. With neither,
// the coff names are used and multigen stays empty, which is why UsesMultiBuild refuses that case.
ToolNames ToolNamesFor(const CompilerSettings& compiler) {
    if (compiler.prcTools20)
        return {"m68k-palmos-gcc", "m68k-palmos-obj-res", "build-prc", "multigen"};
    if (compiler.prcTools22)
        return {"m68k-palmos-gcc", "m68k-palmos-obj-res", "build-prc", "m68k-palmos-multigen"};
    return {"m68k-palmos-coff-gcc", "m68k-palmos-coff-obj-res", "build-prc", ""};
}

bool UsesMultiBuild(const CompilerSettings& compiler) {
    return compiler.prcMulti && (compiler.prcTools20 || compiler.prcTools22);
}

// The extension starts at the first dot after the last slash, so "src/my.tab.c" gives "src/my" and
// ".tab.c". Dots in directory names do not count: "../main" has no extension and stays whole.
UnitName SplitUnitName(std::string_view text) {
    const std::size_t slash = text.find_last_of("/\\");
    std::size_t dot = text.find('.', slash == std::string_view::npos ? 0 : slash + 1);
    if (dot == std::string_view::npos)
        return {std::string(text), ""};
    return {std::string(text.substr(0, dot)), std::string(text.substr(dot))};
}

namespace {
// The directory must not be empty, since back() needs a character; ApplyToolPath returns before
// this for an empty one.
std::string joinDirectory(const std::string& directory, const std::string& name) {
    if (directory.back() == '/')
        return directory + name;
    return directory + "/" + name;
}
} // namespace

ToolCommand ApplyToolPath(ToolCommand command, ToolClass toolClass, const PathSettings& paths) {
    const std::string& directory = toolClass == ToolClass::Pilrc ? paths.pilrc : paths.gcc;
    // Set before the early return, because the hint matters just when no directory is in use, and
    // while program is still the bare tool name.
    command.settingHint = Format("Or give the directory of %s as \"%s\" on the Path page of "
                                 "Environment Options (Tools menu) and check the box that uses "
                                 "these paths.",
                                 command.program.c_str(),
                                 toolClass == ToolClass::Pilrc ? "PilRC Path:" : "GCC Path:");
    if (!paths.use || directory.empty())
        return command;
    // Works because the display line begins with the tool name: "/opt/bin" turns "make -f ..."
    // into "/opt/bin/make -f ...".
    command.display = joinDirectory(directory, command.display);
    command.program = joinDirectory(directory, command.program);
    return command;
}

// The list and its display text grow together. Each name in the text is followed by a blank, also
// the last, and both link commands build on that.
void ObjectList::add(const UnitName& unit) {
    files_.push_back(unit.object());
    text_ += "\"" + unit.object() + "\" ";
}

// tools_ and multi_ are computed from compiler_, so compiler_ has to be declared before them in
// the class.
ToolChain::ToolChain(const Settings& settings, ProjectNames names)
    : compiler_(settings.compiler), paths_(settings.path), names_(std::move(names)),
      tools_(ToolNamesFor(compiler_)), multi_(UsesMultiBuild(compiler_)) {}

ToolCommand ToolChain::newCommand(std::string display, const std::string& program) const {
    ToolCommand command;
    command.display = std::move(display);
    command.program = program;
    command.keptFromPatterns = names_.files;
    return command;
}

ToolCommand ToolChain::compileResources() const {
    const std::string& pilrc = compiler_.pilrc;
    // Both the display line and the words are taken from this one text, so they cannot differ. The
    // same ro flag decides in resourceList which result the packing step looks for.
    std::string options = compiler_.ro ? Format("-ro %s", pilrc.c_str()) : pilrc;
    ToolCommand command =
        newCommand(Format("pilrc %s \"%s\"", options.c_str(), scriptName().c_str()), "pilrc");
    command.addWords(SplitCommandWords(options));
    command.addFile(scriptName());
    return ApplyToolPath(std::move(command), ToolClass::Pilrc, paths_);
}

// For base "main" and extension ".c" the line ends in -c "main.c" -o "main.o". The object name
// drops the whole extension, so units that differ only there share one object file.
ToolCommand ToolChain::compileUnit(const UnitName& unit) const {
    ToolCommand command = newCommand(Format("%s %s -c \"%s%s\" -o \"%s.o\"", tools_.gcc.c_str(),
                                            compiler_.gcc1.c_str(), unit.base.c_str(),
                                            unit.extension.c_str(), unit.base.c_str()),
                                     tools_.gcc);
    command.addWords(SplitCommandWords(compiler_.gcc1));
    command.add("-c");
    command.addFile(unit.source());
    command.add("-o");
    command.addFile(unit.object());
    return ApplyToolPath(std::move(command), ToolClass::Gcc, paths_);
}

// Needs a tool set with a multigen; for the coff tools the program name would be empty.
ToolCommand ToolChain::generateSections() const {
    std::string definition = names_.base + ".def";
    ToolCommand command = newCommand(
        Format("%s \"%s\"", tools_.multigen.c_str(), definition.c_str()), tools_.multigen);
    command.addFile(definition);
    return ApplyToolPath(std::move(command), ToolClass::Gcc, paths_);
}

// For the base "app" this compiles app-sections.s to app-sections.o, the name that linkMulti puts
// on its command line.
ToolCommand ToolChain::compileSections() const {
    std::string sections = Format("%s-sections", names_.base.c_str());
    ToolCommand command =
        newCommand(Format("%s %s -c \"%s.s\" -o \"%s.o\"", tools_.gcc.c_str(),
                          compiler_.gcc1.c_str(), sections.c_str(), sections.c_str()),
                   tools_.gcc);
    command.addWords(SplitCommandWords(compiler_.gcc1));
    command.add("-c");
    command.addFile(sections + ".s");
    command.add("-o");
    command.addFile(sections + ".o");
    return ApplyToolPath(std::move(command), ToolClass::Gcc, paths_);
}

ToolCommand ToolChain::linkSingle(const ObjectList& objects) const {
    // No blank before GCC2e: the object list already ends with one.
    ToolCommand command =
        newCommand(Format("%s %s %s%s -o \"%s\"", tools_.gcc.c_str(), compiler_.gcc2.c_str(),
                          objects.text().c_str(), compiler_.gcc2e.c_str(), names_.base.c_str()),
                   tools_.gcc);
    command.addWords(SplitCommandWords(compiler_.gcc2));
    command.addFiles(objects.files());
    // The trailing options stay behind the objects, because a linker takes from a static library
    // only what the files before it have asked for.
    command.addWords(SplitCommandWords(compiler_.gcc2e));
    command.add("-o");
    command.addFile(names_.base);
    return ApplyToolPath(std::move(command), ToolClass::Gcc, paths_);
}

// Links like linkSingle, with the sections object and linker script added after the units. The
// output is named after the application, not the base, and buildPrcMulti reads it under that name.
ToolCommand ToolChain::linkMulti(const ObjectList& objects) const {
    const char* base = names_.base.c_str();
    std::string withSections =
        Format("%s\"%s-sections.o\" \"%s-sections.ld\"", objects.text().c_str(), base, base);
    ToolCommand command = newCommand(Format("%s %s %s %s -o \"%s\"", tools_.gcc.c_str(),
                                            compiler_.gcc2.c_str(), withSections.c_str(),
                                            compiler_.gcc2e.c_str(), names_.application.c_str()),
                                     tools_.gcc);
    command.addWords(SplitCommandWords(compiler_.gcc2));
    command.addFiles(objects.files());
    command.addFile(names_.base + "-sections.o");
    command.addFile(names_.base + "-sections.ld");
    command.addWords(SplitCommandWords(compiler_.gcc2e));
    command.add("-o");
    command.addFile(names_.application);
    return ApplyToolPath(std::move(command), ToolClass::Gcc, paths_);
}

// Reads the program that linkSingle wrote under the base name, so it has to run after that link.
ToolCommand ToolChain::extractResources() const {
    ToolCommand command = newCommand(
        Format("%s %s \"%s\"", tools_.objres.c_str(), compiler_.gcc3.c_str(), names_.base.c_str()),
        tools_.objres);
    command.addWords(SplitCommandWords(compiler_.gcc3));
    command.addFile(names_.base);
    return ApplyToolPath(std::move(command), ToolClass::Gcc, paths_);
}

std::string ToolChain::resourceList() const {
    return compiler_.ro ? Format("%s.ro", names_.base.c_str()) : "*.bin";
}

void ToolChain::addResourceList(ToolCommand& command) const {
    // No shell stands between the runner and the tool, so "*.bin" must be marked as a pattern to
    // be expanded, while the .ro file is one known name.
    if (compiler_.ro)
        command.addFile(resourceList());
    else
        command.addPattern(resourceList());
}

ToolCommand ToolChain::buildPrcSingle() const {
    std::string resources = resourceList();
    ToolCommand command =
        newCommand(Format("%s %s \"%s.prc\" \"%s\" %s *.grc %s", tools_.buildprc.c_str(),
                          compiler_.gcc4.c_str(), names_.base.c_str(), names_.application.c_str(),
                          names_.creator.c_str(), resources.c_str()),
                   tools_.buildprc);
    command.addWords(SplitCommandWords(compiler_.gcc4));
    command.addFile(names_.base + ".prc");
    // Here the application is a plain word, the name given to the database, whereas buildPrcMulti
    // passes it as a file.
    command.add(names_.application);
    command.add(names_.creator);
    command.addPattern("*.grc");
    addResourceList(command);
    return ApplyToolPath(std::move(command), ToolClass::Gcc, paths_);
}

// The linked program goes in directly as a file, so no "*.grc" is listed as in buildPrcSingle. The
// definition file comes first, and the creator follows -c instead of standing by its position.
ToolCommand ToolChain::buildPrcMulti() const {
    std::string resources = resourceList();
    std::string definition = Format("\"%s.def\"", names_.base.c_str());
    ToolCommand command =
        newCommand(Format("%s %s %s -o \"%s.prc\" \"%s\" -c %s %s", tools_.buildprc.c_str(),
                          definition.c_str(), compiler_.gcc4.c_str(), names_.base.c_str(),
                          names_.application.c_str(), names_.creator.c_str(), resources.c_str()),
                   tools_.buildprc);
    command.addFile(names_.base + ".def");
    command.addWords(SplitCommandWords(compiler_.gcc4));
    command.add("-o");
    command.addFile(names_.base + ".prc");
    command.addFile(names_.application);
    command.add("-c");
    command.add(names_.creator);
    addResourceList(command);
    return ApplyToolPath(std::move(command), ToolClass::Gcc, paths_);
}

ToolCommand ToolChain::make(const std::string& makefile) const {
    ToolCommand command = newCommand(Format("make -f \"%s\"", makefile.c_str()), "make");
    command.add("-f");
    command.addFile(makefile);
    // With the paths in use, make too is started from the GCC directory.
    return ApplyToolPath(std::move(command), ToolClass::Gcc, paths_);
}

} // namespace quillane
