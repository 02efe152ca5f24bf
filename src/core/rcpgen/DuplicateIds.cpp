/*
 * Walks a project tree once and reports the later of two objects when they share a header name, a
 * resource type and ID, or an ID within one form, one menu bar or the custom fonts. The walk
 * stores an object first, then passes its number to the checks, which try to enter a key in a
 * table: the first holder stays, and a later one makes a clash. The fixed order of the sections
 * decides which object counts as the earlier. The public functions keep incomplete trees away from
 * the walk and turn clashes into warning lines.
 */
#include "core/rcpgen/DuplicateIds.h"

#include "core/project/ControlRecord.h"
#include "core/project/Project.h"
#include "core/project/Sections.h"
#include "core/rcpgen/CheckedFields.h"
#include "core/rcpgen/IdNameMap.h"
#include "core/rcpgen/ScriptRecord.h"

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace quillane {

namespace {

// An object as the walk meets it, at most a menu item below its resource; views into the
// tree, which does not change meanwhile. Every object of the project is one, so it is small.
struct Seen {
    int section = SectionApplication;
    std::size_t resource = 0;
    std::string_view resourceName;
    std::size_t depth = 0;
    // Child positions below the resource, of which only the first `depth` count. Two are enough
    // for a pull-down and its item; a third call of below() would make at() throw.
    std::array<std::size_t, 2> path{};
    std::string_view nodeKind;
    std::string_view nodeName;

    static Seen of(int section, std::size_t position, std::string_view name) {
        Seen resource;
        resource.section = section;
        resource.resource = position;
        resource.resourceName = name;
        return resource;
    }
    // Works on a copy, so one pull-down's value can serve as the base for all its items. Kind and
    // name are replaced while the path grows, so an item is described without its pull-down.
    Seen below(std::size_t position, std::string_view kind, std::string_view name) const {
        Seen node = *this;
        node.path.at(node.depth++) = position;
        node.nodeKind = kind;
        node.nodeName = name;
        return node;
    }
    // Only the used part of the path is copied: the third item of a bar's first pull-down gives
    // {1, 2}, since child 0 of a bar is its ID. The views become strings here, so the result does
    // not depend on the tree.
    ObjectRef ref() const {
        return {section, resource, std::string(resourceName),
                std::vector<std::size_t>(path.begin(), path.begin() + static_cast<long>(depth)),
                depth == 0 ? std::string() : std::string(nodeName)};
    }
    // "Form Main, Button Ok"; "Button Ok" alone within its resource.
    std::string describe() const {
        if (section == SectionApplication)
            return "Program";
        std::string text = std::string(KindNames[static_cast<std::size_t>(section)]) + " " +
                           std::string(resourceName);
        // The test is on the kind, not the depth: a form's own record has depth 1 but no kind, so
        // it reads "Form Main" while ref() still leads to the record.
        return nodeKind.empty() ? text : text + ", " + describeWithin();
    }
    // Falls back to the full description for an object without a kind, such as a font. The two
    // functions call each other under opposite conditions, so they cannot loop.
    std::string describeWithin() const {
        return nodeKind.empty() ? describe() : std::string(nodeKind) + " " + std::string(nodeName);
    }
};

// A missing child and a text that is no number both give an empty result, which the ID checks pass
// over.
std::optional<long long> numberOf(const ProjectNode& node, std::size_t child) {
    return child < node.childCount() ? ParseNumber(node.child(child).text()) : std::nullopt;
}

std::string_view textOf(const ProjectNode& node, std::size_t child) {
    return child < node.childCount() ? std::string_view(node.child(child).text())
                                     : std::string_view();
}

// These sections take the type from child 2 of the resource, so they can collide with another
// section, and the message then has to name the type.
bool chosesItsType(int section) {
    return section == SectionHex || section == SectionData;
}

// Meant for a single run: the tables are never cleared and run() moves the result out.
class Finder {
public:
    Finder(const ProjectTree& tree, const GeneratorOptions& options)
        : tree_(tree), options_(options) {}

    std::vector<DuplicateId> run() {
        const std::size_t objects = objectCount();
        // One slot per object suffices for seen_. symbols_ may outgrow its share, as a font
        // defines two names and the program up to five; it then merely rehashes.
        seen_.reserve(objects);
        symbols_.reserve(objects);
        program();
        // Outside PilRC 2.x mode the fonts and the five sections at the end are not written, so
        // their names and IDs must not count as clashes.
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
    // Objects are kept once and named by their number in the tables.
    using Number = std::uint32_t;
    using IdScope = std::unordered_map<long long, Number>;

    // Every resource, record and menu item: enough room for all that the walk keeps.
    std::size_t objectCount() const {
        // Starts at 1 for the program. One form with 4 records and one bar with 2 pull-downs of 3
        // items give 1 + 1 + 4 + 1 + 6 = 13. Separators and undefined controls are counted too, so
        // this is an upper bound.
        std::size_t count = 1;
        for (int section = SectionForms; section < SectionCount; ++section)
            count += tree_.section(section).childCount();
        const ProjectNode& forms = tree_.section(SectionForms);
        for (std::size_t f = 0; f < forms.childCount(); ++f)
            count += forms.child(f).childCount();
        const ProjectNode& menus = tree_.section(SectionMenus);
        for (std::size_t m = 0; m < menus.childCount(); ++m)
            for (std::size_t p = 1; p < menus.child(m).childCount(); ++p)
                count += menus.child(m).child(p).childCount();
        return count;
    }

    // Must come before any check of the object, because the checks read seen_ by the number
    // returned here. Numbers stay valid when the vector grows, which pointers would not.
    Number keep(const Seen& object) {
        seen_.push_back(object);
        return static_cast<Number>(seen_.size() - 1);
    }

    void clash(Number later, std::string message) {
        found_.push_back({std::move(message), seen_[later].ref()});
    }

    // `name` must outlive the walk: a node's text, or a name kept in composedNames_.
    void define(std::string_view name, Number who) {
        // emplace leaves an existing entry alone, so of three objects with one name the second and
        // the third are both reported against the first. Names are compared with case, as the C
        // preprocessor does.
        const auto [first, fresh] = symbols_.emplace(name, who);
        if (!fresh)
            clash(who, "the ID header would define " + std::string(name) + " twice, for " +
                           seen_[first->second].describe() + " and for " + seen_[who].describe());
    }

    void resourceId(std::string_view type, std::optional<long long> id, Number who) {
        if (!id)
            return;
        // The key joins type and ID: a string and an alert may both have ID 1000, as tSTR and Talt
        // differ.
        const auto [first, fresh] = resourceIds_.emplace(std::pair(std::string(type), *id), who);
        if (fresh)
            return;
        const Seen& earlier = seen_[first->second];
        std::string message = seen_[who].describe() + " shares the ID " + std::to_string(*id) +
                              " with " + earlier.describe();
        if (chosesItsType(seen_[who].section) || chosesItsType(earlier.section))
            message += ", both of type " + std::string(type);
        clash(who, std::move(message));
    }

    // Controls within a form, items within a menu bar, custom fonts by their font ID.
    void idWithin(IdScope& scope, std::string_view what, std::optional<long long> id, Number who) {
        if (!id)
            return;
        // The caller owns the scope and decides how far it reaches. The earlier object is named
        // without its resource, as in "Form Main, Button Cancel shares the ID 1001 with Button
        // Ok".
        const auto [first, fresh] = scope.emplace(*id, who);
        if (!fresh)
            clash(who, seen_[who].describe() + " shares the " + std::string(what) + " " +
                           std::to_string(*id) + " with " + seen_[first->second].describeWithin());
    }

    void program() {
        const ProjectNode& program = tree_.program();
        const Number who = keep(Seen::of(SectionApplication, 0, program.text()));
        // An empty optional is not equal to 1, so a missing or unreadable child means no trap.
        const bool trap = numberOf(program, 11) == 1;
        const std::optional<long long> category = numberOf(program, 13);
        const bool launcherCategory = category && *category != 0;
        // These fixed names enter the table before those of any resource, so a resource called
        // IconID is the one reported. Literals outlive the walk, as define() requires.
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
        // The define depends only on a nonzero category, but the taic resource also needs the text
        // in child 14. Without it the ID is not claimed.
        if (launcherCategory && !textOf(program, 14).empty())
            resourceId("taic", category, who);
        if (trap)
            resourceId("TRAP", numberOf(program, 9), who);
    }

    // A font called Big defines both BigID and Big. It also has two separate numbers: child 0 is
    // the resource ID, unique among NFNT resources, and child 2 the font ID, unique among the
    // fonts.
    void fonts() {
        const ProjectNode& fonts = tree_.section(SectionFonts);
        IdScope fontIds;
        for (std::size_t i = 0; i < fonts.childCount(); ++i) {
            const ProjectNode& font = fonts.child(i);
            const Number who = keep(Seen::of(SectionFonts, i, font.text()));
            define(composedNames_.emplace_back(font.text() + "ID"), who);
            define(font.text(), who);
            resourceId("NFNT", numberOf(font, 0), who);
            idWithin(fontIds, "font ID", numberOf(font, 2), who);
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
            const Number who = keep(Seen::of(section, i, resource.text()));
            define(resource.text(), who);
            // With its own type a resource meets those of other sections: a hex resource whose
            // child 2 is tSTR is checked against the strings entered earlier.
            resourceId(type.empty() ? textOf(resource, 2) : type, numberOf(resource, 0), who);
        }
    }

    void menus() {
        const ProjectNode& menus = tree_.section(SectionMenus);
        IdScope items;
        for (std::size_t i = 0; i < menus.childCount(); ++i) {
            const ProjectNode& menu = menus.child(i);
            const Seen bar = Seen::of(SectionMenus, i, menu.text());
            const Number who = keep(bar);
            define(menu.text(), who);
            resourceId("MBAR", numberOf(menu, 0), who);
            // Cleared per bar and not per pull-down, since item IDs have to differ across the
            // whole bar while two bars may reuse them.
            items.clear();
            for (std::size_t p = 1; p < menu.childCount(); ++p) {
                const ProjectNode& pulldown = menu.child(p);
                // The pull-down is not kept or checked itself; it only supplies the first step of
                // its items' paths.
                const Seen inPulldown = bar.below(p, "pull-down", pulldown.text());
                for (std::size_t k = 0; k < pulldown.childCount(); ++k) {
                    const ProjectNode& item = pulldown.child(k);
                    const std::string_view caption = textOf(item, 1);
                    // An item whose caption begins with a hyphen is skipped before keep(), so
                    // neither its name nor its ID can clash.
                    if (!caption.empty() && caption.front() == '-')
                        continue;
                    const Number itemNumber = keep(inPulldown.below(k, "item", item.text()));
                    define(item.text(), itemNumber);
                    idWithin(items, "ID", numberOf(item, 0), itemNumber);
                }
            }
        }
    }

    void forms() {
        const ProjectNode& forms = tree_.section(SectionForms);
        IdScope controls;
        for (std::size_t f = 0; f < forms.childCount(); ++f) {
            const ProjectNode& form = forms.child(f);
            const Seen who = Seen::of(SectionForms, f, form.text());
            // Control IDs start afresh with each form, but names do not: two forms may both have a
            // control 1001, while two controls called Ok clash through symbols_.
            controls.clear();
            for (std::size_t r = 0; r < form.childCount(); ++r) {
                const RecordHead head = ReadRecordHead(form.child(r).text());
                // Besides skipping unreadable records, this range check protects the index into
                // ControlKindNames below.
                if (!head.kind || !IsControlKind(*head.kind))
                    continue;
                if (*head.kind == KindForm) {
                    // The form's own record: the form itself.
                    const Number record = keep(who.below(r, {}, head.name));
                    define(head.name, record);
                    resourceId("tFRM", ParseNumber(head.id), record);
                    // The form's ID is checked among the tFRM resources only, so a control with
                    // the same number as its form is no clash.
                    continue;
                }
                // Kinds without a define in the chosen mode, such as scroll bars for PilRC 1.5,
                // take no part in either check.
                if (!IsDefinedControlKind(*head.kind, options_))
                    continue;
                const Number control = keep(who.below(
                    r, ControlKindNames[static_cast<std::size_t>(*head.kind)], head.name));
                define(head.name, control);
                idWithin(controls, "ID", ParseNumber(head.id), control);
            }
        }
    }

    const ProjectTree& tree_;
    const GeneratorOptions& options_;
    std::vector<DuplicateId> found_;
    std::vector<Seen> seen_;
    std::unordered_map<std::string_view, Number> symbols_;
    // A deque keeps its elements in place when it grows at the end. In a vector short strings
    // would move, and the views in symbols_ would dangle.
    std::deque<std::string> composedNames_;
    std::map<std::pair<std::string, long long>, Number> resourceIds_;
};

} // namespace

std::vector<DuplicateId> FindDuplicateIds(const ProjectTree& tree,
                                          const GeneratorOptions& options) {
    // The walk takes the sections and the program node for granted, so a tree that lacks them
    // gives an empty list instead.
    if (tree.topLevelCount() < SectionCount || tree.section(SectionApplication).childCount() == 0)
        return {};
    return Finder(tree, options).run();
}

std::vector<DuplicateIdWarning> DuplicateIdWarnings(const Project& project,
                                                    const GeneratorOptions& options) {
    // A project without a path goes by its name: Hello becomes "Hello.ppp". Otherwise the
    // directories are dropped.
    const std::string file = project.path.empty()
                                 ? project.name + ".ppp"
                                 : std::filesystem::path(project.path).filename().string();
    std::vector<DuplicateIdWarning> warnings;
    // The loop variable is a non-const reference so that the object can be moved out of the
    // temporary list, which lives until the loop ends.
    for (DuplicateId& duplicate : FindDuplicateIds(project.tree, options))
        warnings.push_back({file + ": warning: " + duplicate.message, std::move(duplicate.object)});
    return warnings;
}

} // namespace quillane
