#pragma once

#include "core/project/ProjectTree.h"
#include "core/rcpgen/CheckedFields.h"
#include "core/rcpgen/GeneratorOptions.h"
#include "core/rcpgen/IdNameMap.h"
#include "core/rcpgen/ScriptLineMap.h"
#include "core/rcpgen/TextLines.h"

#include <string_view>

namespace quillane {

// Controls are written relative to the form while the form does not stand at (0, 0).
struct FormOffset {
    long long left = 0;
    long long top = 0;
    bool active = false;
};

class WrittenBy;

// The state of one run: what it reads and the two files it builds.
struct Generation {
    ProjectTree& tree;
    const GeneratorOptions& options;
    IdNameMap ids;
    TextLines script;
    TextLines header;
    ScriptLineMap scriptMap;
    // The innermost object now writing, or null.
    const WrittenBy* writer = nullptr;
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

// The script lines written while it lives belong to an object of the project; afterwards
// they belong to the object of the enclosing WrittenBy again, or to none.
class WrittenBy {
public:
    // The resource at `position` of `section`.
    WrittenBy(Generation& run, int section, std::size_t position, const ProjectNode& resource);
    // A node at `position` below the enclosing object: a form's record, a menu's pull-down
    // or a pull-down's item.
    WrittenBy(const WrittenBy& enclosing, std::size_t position, std::string_view name);
    ~WrittenBy();
    WrittenBy(const WrittenBy&) = delete;
    WrittenBy& operator=(const WrittenBy&) = delete;

private:
    WrittenBy(Generation& run, std::size_t number);

    Generation& run_;
    std::size_t number_;
    const WrittenBy* enclosing_;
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
