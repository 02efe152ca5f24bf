#include "core/rcpgen/DuplicateIds.h"

#include "core/project/ControlRecord.h"
#include "core/project/Project.h"
#include "core/project/Sections.h"
#include "core/rcpgen/CheckedFields.h"
#include "core/rcpgen/IdNameMap.h"
#include "core/rcpgen/ScriptRecord.h"

#include <filesystem>
#include <map>
#include <unordered_map>

namespace quillane {

namespace {

// An object as the walk meets it; views into the tree, which does not change meanwhile.
struct Seen {
    int section = SectionApplication;
    std::size_t resource = 0;
    std::string_view resourceName;
    std::vector<std::size_t> path;
    std::string_view nodeKind;
    std::string_view nodeName;

    Seen below(std::size_t position, std::string_view kind, std::string_view name) const {
        Seen node = *this;
        node.path.push_back(position);
        node.nodeKind = kind;
        node.nodeName = name;
        return node;
    }
    ObjectRef ref() const {
        return {section, resource, std::string(resourceName), path,
                path.empty() ? std::string() : std::string(nodeName)};
    }
    // "Form Main, Button Ok"; "Button Ok" alone within its resource.
    std::string describe() const {
        if (section == SectionApplication)
            return "Program";
        std::string text = std::string(KindNames[static_cast<std::size_t>(section)]) + " " +
                           std::string(resourceName);
        return nodeKind.empty() ? text : text + ", " + describeWithin();
    }
    std::string describeWithin() const {
        return std::string(nodeKind) + " " + std::string(nodeName);
    }
};

std::optional<long long> numberOf(const ProjectNode& node, std::size_t child) {
    return child < node.childCount() ? ParseNumber(node.child(child).text()) : std::nullopt;
}

std::string_view textOf(const ProjectNode& node, std::size_t child) {
    return child < node.childCount() ? std::string_view(node.child(child).text())
                                     : std::string_view();
}

bool chosesItsType(int section) {
    return section == SectionHex || section == SectionData;
}

class Finder {
public:
    Finder(const ProjectTree& tree, const GeneratorOptions& options)
        : tree_(tree), options_(options) {}

    std::vector<DuplicateId> run() {
        program();
        if (options_.pilrc2x)
            fonts();
        resources(SectionStrings, "tSTR");
        resources(SectionAlerts, "Talt");
        menus();
        resources(SectionBitmaps, "Tbmp");
        forms();
        if (options_.pilrc2x) {
            resources(SectionCategories, "tAIS");
            resources(SectionStringTables, "tSTL");
            resources(SectionHex, {});
            resources(SectionData, {});
            resources(SectionInteger, "tint");
        }
        return std::move(found_);
    }

private:
    using IdScope = std::map<long long, Seen>;

    void clash(const Seen& later, std::string message) {
        found_.push_back({std::move(message), later.ref()});
    }

    void define(std::string_view name, const Seen& who) {
        const auto [first, fresh] = symbols_.emplace(name, who);
        if (!fresh)
            clash(who, "the ID header would define " + std::string(name) + " twice, for " +
                           first->second.describe() + " and for " + who.describe());
    }

    void resourceId(std::string_view type, std::optional<long long> id, const Seen& who) {
        if (!id)
            return;
        const auto [first, fresh] = resourceIds_.emplace(std::pair(std::string(type), *id), who);
        if (fresh)
            return;
        std::string message = who.describe() + " shares the ID " + std::to_string(*id) + " with " +
                              first->second.describe();
        if (chosesItsType(who.section) || chosesItsType(first->second.section))
            message += ", both of type " + std::string(type);
        clash(who, std::move(message));
    }

    // Controls within a form, items within a menu bar.
    void idWithin(IdScope& scope, std::optional<long long> id, const Seen& who) {
        if (!id)
            return;
        const auto [first, fresh] = scope.emplace(*id, who);
        if (!fresh)
            clash(who, who.describe() + " shares the ID " + std::to_string(*id) + " with " +
                           first->second.describeWithin());
    }

    void program() {
        const ProjectNode& program = tree_.program();
        const Seen who{SectionApplication, 0, program.text(), {}, {}, {}};
        const bool trap = numberOf(program, 11) == 1;
        const std::optional<long long> category = numberOf(program, 13);
        const bool launcherCategory = category && *category != 0;
        define("IconID", who);
        define("VersionID", who);
        define("ApplicationID", who);
        if (launcherCategory)
            define("LauncherCategoryID", who);
        if (trap)
            define("TrapID", who);
        resourceId("tAIN", numberOf(program, 1), who);
        resourceId("tver", numberOf(program, 3), who);
        resourceId("APPL", numberOf(program, 5), who);
        if (launcherCategory && !textOf(program, 14).empty())
            resourceId("taic", category, who);
        if (trap)
            resourceId("TRAP", numberOf(program, 9), who);
    }

