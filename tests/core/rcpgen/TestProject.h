/*
 * Builds a project tree in memory for the generator and editor tests. The constructor lays down
 * the sections, the program node and the file entries, and the add functions then append resources
 * to their sections. Values are stored as unnamed children whose position gives them their
 * meaning, so the order of the addChild calls is the format itself. The functions return the new
 * node, so a test can fill it further or hand it to an editor.
 */
#pragma once

#include "core/project/Project.h"
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"

#include <array>
#include <string>
#include <vector>

namespace quillane::test {

// A valid fifteen-section project named Demo, as a new project starts but without forms
// or resources; the add functions append resources in the shapes the tree stores.
class TestProject {
public:
    Project project;

    TestProject() {
        project.name = "Demo";
        project.path = "/projects/Demo/Demo.ppp";
        project.directory = "/projects/Demo";
        // The sections are found by index later, so they must be added in the order of
        // SectionNames and before the first call of section().
        for (std::string_view name : SectionNames)
            project.tree.addTopLevel(std::string(name), ImageSection);
        ProjectNode& program = section(SectionApplication).addChild("Program", ImageSection);
        // These become children 0 to 6, the two picture lists 7 and 8, and the values after them 9
        // to 14. Tests address them by these numbers, for example 4 for the version text and 14
        // for the launcher category name, so a value inserted here shifts everything behind it.
        for (const char* value : {"1006", "1001", "Demo", "1", "0.09", "1002", "Demo"})
            program.addChild(value);
        addPictures(program, {}, "(None)", "0");
        addPictures(program, {}, "(None)", "0");
        for (const char* value : {"1003", "365", "0", "1", "1000", "My Programs"})
            program.addChild(value);
        section(SectionUnits).addChild("main.c", ImageMainSource);
        for (const char* file : {"Demo.rcp", "Demo.h", "UserDefined.rcp", "UserDefined.h"})
            section(SectionResource).addChild(file, ImageScript);
    }

    ProjectNode& section(int index) { return project.tree.section(index); }
    ProjectNode& program() { return project.tree.program(); }
    ProjectNode& program(std::size_t child) { return program().child(child); }

    // Four picture nodes: gray 16 carries the transparency, colour the colour table flag.
    static ProjectNode& addPictures(ProjectNode& parent, const std::array<std::string, 4>& files,
                                    const std::string& transparency,
                                    const std::string& colourTable) {
        ProjectNode& list = parent.addChild(">>>");
        for (const std::string& file : files)
            list.addChild(file);
        // Both options hang below a picture node, not below the list, so the four pictures have to
        // exist first, even when their file names are empty.
        list.child(2).addChild(transparency);
        list.child(3).addChild(colourTable);
        return list;
    }
    // Adds the list node even when there are no lines, which keeps the position of whatever the
    // caller appends next.
    static ProjectNode& addLines(ProjectNode& parent, const std::vector<std::string>& lines) {
        ProjectNode& list = parent.addChild(">>>");
        for (const std::string& line : lines)
            list.addChild(AddBrackets(line));
        return list;
    }

    ProjectNode& addForm(const std::string& name) {
        return section(SectionForms).addChild(name, ImageForm);
    }
    // A record with its label lines or list items, stored bracketed.
    static ProjectNode& addRecord(ProjectNode& form, const std::string& record,
                                  const std::vector<std::string>& lines = {}) {
        ProjectNode& node = form.addChild(record);
        // These lines sit directly under the record, without the ">>>" node that addLines puts in
        // between.
        for (const std::string& line : lines)
            node.addChild(AddBrackets(line));
        return node;
    }

    ProjectNode& addString(const std::string& name, const std::string& id,
                           const std::vector<std::string>& lines) {
        ProjectNode& string = section(SectionStrings).addChild(name, ImageString);
        string.addChild(id);
        addLines(string, lines);
        return string;
    }

