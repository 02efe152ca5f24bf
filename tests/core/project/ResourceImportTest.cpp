/*
 * Imports export files into a project and checks what changes on the way: IDs are renewed from the
 * project's counter, links inside a form follow them, and names already in use are replaced. Most
 * tests build a resource in `source`, write it to a temporary file with exported() and read it
 * into `target` with import(). SubtreeText and IdNodes then allow whole resources to be compared
 * with the IDs treated apart. The counter of `target` starts at 2000, and the expected IDs are
 * counted from there. The last tests use files that must be refused and a closed project, where
 * `target` must gain nothing.
 */
#include "core/project/ResourceImport.h"

#include "core/project/ControlRecord.h"
#include "core/project/ConvertTree.h"
#include "core/project/ProjectLines.h"
#include "core/rcpgen/GenerateResources.h"
#include "core/rcpgen/TestProject.h"
#include "core/shell/AsciiText.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace quillane {
namespace {

namespace fs = std::filesystem;

// Found relative to the data folder that the build passes in, so the test does not depend on the
// working directory.
const fs::path SampleFile =
    fs::path(QUILLANE_DATA_DIR).parent_path() / "examples" / "Hello" / "Hello.ppp";

// Writes one line per node, parents before children, with a tab for each level. Levels count from
// `node` and not from the tree's root, so resources from different trees can be compared as
// strings.
std::string SubtreeText(const ProjectNode& node, std::size_t level = 0) {
    std::string text = std::string(level, '\t') + node.text() + "\n";
    for (std::size_t i = 0; i < node.childCount(); ++i)
        text += SubtreeText(node.child(i), level + 1);
    return text;
}

// Indexes count from 0, the record's ID. A record that is too short makes at() throw, which fails
// the test instead of reading past the end.
std::string Field(const ProjectNode& record, std::size_t index) {
    return SplitControlRecord(record.text()).at(index);
}

// The IDs an import renews, in the order it takes them: a form's record IDs, a menu's ID and
// item IDs, any other resource's ID.
template <typename Node> std::vector<Node*> IdNodes(Node& resource, int section) {
    std::vector<Node*> nodes;
    if (section == SectionForms) {
        for (std::size_t r = 0; r < resource.childCount(); ++r)
            nodes.push_back(&resource.child(r));
        return nodes;
    }
    // Outside forms the ID is the first child. A menu's other children are its pulldowns; each
    // item below them again has its ID as first child. MainMenu in the menu test thus yields 1100,
    // 1101, 1102, 1103.
    nodes.push_back(&resource.child(0));
    if (section == SectionMenus)
        for (std::size_t p = 1; p < resource.childCount(); ++p)
            for (std::size_t i = 0; i < resource.child(p).childCount(); ++i)
                nodes.push_back(&resource.child(p).child(i).child(0));
    return nodes;
}

// A form's nodes are whole records, so the ID is cut out of the text; for other kinds the node's
// text is the ID. Text that is no number gives -1, which matches no expected ID.
int IdOf(const ProjectNode& node, int section) {
    const std::string text = section == SectionForms ? Field(node, 0) : node.text();
    return ParseDecimal(text).value_or(-1);
}

// Every ID the project's resources, records and items hold.
std::multiset<int> ProjectIds(const Project& project) {
    // A multiset keeps an ID that occurs twice; a set would hide the very duplicates the caller
    // looks for.
    std::multiset<int> ids;
    for (const ExportKind& kind : ExportKinds) {
        const ProjectNode& section = project.tree.section(kind.section);
        for (std::size_t r = 0; r < section.childCount(); ++r)
            for (const ProjectNode* node : IdNodes(section.child(r), kind.section))
                ids.insert(IdOf(*node, kind.section));
    }
    return ids;
}

class ResourceImportTest : public ::testing::Test {
protected:
    ResourceImportTest() {
        // Import refuses to work on a closed project, so it has to be opened first.
        target.project.projectOpen = true;
        // Well above the IDs used in `source`, so a renewed ID cannot be mistaken for an old one.
        target.project.nextAutoId = 2000;
    }

