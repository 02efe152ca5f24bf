/*
 * Builds the table that turns an ID in the script into the name the header defines for it. Build
 * enters the program's fixed names, then the resources and form records, leaving out what the
 * chosen PilRC mode does not define. Lookups ignore case, and the first entry for an ID stays, so
 * the order of the steps matters. Keys and names are views into the tree.
 */
#include "core/rcpgen/IdNameMap.h"

#include "core/project/ControlRecord.h"
#include "core/project/ProjectTree.h"
#include "core/project/Sections.h"
#include "core/rcpgen/CheckedFields.h"
#include "core/rcpgen/ScriptRecord.h"
#include "core/shell/AsciiText.h"

namespace quillane {

namespace {
// Text that is no number equals no value, so the negated test in Build accepts it.
bool isNumber(std::string_view text, long long value) {
    auto parsed = ParseNumber(text);
    return parsed && *parsed == value;
}

// Child 0 of every resource of the section, under the resource's name.
void addResources(IdNameMap& map, const ProjectNode& section) {
    for (std::size_t i = 0; i < section.childCount(); ++i) {
        const ProjectNode& resource = section.child(i);
        if (resource.childCount() > 0)
            map.add(resource.child(0).text(), resource.text());
    }
}
} // namespace

// Shared with the search for duplicate IDs, so both agree on which records have a define. KindForm
// passes the last test, which is how a form's own ID gets in.
bool IsDefinedControlKind(int kind, const GeneratorOptions& options) {
    if (kind == KindFormBitmap || kind == KindGraffitiShift)
        return false;
    if (kind == KindScrollBar)
        return options.pilrc2x;
    return IsControlKind(kind);
}

// Folds case before mixing, because texts that CaselessEqual treats as equal must have equal
// hashes. The cast keeps characters above 127 from being sign-extended.
std::size_t IdNameMap::CaselessHash::operator()(std::string_view text) const {
    std::size_t hash = 1469598103934665603ull;
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 1099511628211ull;
    return hash;
}

bool IdNameMap::CaselessEqual::operator()(std::string_view a, std::string_view b) const {
    return EqualsIgnoringCase(a, b);
}

void IdNameMap::add(std::string_view id, std::string_view name) {
    names_.emplace(id, name);
}

// The pointer leads into the map and is valid as long as the entry exists.
const std::string_view* IdNameMap::find(std::string_view id) const {
    auto it = names_.find(id);
    return it == names_.end() ? nullptr : &it->second;
}

IdNameMap IdNameMap::Build(const ProjectTree& tree, const GeneratorOptions& options) {
    IdNameMap map;
    const ProjectNode& program = tree.program();
    auto programChild = [&](std::size_t k) {
        return k < program.childCount() ? std::string_view(program.child(k).text())
                                        : std::string_view();
    };
    map.add(programChild(1), "IconID");
    map.add(programChild(3), "VersionID");
    map.add(programChild(5), "ApplicationID");
    if (!isNumber(programChild(13), 0))
        map.add(programChild(13), "LauncherCategoryID");
    if (isNumber(programChild(11), 1))
        map.add(programChild(9), "TrapID");

    // Types are not kept apart: if a string and a form both have ID 1000, the string's name is
    // used for either. Both names are defined as 1000, so the value stays the same.
    for (int section : {SectionStrings, SectionAlerts, SectionMenus, SectionBitmaps})
        addResources(map, tree.section(section));

    const ProjectNode& forms = tree.section(SectionForms);
    for (std::size_t f = 0; f < forms.childCount(); ++f) {
        const ProjectNode& form = forms.child(f);
        for (std::size_t r = 0; r < form.childCount(); ++r) {
            RecordHead head = ReadRecordHead(form.child(r).text());
            if (head.kind && IsDefinedControlKind(*head.kind, options))
                map.add(head.id, head.name);
        }
    }

    if (!options.pilrc2x)
        return map;
    for (int section : {SectionCategories, SectionFonts, SectionStringTables, SectionHex})
        addResources(map, tree.section(section));
    const ProjectNode& data = tree.section(SectionData);
    for (std::size_t i = 0; i < data.childCount(); ++i) {
        const ProjectNode& resource = data.child(i);
        // A data resource with an empty child 1 is not written, so its name must not appear in a
        // reference.
        if (resource.childCount() > 1 && !resource.child(1).text().empty())
            map.add(resource.child(0).text(), resource.text());
    }
    addResources(map, tree.section(SectionInteger));
    return map;
}

// The result views either the tree or the caller's own text, so it must not outlive whichever it
// came from.
std::string_view ResolveIdName(const IdNameMap& map, std::string_view text) {
    const std::string_view* name = map.find(text);
    return name ? *name : text;
}

} // namespace quillane
