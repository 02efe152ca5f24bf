/*
 * Empties a project and fills its tree with generated forms, strings, alerts and menus, so a
 * benchmark has a large input without reading a file. BuildSyntheticProject is the way in: it lays
 * down the sections first, because the two helpers look their section up in the tree, then adds
 * the forms and after them the other resources. Every form, control, string, alert, menu and menu
 * item draws its ID from the project's one counter, so that counter is written into the tree only
 * when the last of them exists.
 */
#pragma once

// A large project built in memory for the benchmarks: forms with every control kind
// (labels and lists with their child lines), strings, alerts and menus.

#include "core/project/ControlRecord.h"
#include "core/project/NewProject.h"
#include "core/project/Project.h"
#include "core/project/Sections.h"
#include "core/project/TextHelpers.h"

#include <string>

namespace quillane::bench {

// controlsPerForm counts the form's own record, so the default of 40 gives 39 controls on each
// form and 39,000 in all.
struct SyntheticProjectSize {
    int forms = 1000;
    int controlsPerForm = 40;
    int strings = 1000;
    int alerts = 1000;
    int menus = 1000;
};

inline void AddSyntheticForm(Project& project, int index, int controls) {
    const int formId = project.takeAutoId();
    // A node reference is used only while children are added below it, not after a sibling has
    // been added, so nothing here rests on whether addChild moves siblings.
    ProjectNode& form =
        project.tree.section(SectionForms).addChild("Form" + std::to_string(formId), ImageForm);
    form.addChild(std::to_string(formId) + ",Form" + std::to_string(formId) +
                  ",0,0,0,160,160,1,0,0,0,0,0,1,Form number " + std::to_string(index) + ", main,");
    for (int c = 1; c < controls; ++c) {
        // Kind 0 is left out: c = 1 gives kind 1, c = ControlKindCount - 1 gives the highest kind,
        // and c = ControlKindCount starts again at 1.
        const int kind = 1 + (c - 1) % (ControlKindCount - 1);
        ProjectNode& record = form.addChild(NewControlRecordText(kind, project.takeAutoId()));
        if (kind == KindLabel)
            for (const char* line : {"First line of the label", " indented second line "})
                record.addChild(AddBrackets(line));
        if (kind == KindList)
            for (const char* item : {"Apples", "Pears", "Plums, ripe"})
                record.addChild(AddBrackets(item));
    }
}

inline void AddSyntheticResources(Project& project, const SyntheticProjectSize& size) {
    for (int i = 0; i < size.strings; ++i) {
        const int id = project.takeAutoId();
        ProjectNode& string = project.tree.section(SectionStrings)
                                  .addChild("String" + std::to_string(id), ImageString);
        string.addChild(std::to_string(id));
        ProjectNode& lines = string.addChild(">>>");
        lines.addChild("<A string resource of some length, as users write them.>");
        lines.addChild("<>");
    }
    for (int i = 0; i < size.alerts; ++i) {
        const int id = project.takeAutoId();
        ProjectNode& alert =
            project.tree.section(SectionAlerts).addChild("Alert" + std::to_string(id), ImageAlert);
        alert.addChild(std::to_string(id));
        for (const char* text : {"0", "1", "Are you sure?"})
            alert.addChild(text);
        ProjectNode& message = alert.addChild(">>>");
        message.addChild("<Message>");
        message.addChild("<text>");
        ProjectNode& buttons = alert.addChild(">>>");
        buttons.addChild("<OK>");
        buttons.addChild("<Cancel>");
        alert.addChild("0");
    }
    for (int i = 0; i < size.menus; ++i) {
        const int id = project.takeAutoId();
        ProjectNode& menu =
            project.tree.section(SectionMenus).addChild("Menu" + std::to_string(id), ImageMenu);
        menu.addChild(std::to_string(id));
        for (const char* title : {"Edit", "Options"}) {
            ProjectNode& pulldown = menu.addChild(title);
            for (const char* caption : {"Undo", "-", "Preferences..."}) {
                // A menu uses seven IDs, one for itself and one for each of its six items; the
                // pulldowns take none.
                const int itemId = project.takeAutoId();
                ProjectNode& item = pulldown.addChild("Item" + std::to_string(itemId));
                item.addChild(std::to_string(itemId));
                item.addChild(caption);
                item.addChild(caption[0] == '-' ? "" : "U");
            }
        }
    }
}

// Fills `project` with a synthetic project named `name`, its counter stored in the tree.
inline void BuildSyntheticProject(Project& project, const std::string& name,
                                  const SyntheticProjectSize& size = {}) {
    project.tree.clear();
    AddSectionNodes(project.tree);
    // Set back before the forms and resources draw their IDs, so a project that is filled again
    // does not go on from its old counter.
    project.nextAutoId = 1001;
    AddProgramNode(project, name, IconFileNames(name, ""), IconFileNames(name, "Small"));
    for (int f = 0; f < size.forms; ++f)
        AddSyntheticForm(project, f, size.controlsPerForm);
    AddSyntheticResources(project, size);
    AddStarterFileNodes(project.tree, name);
    project.tree.program().child(0).setText(std::to_string(project.nextAutoId));
}

} // namespace quillane::bench