    std::string write(const std::string& name, const std::string& text) {
        test::WriteFile(dir / name, text);
        return (dir / name).string();
    }
    // The export file of a resource of `source`, named after it.
    std::string exported(const ProjectNode& resource, const std::string& name = {}) {
        // The position of the parent in the tree serves as the section number. The resource must
        // therefore sit directly in a section that can be exported, as the result is used without
        // a check.
        const ExportKind& kind = *ExportKindOfSection(resource.parent()->indexInParent());
        return write(name.empty() ? resource.text() + std::string(kind.extension) : name,
                     ExportText(resource, kind));
    }
    // Form IDs are renewed unless a test asks otherwise.
    ImportResult import(const std::string& path, bool renewFormIds = true) {
        return ImportResource(target.project, path, renewFormIds);
    }
    // The newest resource of a section, as imports are appended. The section must not be empty, or
    // the index would wrap around.
    const ProjectNode& last(int section) {
        const ProjectNode& nodes = target.section(section);
        return nodes.child(nodes.childCount() - 1);
    }
    // The names the generated ID header defines, each as often as it defines it.
    std::multiset<std::string> definedNames() {
        GeneratorOptions options;
        options.pilrc2x = true;
        const GeneratedText text = GenerateResourceText(target.project, options, {}, {});
        EXPECT_EQ(text.error, "");
        std::multiset<std::string> names;
        for (std::size_t at = text.header.find("#define "); at != std::string::npos;
             at = text.header.find("#define ", at + 1)) {
            // Skips the eight characters of `#define `. For `#define Prefs 2000` at position 0 the
            // name starts at 8 and the next space is at 13, which leaves the five letters `Prefs`.
            const std::size_t start = at + 8;
            names.insert(text.header.substr(start, text.header.find(' ', start) - start));
        }
        return names;
    }

