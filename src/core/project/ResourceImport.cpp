/*
 * Brings one resource from an export file into the open project and settles clashes of IDs and
 * names. ImportResource does its checks on a separate tree first, then clones the resource, renews
 * its IDs, renames it and appends it to its section. Naming holds the names shared by these steps,
 * and a Renewal hands it the old and the new ID, since a name ending in the old ID is rebuilt
 * around the new one. IDs must therefore be settled before names are claimed.
 */
#include "core/project/ResourceImport.h"

#include "core/project/ControlRecord.h"
#include "core/project/Sections.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"

#include <filesystem>
#include <map>
#include <set>

namespace quillane {

namespace {

// An ID given anew: what it was (when it was a number) and what it is.
struct Renewal {
    std::optional<int> from;
    int to = 0;
};

// Item nodes hold their ID, caption and shortcut.
constexpr std::size_t MenuItemChildren = 3;

// The sections whose resource names the ID header defines.
constexpr int NamedSections[] = {SectionForms,  SectionMenus,        SectionStrings,
                                 SectionAlerts, SectionBitmaps,      SectionCategories,
                                 SectionFonts,  SectionStringTables, SectionHex,
                                 SectionData,   SectionInteger};

// Field 1 of a record is its name; a record with fewer fields yields an empty string.
std::string recordName(const std::string& record) {
    const std::vector<std::string> fields = SplitControlRecord(record);
    return fields.size() > 1 ? fields[1] : std::string();
}

// The names a resource gives the ID header: its own, its records' and its items'.
void addOwnNames(const ProjectNode& resource, int section, std::set<std::string>& names) {
    names.insert(resource.text());
    for (std::size_t c = 0; c < resource.childCount(); ++c) {
        const ProjectNode& child = resource.child(c);
        if (section == SectionForms)
            names.insert(recordName(child.text()));
        if (section == SectionMenus)
            for (std::size_t i = 0; i < child.childCount(); ++i)
                names.insert(child.child(i).text());
    }
}

// Every name the ID header can define; a superset does no harm, a name left out would.
std::set<std::string> definedNames(const ProjectTree& tree) {
    std::set<std::string> names = {"IconID", "VersionID", "ApplicationID", "LauncherCategoryID",
                                   "TrapID"};
    for (int section : NamedSections) {
        const ProjectNode& resources = tree.section(section);
        for (std::size_t r = 0; r < resources.childCount(); ++r) {
            const ProjectNode& resource = resources.child(r);
            addOwnNames(resource, section, names);
            // A font puts two names in the set: a font called Small also reserves SmallID.
            if (section == SectionFonts)
                names.insert(resource.text() + "ID");
        }
    }
    return names;
}

// Gives every name of the imported resource that the project already used a fresh one.
class Naming {
public:
    Naming(const ProjectTree& tree, const ProjectNode& resource, int section)
        : used_(definedNames(tree)), taken_(used_) {
        // used_ stays fixed as the test for a clash, while taken_ also holds the resource's own
        // names, so that a fresh name cannot hit one that is claimed later.
        addOwnNames(resource, section, taken_);
    }

    // The name to keep for `name`. A name made of its kind and its ID, as new elements are
    // named, takes its new ID; any other gets a number.
    std::string claim(const std::string& name, const Renewal& id) {
        if (!used_.contains(name))
            return name;
        std::string fresh;
        const std::string oldId = id.from ? std::to_string(*id.from) : std::string();
        // Button1005 with ID 1005 renewed to 1200 becomes Button1200. The name must be longer than
        // the number, so a name equal to its old ID gets a suffix instead.
        if (!oldId.empty() && name.size() > oldId.size() && name.ends_with(oldId))
            fresh = name.substr(0, name.size() - oldId.size()) + std::to_string(id.to);
        // Runs when no name was built or the built one is taken. If Button1005 keeps ID 1005, the
        // rebuilt name equals the old one, so Button1005_2 is tried, then Button1005_3.
        for (int number = 2; fresh.empty() || taken_.contains(fresh); ++number)
            fresh = name + "_" + std::to_string(number);
        taken_.insert(fresh);
        changes.push_back({name, fresh});
        return fresh;
    }