    // Defaults for an alert, so a test names only what it changes. It has to stay an aggregate for
    // that, and designated initializers must follow the order of the fields. A second alert in the
    // same project needs its own name and ID, as the defaults are the same each time.
    struct Alert {
        std::string name = "Alert1003";
        std::string id = "1003";
        std::string helpId = "0";
        std::string type = "0";
        std::string title = "Title";
        std::vector<std::string> message = {"Message", "text"};
        std::vector<std::string> buttons = {"OK", "Cancel"};
        std::string defaultButton = "0";
    };
    // The node gets seven children: four values at 0 to 3, the message list at 4, the button list
    // at 5 and the default button at 6.
    ProjectNode& addAlert(const Alert& a) {
        ProjectNode& alert = section(SectionAlerts).addChild(a.name, ImageAlert);
        for (const std::string& value : {a.id, a.helpId, a.type, a.title})
            alert.addChild(value);
        addLines(alert, a.message);
        addLines(alert, a.buttons);
        alert.addChild(a.defaultButton);
        return alert;
    }

    // The ID is child 0, so the pulldowns a test adds start at child 1.
    ProjectNode& addMenu(const std::string& name, const std::string& id) {
        ProjectNode& menu = section(SectionMenus).addChild(name, ImageMenu);
        menu.addChild(id);
        return menu;
    }
    static ProjectNode& addItem(ProjectNode& pulldown, const std::string& name,
                                const std::string& id, const std::string& caption,
                                const std::string& shortcut) {
        ProjectNode& item = pulldown.addChild(name);
        for (const std::string& value : {id, caption, shortcut})
            item.addChild(value);
        return item;
    }

    // The files stand in the order black and white, gray, gray 16, colour, and a type from 0 to 3
    // picks one by that position.
    struct Bitmap {
        std::string name = "Bitmap1004";
        std::string id = "1004";
        std::string compression = "0";
        std::array<std::string, 4> files = {"pic.bmp", "", "", ""};
        std::string transparency = "(None)";
        std::string colourTable = "0";
        std::string type = "0";
        bool withType = true; // false: an old node of three children
    };
    ProjectNode& addBitmap(const Bitmap& b) {
        ProjectNode& bitmap = section(SectionBitmaps).addChild(b.name, ImageBitmap);
        bitmap.addChild(b.id);
        bitmap.addChild(b.compression);
        addPictures(bitmap, b.files, b.transparency, b.colourTable);
        // The type comes last, so leaving it out shortens the node without moving the other
        // children.
        if (b.withType)
            bitmap.addChild(b.type);
        return bitmap;
    }

    ProjectNode& addCategory(const std::string& name, const std::string& id,
                             const std::vector<std::string>& names) {
        ProjectNode& category = section(SectionCategories).addChild(name, ImageCategory);
        category.addChild(id);
        addLines(category, names);
        return category;
    }
    ProjectNode& addFont(const std::string& name, const std::string& id, const std::string& file,
                         const std::string& fontId) {
        ProjectNode& font = section(SectionFonts).addChild(name, ImageFont);
        // The last value is spelled as a std::string because the loop's braced list needs one
        // element type; a bare literal beside the strings would not compile.
        for (const std::string& value : {id, file, fontId, std::string("-1")})
            font.addChild(value);
        return font;
    }
    // The strings form child 3, after the ID and two fixed values.
    ProjectNode& addStringTable(const std::string& name, const std::string& id,
                                const std::vector<std::string>& strings) {
        ProjectNode& table = section(SectionStringTables).addChild(name, ImageStringTable);
        table.addChild(id);
        table.addChild("0");
        table.addChild("");
        addLines(table, strings);
        return table;
    }
    // The lines come before the type in the node, as they do in the parameters.
    ProjectNode& addHex(const std::string& name, const std::string& id,
                        const std::vector<std::string>& lines, const std::string& type) {
        ProjectNode& hex = section(SectionHex).addChild(name, ImageHex);
        hex.addChild(id);
        addLines(hex, lines);
        hex.addChild(type);
        return hex;
    }
    // An empty file name is stored like any other; the generator then leaves the resource out.
    ProjectNode& addData(const std::string& name, const std::string& id, const std::string& file,
                         const std::string& type) {
        ProjectNode& data = section(SectionData).addChild(name, ImageData);
        for (const std::string& value : {id, file, type})
            data.addChild(value);
        return data;
    }
    // The value is kept as text, so a sign as in "-42" needs no conversion.
    ProjectNode& addInteger(const std::string& name, const std::string& id,
                            const std::string& value) {
        ProjectNode& integer = section(SectionInteger).addChild(name, ImageInteger);
        integer.addChild(id);
        integer.addChild(value);
        return integer;
    }
};

} // namespace quillane::test