    test::TempDir dir;
    test::RecordingReporter reporter;
    // Resources are built and exported here; imports go to `target`, so the two never share names
    // or IDs unless a test imports twice.
    test::TestProject source;
    test::TestProject target;
};

// The name Alert1003 is free in the target, so it stays although it no longer matches the ID 2000.
// Nothing was renamed, and so nothing is reported.
TEST_F(ResourceImportTest, AnAlertTakesTheNextAutoIdAndKeepsEverythingElse) {
    const ProjectNode& alert = source.addAlert({});
    const std::string path = exported(alert);
    EXPECT_EQ(fs::path(path).filename(), "Alert1003.qla");
    const ImportResult result = import(path);
    ASSERT_EQ(result.problem, std::nullopt);
    ASSERT_EQ(result.resource, &last(SectionAlerts));
    EXPECT_EQ(result.resource->text(), "Alert1003");
    EXPECT_EQ(result.resource->imageIndex(), ImageAlert);
    EXPECT_EQ(result.resource->child(0).text(), "2000");
    // Starts at 1 because child 0 is the ID, the one part that is meant to differ.
    for (std::size_t c = 1; c < alert.childCount(); ++c)
        EXPECT_EQ(SubtreeText(result.resource->child(c)), SubtreeText(alert.child(c)));
    EXPECT_EQ(target.project.nextAutoId, 2001);
    EXPECT_TRUE(target.project.resourcesChanged);
    EXPECT_TRUE(target.project.idsChanged);
    EXPECT_TRUE(result.renamed.empty());
    EXPECT_TRUE(reporter.silent());
}

// A form with a default button, a popup trigger on its list, and links to a menu and a help
// string that lie outside the form.
class FormImportTest : public ResourceImportTest {
protected:
    FormImportTest() {
        ProjectNode& form = source.addForm("Prefs");
        // Counted from 0, field 10 is the help string 901, field 11 the menu 900 and field 12 the
        // default button 11. Only the last of these is the ID of a record in this form.
        test::TestProject::addRecord(form,
                                     "10,Prefs,0,0,0,160,160,1,1,0,901,900,11,1,Preferences,");
        test::TestProject::addRecord(form, "11,PrefsOK,1,4,146,37,12,1,1,0,1,1,0,0,0,0,OK,");
        test::TestProject::addRecord(form, "12,PrefsList,8,84,68,60,33,0,1,3,0,>>>,",
                                     {"Morning", "Evening"});
        // Field 11 names the list this trigger opens, here record 12.
        test::TestProject::addRecord(form,
                                     "13,PrefsTrigger,9,84,68,60,12,1,1,0,1,12,0,0,0,Morning,");
        test::TestProject::addRecord(form, "14,Label14,2,4,20,50,11,1,0,>>>,", {"Time:"});
        path = exported(form);
    }
    std::string path;
};

TEST_F(FormImportTest, WithoutImportIdEveryRecordKeepsItsId) {
    const ImportResult result = import(path, false);
    ASSERT_EQ(result.problem, std::nullopt);
    EXPECT_EQ(SubtreeText(*result.resource), SubtreeText(source.section(SectionForms).child(0)));
    EXPECT_EQ(target.project.nextAutoId, 2000);
    // The numbers stay and the counter does not move, but the project has gained IDs, so the flag
    // is set all the same.
    EXPECT_TRUE(target.project.idsChanged);
}

// The five records take 2000 to 2004 in their order. A link is rewritten only if it held the old
// ID of a record in the form: 11 becomes 2001 and 12 becomes 2002, while 900 and 901 stay.
TEST_F(FormImportTest, WithImportIdRecordsTakeConsecutiveIdsAndLinksFollowThem) {
    const ImportResult result = import(path, true);
    ASSERT_EQ(result.problem, std::nullopt);
    const ProjectNode& form = *result.resource;
    ASSERT_EQ(form.childCount(), 5u);
    for (std::size_t r = 0; r < form.childCount(); ++r)
        EXPECT_EQ(Field(form.child(r), 0), std::to_string(2000 + r));
    EXPECT_EQ(Field(form.child(0), 12), "2001") << "the default button is the renewed OK";
    EXPECT_EQ(Field(form.child(3), 11), "2002") << "the trigger's list is the renewed list";
    EXPECT_EQ(Field(form.child(0), 11), "900") << "the menu is no record of the form";
    EXPECT_EQ(Field(form.child(0), 10), "901") << "nor is the help string";
    EXPECT_EQ(form.child(0).text(), "2000,Prefs,0,0,0,160,160,1,1,0,901,900,2001,1,Preferences,");
    EXPECT_EQ(SubtreeText(form.child(2)), "2002,PrefsList,8,84,68,60,33,0,1,3,0,>>>,\n"
                                          "\t<Morning>\n\t<Evening>\n");
    EXPECT_EQ(target.project.nextAutoId, 2005);
}

// Importing it a second time: the form, its record and its controls are given names of their
// own, so that the ID header defines each name once.
TEST_F(FormImportTest, NamesTheProjectAlreadyUsesAreMadeUnique) {
    // The first import takes 2000 to 2004 along with the original names, so the second starts at
    // 2005 and collides on each name.
    ASSERT_EQ(import(path).problem, std::nullopt);
    const ImportResult second = import(path);
    ASSERT_EQ(second.problem, std::nullopt);
    const ProjectNode& form = *second.resource;
    EXPECT_EQ(form.text(), "Prefs_2");
    EXPECT_EQ(Field(form.child(0), 1), "Prefs_2") << "the form record carries the form's name";
    EXPECT_EQ(Field(form.child(1), 1), "PrefsOK_2");
    // Record 4 of the second import gets 2005 + 4 = 2009. `Label14` was its kind and old ID, so it
    // follows the new ID instead of taking the suffix `_2`.
    EXPECT_EQ(Field(form.child(4), 1), "Label2009") << "a kind-and-ID name takes its new ID";
    // The form and its record share one name, so that change is listed once.
    EXPECT_EQ(second.renamed, (std::vector<NameChange>{{"Prefs", "Prefs_2"},
                                                       {"PrefsOK", "PrefsOK_2"},
                                                       {"PrefsList", "PrefsList_2"},
                                                       {"PrefsTrigger", "PrefsTrigger_2"},
                                                       {"Label14", "Label2009"}}));
    const std::multiset<std::string> names = definedNames();
    for (const std::string& name : names)
        EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(RenamedOnImportMessage({{"Prefs", "Prefs_2"}}),
              "{Names already used in the project}\n\n\t- {Prefs} is imported as {Prefs_2}.");
}

TEST_F(ResourceImportTest, AMenuRenewsItsIdAndItemIdsButNotItsTexts) {
    ProjectNode& menu = source.addMenu("MainMenu", "1100");
    ProjectNode& edit = menu.addChild("Edit");
    test::TestProject::addItem(edit, "EditUndo", "1101", "Undo", "U");
    test::TestProject::addItem(edit, "EditSep", "1102", "-", "");
    ProjectNode& options = menu.addChild("Options");
    test::TestProject::addItem(options, "OptionsAbout", "1103", "About", "");
    const ImportResult result = import(exported(menu));
    ASSERT_EQ(result.problem, std::nullopt);
    // IDs are handed out in reading order, the menu first and then its items across the pulldowns.
    // Pulldown titles have no ID, and an empty shortcut still keeps its line.
    EXPECT_EQ(SubtreeText(*result.resource), "MainMenu\n\t2000\n\tEdit\n"
                                             "\t\tEditUndo\n\t\t\t2001\n\t\t\tUndo\n\t\t\tU\n"
                                             "\t\tEditSep\n\t\t\t2002\n\t\t\t-\n\t\t\t\n"
                                             "\tOptions\n"
                                             "\t\tOptionsAbout\n\t\t\t2003\n\t\t\tAbout\n\t\t\t\n");

    const ImportResult again = import(exported(menu));
    EXPECT_EQ(again.resource->text(), "MainMenu_2");
    EXPECT_EQ(again.resource->child(1).child(0).text(), "EditUndo_2");
}

// Each of the sample's six kinds, exported and imported into another project, is the same
// but for the IDs, which are fresh and unique in the project.
TEST_F(ResourceImportTest, EveryKindRoundTripsWithFreshUniqueIds) {
    Project sample;
    const std::string text = test::ReadFile(SampleFile);
    ASSERT_EQ(ReadProjectLines(SplitProjectLines(text), sample.tree), std::nullopt);
    AssignImages(sample.tree);
    for (const ExportKind& kind : ExportKinds) {
        const ProjectNode& resource = sample.tree.section(kind.section).child(0);
        // Read before the import moves the counter on; the IDs of this resource are expected to
        // count up from here.
        const int first = target.project.nextAutoId;
        const ImportResult result = import(exported(resource));
        ASSERT_EQ(result.problem, std::nullopt) << kind.name;
        // The IDs in the order they were taken, then the rest compared with them put back.
        std::unique_ptr<ProjectNode> restored = result.resource->clone();
        // The three lists run in the same order, so entry i is the same node in the original, in
        // the import and in the clone.
        const auto before = IdNodes(resource, kind.section);
        const auto after = IdNodes(*result.resource, kind.section);
        const auto put = IdNodes(*restored, kind.section);
        // Must stop the test on a mismatch, because the loop indexes all three lists with one
        // counter.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(IdOf(*after[i], kind.section), first + static_cast<int>(i)) << kind.name;
            const std::string id = std::to_string(IdOf(*before[i], kind.section));
            // Only the clone is changed. The imported resource keeps its new IDs for the check of
            // the whole target at the end.
            ProjectNode& node = *put[i];
            node.setText(kind.section == SectionForms ? ReplaceRecordField(node.text(), 0, id)
                                                      : id);
        }
        if (kind.section == SectionForms) {
            // The trigger's list follows the list's new ID; put it back too.
            ProjectNode& trigger = restored->child(6);
            // Makes sure record 6 of the sample form still is a trigger, kind 9. If the sample is
            // rearranged, the test stops here instead of editing some other record.
            ASSERT_EQ(Field(trigger, 2), "9");
            EXPECT_EQ(Field(result.resource->child(6), 11), Field(result.resource->child(7), 0));
            trigger.setText(ReplaceRecordField(trigger.text(), 11, Field(resource.child(7), 0)));
        }
        EXPECT_EQ(SubtreeText(*restored), SubtreeText(resource)) << kind.name;
    }
    const std::multiset<int> ids = ProjectIds(target.project);
    for (int id : ids)
        EXPECT_EQ(ids.count(id), 1u) << id;
}