    std::vector<NameChange> changes;

private:
    std::set<std::string> used_;
    std::set<std::string> taken_;
};

// The old number is read before the text is overwritten, because claim still needs it to recognise
// the ending of the name. Text that is no number leaves from empty.
Renewal renewChild(Project& project, ProjectNode& node) {
    Renewal renewal{ParseDecimal(TrimBlanks(node.text())), project.takeAutoId()};
    node.setText(std::to_string(renewal.to));
    return renewal;
}

// The records' own IDs, in record order, each kept or taken from the counter.
std::vector<Renewal> renewRecords(Project& project, ProjectNode& form, bool renew) {
    std::vector<Renewal> renewals;
    for (std::size_t r = 0; r < form.childCount(); ++r) {
        ProjectNode& record = form.child(r);
        const std::optional<int> id = ParseDecimal(SplitControlRecord(record.text())[0]);
        Renewal renewal{id, id.value_or(0)};
        if (renew) {
            renewal.to = project.takeAutoId();
            record.setText(ReplaceRecordField(record.text(), 0, std::to_string(renewal.to)));
        }
        renewals.push_back(renewal);
    }
    return renewals;
}

// The fields that name another record of the same form by its ID.
std::optional<std::size_t> recordLinkField(int kind) {
    if (kind == KindForm)
        return 12; // default button
    if (kind == KindPopupTrigger)
        return 11; // its list
    return std::nullopt;
}

// Needs the renewals of all records first, since a link may point to a record further down. With
// 1000 renewed to 1200 and 1001 to 1201, a default button field of 1001 becomes 1201.
void followRenewedLinks(ProjectNode& form, const std::vector<Renewal>& renewals) {
    std::map<int, int> renewed;
    // emplace keeps the first entry, so when two records shared an old ID, links follow the
    // earlier one.
    for (const Renewal& renewal : renewals)
        if (renewal.from)
            renewed.emplace(*renewal.from, renewal.to);
    for (std::size_t r = 0; r < form.childCount(); ++r) {
        ProjectNode& record = form.child(r);
        const std::vector<std::string> fields = SplitControlRecord(record.text());
        const std::optional<std::size_t> link = recordLinkField(*ParseDecimal(fields[2]));
        if (!link || fields.size() <= *link)
            continue;
        const std::optional<int> target = ParseDecimal(fields[*link]);
        // Zero is treated as no link, and a target that no record had is left alone.
        const auto to = target && *target != 0 ? renewed.find(*target) : renewed.end();
        if (to != renewed.end())
            record.setText(ReplaceRecordField(record.text(), *link, std::to_string(to->second)));
    }
}

void importForm(Project& project, ProjectNode& form, bool renew, Naming& naming) {
    const std::vector<Renewal> renewals = renewRecords(project, form, renew);
    const std::string oldName = form.text();
    // Record 0 is the form's own, so its renewal supplies the ID for the form's name; the form
    // must have at least one record.
    form.setText(naming.claim(oldName, renewals[0]));
    // Claiming the shared name a second time would give the form and its own record two different
    // names, so record 0 copies the name already chosen.
    for (std::size_t r = 0; r < form.childCount(); ++r) {
        ProjectNode& record = form.child(r);
        const std::string name = recordName(record.text());
        // The form's own record carries the form's name.
        const std::string kept =
            r == 0 && name == oldName ? form.text() : naming.claim(name, renewals[r]);
        if (kept != name)
            record.setText(ReplaceRecordField(record.text(), 1, kept));
    }
    if (renew)
        followRenewedLinks(form, renewals);
}

// Menu and item IDs are renewed whatever renewFormIds says. Child 0 of the menu is its ID, so
// pulldowns begin at index 1; their titles are kept, and only the items under them are renamed on
// a clash.
void importMenu(Project& project, ProjectNode& menu, Naming& naming) {
    menu.setText(naming.claim(menu.text(), renewChild(project, menu.child(0))));
    for (std::size_t p = 1; p < menu.childCount(); ++p) {
        ProjectNode& pulldown = menu.child(p);
        for (std::size_t i = 0; i < pulldown.childCount(); ++i) {
            ProjectNode& item = pulldown.child(i);
            item.setText(naming.claim(item.text(), renewChild(project, item.child(0))));
        }
    }
}

// Runs before the project is touched, because importMenu reads child 0 of every item. Returns the
// first incomplete item with its line in the file.
std::optional<ExportProblem> checkMenuItems(const ProjectTree& file) {
    const ProjectNode& menu = ExportedResource(file);
    for (std::size_t p = 1; p < menu.childCount(); ++p)
        for (std::size_t i = 0; i < menu.child(p).childCount(); ++i) {
            const ProjectNode& item = menu.child(p).child(i);
            if (item.childCount() < MenuItemChildren)
                return ExportProblem{LineOfNode(file, item),
                                     Format("the menu item \"%.60s\" lacks its ID, caption or "
                                            "shortcut line",
                                            item.text().c_str())};
        }
    return std::nullopt;
}

std::string extensionsText() {
    std::string text;
    for (const ExportKind& kind : ExportKinds)
        text += (text.empty() ? "" : ", ") + std::string(kind.extension);
    return text;
}

} // namespace

ImportResult ImportResource(Project& project, const std::string& path, bool renewFormIds) {
    if (!project.projectOpen || project.tree.topLevelCount() < SectionCount)
        return {.problem = ExportProblem{0, "no project is open"}};
    const std::string extension = std::filesystem::path(path).extension().string();
    const ExportKind* kind = ExportKindOfExtension(extension);
    if (!kind)
        return {.problem =
                    ExportProblem{0, Format("the extension \"%s\" is none of %s (in lower case)",
                                            extension.c_str(), extensionsText().c_str())}};
    ProjectTree file;
    std::optional<ExportProblem> problem = ReadExportFile(path, kind, file);
    if (!problem && kind->section == SectionMenus)
        problem = checkMenuItems(file);
    // Last point of refusal: no ID has been taken and no node added yet, so the project is
    // unchanged.
    if (problem)
        return {.problem = std::move(problem)};

    // The parsed tree ends with this call, so the project gets its own copy.
    std::unique_ptr<ProjectNode> resource = ExportedResource(file).clone();
    resource->setImageIndex(kind->image);
    // Built before the resource joins the tree; afterwards its own names would count as used and
    // be changed needlessly.
    Naming naming(project.tree, *resource, kind->section);
    if (kind->section == SectionForms)
        importForm(project, *resource, renewFormIds, naming);
    else if (kind->section == SectionMenus)
        importMenu(project, *resource, naming);
    else
        resource->setText(naming.claim(resource->text(), renewChild(project, resource->child(0))));
    ProjectNode& section = project.tree.section(kind->section);
    ImportResult result;
    // The section takes ownership; inserting at childCount appends, so existing siblings keep
    // their positions.
    result.resource = &section.adoptChild(section.childCount(), std::move(resource));
    result.renamed = std::move(naming.changes);
    project.markIdsChanged();
    return result;
}

std::string RenamedOnImportMessage(const std::vector<NameChange>& renamed) {
    std::string lines;
    for (const NameChange& change : renamed)
        lines += Format("\n\t- {%s} is imported as {%s}.", change.from.c_str(), change.to.c_str());
    return "{Names already used in the project}\n" + lines;
}

} // namespace quillane
