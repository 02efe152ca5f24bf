/*
 * Starts from a project without clashes, makes one small change for each case and compares the
 * reported duplicates with the expected ones. The cases mark the scope in which an ID has to be
 * unique: a resource type, the controls of a form, the items of a menu bar, the font IDs, and the
 * names in the ID header. What the generator does not write in the chosen PilRC mode cannot clash,
 * which is why some changes are expected to report nothing. Each finding is checked with the
 * object it leads to, and a second test covers the warning lines made from the findings.
 */
#include "core/rcpgen/DuplicateIds.h"

#include "core/rcpgen/TestProject.h"

#include <functional>
#include <gtest/gtest.h>

namespace quillane::test {
namespace {

// A form with two buttons, a menu bar with two pull-downs, a string and an alert: all IDs
// and names different, as a sound project has them.
struct SoundProject {
    // The cases address nodes by position, so the order of these calls matters. In the form, child
    // 0 is the form's own record, child 1 is Ok and child 2 is Cancel. A record starts with the
    // ID, the name and the kind, where 0 is the form and 1 a button.
    SoundProject() {
        ProjectNode& main = test.addForm("Main");
        TestProject::addRecord(main, "1300,Main,0,0,0,160,160,1,0,0,0,0,0,0,Main,");
        TestProject::addRecord(main, "1301,Ok,1,10,10,40,12,1,1,0,1,1,0,0,0,0,OK,");
        TestProject::addRecord(main, "1302,Cancel,1,60,10,40,12,1,1,0,1,1,0,0,0,0,Cancel,");
        ProjectNode& menu = test.addMenu("MainMenu", "1200");
        TestProject::addItem(menu.addChild("Edit"), "EditCopy", "1201", "Copy", "C");
        TestProject::addItem(menu.addChild("Help"), "HelpAbout", "1202", "About", "");
        test.addString("Greeting", "1100", {"Hello"});
        test.addAlert({});
    }

    ProjectNode& form(std::size_t k) { return test.section(SectionForms).child(k); }
    // The pull-downs count from 1: Edit is 1 and Help is 2. An item added to Help therefore gets
    // the path 2/1, after HelpAbout at 2/0.
    ProjectNode& pulldown(std::size_t p) { return test.section(SectionMenus).child(0).child(p); }

