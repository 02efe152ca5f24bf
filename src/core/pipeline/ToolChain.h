#pragma once

#include "core/pipeline/ToolCommand.h"
#include "core/shell/Settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// Program names of the chosen prc-tools version; `multigen` is empty for 0.5.0.
struct ToolNames {
    std::string gcc;
    std::string objres;
    std::string buildprc;
    std::string multigen;
};

ToolNames ToolNamesFor(const CompilerSettings& compiler);
// Multiple code resources need a 2.x tool chain; with the 0.5.0 names the flag is ignored.
bool UsesMultiBuild(const CompilerSettings& compiler);

// A unit's source file name split at its first dot: "a.b.c" gives "a" and ".b.c".
struct UnitName {
    std::string base;
    std::string extension;

    std::string source() const { return base + extension; }
    std::string object() const { return base + ".o"; }
};

UnitName SplitUnitName(std::string_view text);

enum class ToolClass { Pilrc = 1, Gcc = 2 };

// Puts the configured directory of the tool class in front of the command when the
// paths are switched on; the directory is not quoted in the displayed line.
ToolCommand ApplyToolPath(ToolCommand command, ToolClass toolClass, const PathSettings& paths);

// The object files of every unit, in unit order, for the link line.
class ObjectList {
public:
    void add(const UnitName& unit);
    // Each object in quotation marks followed by one blank.
    const std::string& text() const { return text_; }
    const std::vector<std::string>& files() const { return files_; }

private:
    std::string text_;
    std::vector<std::string> files_;
};

// The names of one project that the command lines are made of.
struct ProjectNames {
    std::string base;        // project file name without directory and extension
    std::string application; // Program child 2
    std::string creator;     // Program child 6
    ProjectFileSet files{};  // what the project's nodes name
};

// Composes every tool command of a build for the given settings and project.
class ToolChain {
public:
    ToolChain(const Settings& settings, ProjectNames names);

    bool multiBuild() const { return multi_; }
    std::string scriptName() const { return names_.base + ".rcp"; }
    std::string headerName() const { return names_.base + ".h"; }

    ToolCommand compileResources() const;
    ToolCommand compileUnit(const UnitName& unit) const;
    ToolCommand generateSections() const;
    ToolCommand compileSections() const;
    ToolCommand linkSingle(const ObjectList& objects) const;
    ToolCommand linkMulti(const ObjectList& objects) const;
    ToolCommand extractResources() const;
    ToolCommand buildPrcSingle() const;
    ToolCommand buildPrcMulti() const;
    // make on the project's makefile, named as its extern node is: a name in another letter
    // case than "Makefile" or "makefile" is one make would not find by itself.
    ToolCommand make(const std::string& makefile) const;

    // The linked program, which is copied for the debugger after the PRC is built.
    std::string linkedProgram() const { return multi_ ? names_.application : names_.base; }
    std::string symbolFileName() const { return names_.base + ".code.1.sym"; }

private:
    ToolCommand newCommand(std::string display, const std::string& program) const;
    // The resources build-prc adds to the code: one .ro file, or every .bin file.
    std::string resourceList() const;
    void addResourceList(ToolCommand& command) const;

    const CompilerSettings& compiler_;
    const PathSettings& paths_;
    ProjectNames names_;
    ToolNames tools_;
    bool multi_;
};

} // namespace quillane