// An item needs three lines below it: ID, text and shortcut. Quit has only its ID. The line
// reported is 12, where the item begins, not 13, where the file ends.
TEST_F(ResourceImportTest, MenuItemsCutShortAreRefusedWithTheirLine) {
    const std::string path =
        write("M.qlm", "Header\r\n\tQuillane\r\n\t\t1\r\nMenu\r\n\tM\r\n\t\t1\r\n\t\tFile\r\n"
                       "\t\t\tOpen\r\n\t\t\t\t2\r\n\t\t\t\tOpen\r\n\t\t\t\tO\r\n"
                       "\t\t\tQuit\r\n\t\t\t\t3\r\n");
    const ImportResult result = import(path);
    ASSERT_NE(result.problem, std::nullopt);
    EXPECT_EQ(result.problem->line, 12u);
    EXPECT_NE(result.problem->text.find("Quit"), std::string::npos);
}

// One file to be refused. `what` labels a failure, and an empty `name` means that no file is
// written.
struct BadFile {
    const char* what;
    const char* name;
    std::string text;
};

// No node added, no flag set, the counter as it was.
TEST_F(ResourceImportTest, ARefusedFileLeavesTheProjectAsItWas) {
    // This text is a valid export, so in the cases that reuse it whole only the file name can be
    // the cause of the refusal.
    const std::string alert = ExportText(source.addAlert({}), *ExportKindOfSection(SectionAlerts));
    const BadFile cases[] = {
        {"an upper-case extension", "X.QLA", alert},
        {"an extension of no kind", "X.txt", alert},
        {"another kind than its extension", "X.qlf", alert},
        {"no export file", "X.qla", "Some\r\n\tnotes\r\n"},
        {"cut short", "X.qla", alert.substr(0, alert.find("\t\t0"))},
        {"a newer format", "X.qla", "Header\r\n\tQuillane\r\n\t\t9\r\nAlert\r\n\tA\r\n"},
        {"missing", "", ""},
    };
    // The tree written out as text, which catches a node added or changed anywhere and not just in
    // the alerts.
    const std::string before = WriteProjectText(target.project.tree);
    for (const BadFile& c : cases) {
        const std::string path = *c.name ? write(c.name, c.text) : (dir / "Missing.qla").string();
        const ImportResult result = import(path);
        EXPECT_NE(result.problem, std::nullopt) << c.what;
        EXPECT_EQ(result.resource, nullptr) << c.what;
        EXPECT_EQ(WriteProjectText(target.project.tree), before) << c.what;
        EXPECT_FALSE(target.project.resourcesChanged) << c.what;
        EXPECT_FALSE(target.project.idsChanged) << c.what;
        EXPECT_EQ(target.project.nextAutoId, 2000) << c.what;
    }
    // The message must quote the extension as the user wrote it, in upper case.
    const ImportResult upper = import(write("X.QLF", alert));
    ASSERT_NE(upper.problem, std::nullopt);
    EXPECT_NE(upper.problem->text.find("\".QLF\""), std::string::npos) << upper.problem->text;
}

TEST_F(ResourceImportTest, WithoutAnOpenProjectNothingIsRead) {
    target.project.projectOpen = false;
    // The file itself is valid, so only the closed project can make the import fail.
    const ImportResult result = import(exported(source.addAlert({})));
    EXPECT_NE(result.problem, std::nullopt);
    EXPECT_EQ(target.section(SectionAlerts).childCount(), 0u);
}

} // namespace
} // namespace quillane