    void fonts() {
        const ProjectNode& fonts = tree_.section(SectionFonts);
        for (std::size_t i = 0; i < fonts.childCount(); ++i) {
            const ProjectNode& font = fonts.child(i);
            const Seen who{SectionFonts, i, font.text(), {}, {}, {}};
            define(font.text() + "ID", who);
            define(font.text(), who);
            resourceId("NFNT", numberOf(font, 0), who);
            if (const std::optional<long long> fontId = numberOf(font, 2)) {
                const auto [first, fresh] = fontIds_.emplace(*fontId, who);
                if (!fresh)
                    clash(who, who.describe() + " shares the font ID " + std::to_string(*fontId) +
                                   " with " + first->second.describe());
            }
        }
    }

    // Resources of one section whose ID is child 0; an empty type: the resource's own
    // (child 2), and a data resource without a file is not written at all.
    void resources(int section, std::string_view type) {
        const ProjectNode& resources = tree_.section(section);
        for (std::size_t i = 0; i < resources.childCount(); ++i) {
            const ProjectNode& resource = resources.child(i);
            if (section == SectionData && textOf(resource, 1).empty())
                continue;
            const Seen who{section, i, resource.text(), {}, {}, {}};
            define(resource.text(), who);
            resourceId(type.empty() ? textOf(resource, 2) : type, numberOf(resource, 0), who);
        }
    }

    void menus() {
        const ProjectNode& menus = tree_.section(SectionMenus);
        for (std::size_t i = 0; i < menus.childCount(); ++i) {
            const ProjectNode& menu = menus.child(i);
            const Seen who{SectionMenus, i, menu.text(), {}, {}, {}};
            define(menu.text(), who);
            resourceId("MBAR", numberOf(menu, 0), who);
            IdScope items;
            for (std::size_t p = 1; p < menu.childCount(); ++p) {
                const ProjectNode& pulldown = menu.child(p);
                const Seen inPulldown = who.below(p, "pull-down", pulldown.text());
                for (std::size_t k = 0; k < pulldown.childCount(); ++k) {
                    const ProjectNode& item = pulldown.child(k);
                    const std::string_view caption = textOf(item, 1);
                    if (!caption.empty() && caption.front() == '-')
                        continue;
                    const Seen itemSeen = inPulldown.below(k, "item", item.text());
                    define(item.text(), itemSeen);
                    idWithin(items, numberOf(item, 0), itemSeen);
                }
            }
        }
    }

    void forms() {
        const ProjectNode& forms = tree_.section(SectionForms);
        for (std::size_t f = 0; f < forms.childCount(); ++f) {
            const ProjectNode& form = forms.child(f);
            const Seen who{SectionForms, f, form.text(), {}, {}, {}};
            IdScope controls;
            for (std::size_t r = 0; r < form.childCount(); ++r) {
                const RecordHead head = ReadRecordHead(form.child(r).text());
                if (!head.kind || !IsControlKind(*head.kind))
                    continue;
                if (*head.kind == KindForm) {
                    // The form's own record: the form itself.
                    Seen record = who;
                    record.path = {r};
                    record.nodeName = head.name;
                    define(head.name, record);
                    resourceId("tFRM", ParseNumber(head.id), record);
                    continue;
                }
                if (!IsDefinedControlKind(*head.kind, options_))
                    continue;
                const Seen control =
                    who.below(r, ControlKindNames[static_cast<std::size_t>(*head.kind)], head.name);
                define(head.name, control);
                idWithin(controls, ParseNumber(head.id), control);
            }
        }
    }

    const ProjectTree& tree_;
    const GeneratorOptions& options_;
    std::vector<DuplicateId> found_;
    std::unordered_map<std::string, Seen> symbols_;
    std::map<std::pair<std::string, long long>, Seen> resourceIds_;
    IdScope fontIds_;
};

} // namespace

std::vector<DuplicateId> FindDuplicateIds(const ProjectTree& tree,
                                          const GeneratorOptions& options) {
    if (tree.topLevelCount() < SectionCount || tree.section(SectionApplication).childCount() == 0)
        return {};
    return Finder(tree, options).run();
}

std::vector<DuplicateIdWarning> DuplicateIdWarnings(const Project& project,
                                                    const GeneratorOptions& options) {
    const std::string file = project.path.empty()
                                 ? project.name + ".ppp"
                                 : std::filesystem::path(project.path).filename().string();
    std::vector<DuplicateIdWarning> warnings;
    for (DuplicateId& duplicate : FindDuplicateIds(project.tree, options))
        warnings.push_back({file + ": warning: " + duplicate.message, std::move(duplicate.object)});
    return warnings;
}

} // namespace quillane
