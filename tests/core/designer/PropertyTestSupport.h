#pragma once

#include "core/designer/ElementEditor.h"
#include "core/designer/PropertySheet.h"
#include "core/project/ControlRecord.h"
#include "core/project/NewProject.h"
#include "core/project/Project.h"
#include "core/project/Sections.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace quillane::test {

// A form designer as the inspector sees it: its elements and the calls it received.
class FakeElementEditor : public ElementEditor {
public:
    void elementChanged(CONTROL& element) override { changed.push_back(&element); }
    void selectElementById(int id) override { selected.push_back(id); }
    std::vector<std::string> controlList() const override {
        std::vector<std::string> items;
        for (const CONTROL* element : elements) {
            std::string item = std::to_string(element->id) + "," + element->name;
            if (controlType)
                item += " (" + std::string(ControlKindNames.at(element->kind)) + ")";
            items.push_back(item);
        }
        return items;
    }

    std::vector<CONTROL*> elements;
    bool controlType = true;
    std::vector<CONTROL*> changed;
    std::vector<int> selected;
};

// The property grid's own rules behind the inspector the designers talk to, so that an
// edit travels as the project window sends it.
class SheetInspector : public ElementInspector {
public:
    explicit SheetInspector(Project& project) : sheet(project) {}
    void showElement(ElementEditor& editor, CONTROL& element, int kind) override {
        ++shown;
        sheet.show(editor, element, kind);
    }
    void clearElement() override {
        ++cleared;
        sheet.clear();
    }
    void controlListChanged(ElementEditor*) override {}

    // The row with this caption, typed into and committed.
    CommitResult type(std::string_view caption, std::string_view text) {
        for (std::size_t row = 0; row < sheet.rowCount(); ++row)
            if (sheet.caption(row) == caption)
                return sheet.commit(row, text);
        ADD_FAILURE() << "no row " << caption;
        return CommitResult::Unchanged;
    }
    std::string cell(std::string_view caption) const {
        for (std::size_t row = 0; row < sheet.rowCount(); ++row)
            if (sheet.caption(row) == caption)
                return sheet.cellText(row);
        return "(no row)";
    }

    PropertySheet sheet;
    int shown = 0;
    int cleared = 0;
};

// A project with a menu, a help string, a bitmap, a custom font and one form holding a
// button and a list, the form being the current resource.
struct PropertyProject {
    PropertyProject() {
        AddSectionNodes(project.tree);
        project.projectOpen = true;
        addResource(SectionMenus, "MainMenu", "2000");
        addResource(SectionStrings, "HelpText", "3000");
        addResource(SectionBitmaps, "Logo", "4000");
        ProjectNode& font = project.tree.section(SectionFonts).addChild("BigFont");
        for (const char* child : {"5000", "big.txt", "130", "-1"})
            font.addChild(child);
        form = &project.tree.section(SectionForms).addChild("Main");
        form->addChild("1004,Main,0,0,0,160,160,1,0,0,0,0,1005,2,Main Title,");
        form->addChild("1005,OK,1,40,40,37,12,1,1,0,1,1,0,0,0,0,OK,");
        form->addChild("1006,Choices,8,50,50,40,40,1,1,2,0,>>>,");
        project.currentResourceNode = form;
    }
    void addResource(int section, const char* name, const char* id) {
        project.tree.section(section).addChild(name).addChild(id);
    }

    Project project;
    ProjectNode* form = nullptr;
};

// Elements as the designers fill them from their records.
inline CONTROL FormElement() {
    CONTROL form;
    form.kind = KindForm;
    form.id = 1004;
    form.name = "Main";
    form.w = 160;
    form.h = 160;
    form.defaultButtonId = 1005;
    form.frameWidth = 2;
    form.text = "Main Title";
    return form;
}

inline CONTROL ButtonElement() {
    CONTROL button;
    button.kind = KindButton;
    button.id = 1005;
    button.name = "OK";
    button.x = 40;
    button.y = 40;
    button.w = 37;
    button.h = 12;
    button.frame = true;
    button.plainFrame = true;
    button.text = "OK";
    return button;
}

} // namespace quillane::test