    TestProject test;
};

// Flattens an object reference into one comparable text: kind and resource name, then the child
// positions and the node's name. The Cancel button gives "Form Main/2 Cancel"; a resource without
// a path gives just "Hex Raw".
std::string PathText(const ObjectRef& object) {
    std::string text = std::string(KindNames[static_cast<std::size_t>(object.section)]) + " " +
                       object.resourceName;
    for (std::size_t position : object.path)
        text += "/" + std::to_string(position);
    return object.path.empty() ? text : text + " " + object.nodeName;
}

TEST(DuplicateIdsTest, ReportsWhatPalmOsWantsUnique) {
    // One change to the sound project and the findings it must cause, in order; an empty list
    // means that the change is allowed.
    struct Case {
        const char* what;
        std::function<void(SoundProject&)> change;
        bool pilrc2x;
        // The messages and, for each, the object it leads to.
        std::vector<std::pair<std::string, std::string>> expected;
    };
    const std::vector<Case> cases = {
        {"a sound project", [](SoundProject&) {}, true, {}},
        {"the same form ID twice",
         [](SoundProject& t) {
             TestProject::addRecord(t.test.addForm("About"),
                                    "1300,About,0,0,0,160,160,1,0,0,0,0,0,0,About,");
         },
         true,
         {{"Form About shares the ID 1300 with Form Main", "Form About/0 About"}}},
        {"two controls with one ID in a form",
         [](SoundProject& t) {
             // Replaces the whole record, but only the ID differs from before: 1301 instead of
             // 1302.
             t.form(0).child(2).setText("1301,Cancel,1,60,10,40,12,1,1,0,1,1,0,0,0,0,Cancel,");
         },
         true,
         {{"Form Main, Button Cancel shares the ID 1301 with Button Ok", "Form Main/2 Cancel"}}},
        {"one control ID in two forms",
         [](SoundProject& t) {
             ProjectNode& about = t.test.addForm("About");
             TestProject::addRecord(about, "1400,About,0,0,0,160,160,1,0,0,0,0,0,0,About,");
             // 1301 is also the ID of Ok in Main, which is allowed because the controls belong to
             // different forms. The name differs, so the ID header has no clash either.
             TestProject::addRecord(about, "1301,Done,1,10,10,40,12,1,1,0,1,1,0,0,0,0,OK,");
         },
         true,
         {}},
        {"the same ID in different kinds",
         [](SoundProject& t) {
             // 1300 is the form's ID and 1100 the string's. The same numbers are fine here because
             // the resource types differ; the next case gives the hex resource the string's type
             // and gets a report.
             t.test.addString("Note", "1300", {"x"});
             t.test.addBitmap({.name = "Picture", .id = "1300"});
             t.test.addHex("Raw", "1100", {"0x00"}, "junk");
         },
         true,
         {}},
        {"a hex resource of a string's type and ID",
         [](SoundProject& t) { t.test.addHex("Raw", "1100", {"0x00"}, "tSTR"); },
         true,
         {{"Hex Raw shares the ID 1100 with String Greeting, both of type tSTR", "Hex Raw"}}},
        {"two symbols of one name",
         [](SoundProject& t) { t.test.addString("Main", "1101", {"x"}); },
         true,
         {{"the ID header would define Main twice, for String Main and for Form Main",
           "Form Main/0 Main"}}},
        {"a control named like the icon's define",
         [](SoundProject& t) {
             // The ID stays 1301 and only the name changes. The program's icon already puts IconID
             // into the header, so the clash is between two defines, not two numbers.
             t.form(0).child(1).setText("1301,IconID,1,10,10,40,12,1,1,0,1,1,0,0,0,0,OK,");
         },
         true,
         {{"the ID header would define IconID twice, for Program and for Form Main, Button "
           "IconID",
           "Form Main/1 IconID"}}},
        {"two items of one menu bar with one ID",
         [](SoundProject& t) {
             // The item goes into Help while EditCopy is in Edit: the IDs must differ across the
             // whole menu bar, not just within one pull-down.
             TestProject::addItem(t.pulldown(2), "HelpTips", "1201", "Tips", "");
         },
         true,
         {{"Menu MainMenu, item HelpTips shares the ID 1201 with item EditCopy",
           "Menu MainMenu/2/1 HelpTips"}}},
        {"items of two menu bars with one ID",
         [](SoundProject& t) {
             ProjectNode& other = t.test.addMenu("OtherMenu", "1210");
             // The item has its own name, OtherCopy, so that only the ID repeats and the name
             // check stays out of this case.
             TestProject::addItem(other.addChild("Edit"), "OtherCopy", "1201", "Copy", "C");
         },
         true,
         {}},
        {"separators, which have no ID",
         [](SoundProject& t) {
             // The text "-" makes the item a separator. The two repeat the IDs of EditCopy and
             // HelpAbout and are still not reported.
             TestProject::addItem(t.pulldown(1), "Line1", "1201", "-", "");
             TestProject::addItem(t.pulldown(2), "Line2", "1202", "-", "");
         },
         true,
         {}},
        {"a form bitmap and a shift indicator, which have no ID in the script",
         [](SoundProject& t) {
             // Kinds 5 and 7 with the IDs of Ok and Cancel. Their statements carry no ID, so the
             // repeated numbers do not reach the script.
             TestProject::addRecord(t.form(0), "1301,Picture,5,10,10,1004,1,");
             TestProject::addRecord(t.form(0), "1302,Shift,7,150,150,");
         },
         true,
         {}},
        {"scroll bars sharing an ID in PilRC 2.x",
         [](SoundProject& t) {
             // Kind 14, the fourth child of the form, hence position 3 in the expected path.
             TestProject::addRecord(t.form(0), "1301,Scroll,14,150,10,7,40,1,0,0,10,5,");
         },
         true,
         {{"Form Main, Scroll Bar Scroll shares the ID 1301 with Button Ok",
           "Form Main/3 Scroll"}}},
        {"scroll bars sharing an ID in PilRC 1.5, which writes none",
         [](SoundProject& t) {
             // The same record as in the case above; only the PilRC mode differs, and with it the
             // result.
             TestProject::addRecord(t.form(0), "1301,Scroll,14,150,10,7,40,1,0,0,10,5,");
         },
         false,
         {}},
        {"resources only PilRC 2.x writes, in PilRC 1.5",
         [](SoundProject& t) {
             // Both integers have the ID 2000, but in 1.5 mode neither is written. The next case
             // repeats them in 2.x mode, where they clash.
             t.test.addInteger("One", "2000", "1");
             t.test.addInteger("Two", "2000", "2");
         },
         false,
         {}},
        {"integers with one ID",
         [](SoundProject& t) {
             t.test.addInteger("One", "2000", "1");
             t.test.addInteger("Two", "2000", "2");
         },
         true,
         {{"Integer Two shares the ID 2000 with Integer One", "Integer Two"}}},
        {"a data resource without a file, which is not written",
         [](SoundProject& t) {
             t.test.addData("Blob", "1900", "blob.dat", "dat1");
             // Same ID and type as Blob. Without a file there is no statement for it, so only one
             // resource with 1900 remains.
             t.test.addData("Empty", "1900", "", "dat1");
         },
         true,
         {}},
        {"two fonts with one font ID",
         [](SoundProject& t) {
             // The resource IDs 1600 and 1601 differ on purpose: what clashes is the font ID in
             // the last argument.
             t.test.addFont("Big", "1600", "big.txt", "129");
             t.test.addFont("Bold", "1601", "bold.txt", "129");
         },
         true,
         {{"Font Bold shares the font ID 129 with Font Big", "Font Bold"}}},
        {"IDs written differently that are one number",
         [](SoundProject& t) { t.test.addString("Note", "01100", {"x"}); },
         true,
         {{"String Note shares the ID 1100 with String Greeting", "String Note"}}},
        {"an ID that is not a number, left to the generator",
         [](SoundProject& t) {
             // "x" and the empty ID of the string below are no numbers, so there is nothing to
             // compare and no duplicate is reported.
             t.form(0).child(2).setText("x,Cancel,1,60,10,40,12,1,1,0,1,1,0,0,0,0,Cancel,");
             t.test.addString("Note", "", {"x"});
         },
         true,
         {}},
        {"three forms with one ID: each later one",
         [](SoundProject& t) {
             // About and Help are both measured against Main, the first form with the ID, and not
             // against each other. Three equal IDs therefore give two findings.
             TestProject::addRecord(t.test.addForm("About"),
                                    "1300,About,0,0,0,160,160,1,0,0,0,0,0,0,About,");
             TestProject::addRecord(t.test.addForm("Help"),
                                    "1300,Help,0,0,0,160,160,1,0,0,0,0,0,0,Help,");
         },
         true,
         {{"Form About shares the ID 1300 with Form Main", "Form About/0 About"},
          {"Form Help shares the ID 1300 with Form Main", "Form Help/0 Help"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so a change cannot leak into the next one.
        SoundProject fixture;
        c.change(fixture);
        GeneratorOptions options;
        options.pilrc2x = c.pilrc2x;
        std::vector<std::pair<std::string, std::string>> found;
        for (const DuplicateId& d : FindDuplicateIds(fixture.test.project.tree, options))
            found.emplace_back(d.message, PathText(d.object));
        // Compares the lists in order, so the sequence of the findings is part of what is checked,
        // not just their number.
        EXPECT_EQ(found, c.expected);
    }
}

TEST(DuplicateIdsTest, TheLinesAreWarningsOfTheProjectFile) {
    SoundProject sound;
    Project& project = sound.test.project;
    sound.test.addString("Note", "1100", {"x"});
    // Set after the project is filled; the warning shows just the file name of this path, without
    // the directory.
    project.path = "/projects/Demo/Demo.ppp";
    const std::vector<DuplicateIdWarning> warnings = DuplicateIdWarnings(project, {});
    // Stops the test if the count is wrong, because the lines below index the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].line,
              "Demo.ppp: warning: String Note shares the ID 1100 with String Greeting");
    EXPECT_EQ(PathText(warnings[0].object), "String Note");
    project.path.clear();
    // Without a path the line still starts with Demo.ppp. The prefix is compared over its 9
    // characters, colon included, and at(0) throws rather than reading past an empty list.
    EXPECT_EQ(DuplicateIdWarnings(project, {}).at(0).line.substr(0, 9), "Demo.ppp:");
}

} // namespace
} // namespace quillane::test
