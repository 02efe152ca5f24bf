#pragma once

#include "core/project/ProjectTree.h"
#include "core/rcpgen/CheckedFields.h"
#include "core/rcpgen/GeneratorOptions.h"
#include "core/rcpgen/IdNameMap.h"
#include "core/rcpgen/TextLines.h"

#include <string_view>

namespace quillane {

// Controls are written relative to the form while the form does not stand at (0, 0).
struct FormOffset {
    long long left = 0;
    long long top = 0;
    bool active = false;
};

// The state of one run: what it reads and the two files it builds.
struct Generation {
    ProjectTree& tree;
    const GeneratorOptions& options;
    IdNameMap ids;
    TextLines script;
    TextLines header;
    FormOffset offset;

    Generation(ProjectTree& projectTree, const GeneratorOptions& generatorOptions)
        : tree(projectTree), options(generatorOptions),
          ids(IdNameMap::Build(projectTree, generatorOptions)) {}

    std::string_view resolve(std::string_view id) const { return ResolveIdName(ids, id); }
    // A block's section comment opens it in both files.
    void openBlock(std::string_view title);
    void blankLineInBoth() {
        script.endLine();
        header.endLine();
    }
};

// "#define " + name + " " + value.
void AddDefine(TextLines& header, std::string_view name, std::string_view value);
// The resource's name with its ID (child 0).
void DefineResource(Generation& run, const ProjectNode& resource, const Owner& owner);
// "//", the title's run of full stops, a blank and the title.
std::string SectionComment(std::string_view title);

void WriteProgramBlock(Generation& run);
void WriteFontsBlock(Generation& run);
void WriteStringsBlock(Generation& run);
void WriteAlertsBlock(Generation& run);
void WriteMenusBlock(Generation& run);
void WriteBitmapsBlock(Generation& run);
void WriteFormsBlock(Generation& run);
void WriteCategoriesBlock(Generation& run);
void WriteStringTableBlock(Generation& run);
void WriteHexBlock(Generation& run);
void WriteDataBlock(Generation& run);
void WriteIntegerBlock(Generation& run);

} // namespace quillane
