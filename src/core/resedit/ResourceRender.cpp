/*
 * Finds a resource by name in the project's sections and hands its node to the renderer of that
 * kind. Forms take a route of their own: RenderForm() gets the whole project and the request, and
 * its result is passed on as it is. For the other kinds the picture and the list of problems come
 * from two separate calls on the same node.
 */
#include "core/resedit/ResourceRender.h"

#include "core/project/Sections.h"
#include "core/resedit/AlertRecord.h"
#include "core/resedit/AlertRender.h"
#include "core/resedit/CategoryDialog.h"
#include "core/resedit/CategoryRecord.h"
#include "core/resedit/MenuNodes.h"
#include "core/resedit/MenuRender.h"
#include "core/resedit/StringRecord.h"
#include "core/resedit/StringTips.h"
#include "core/shell/Format.h"

namespace quillane {

FormRendering RenderResource(const Project& project, const FormRenderRequest& request) {
    if (FindResourceNode(project.tree, SectionForms, request.formName))
        return RenderForm(project, request);
    FormRendering result;
    if (const ProjectNode* menu = FindResourceNode(project.tree, SectionMenus, request.formName)) {
        result.surface = RenderMenu(*menu, request.display, request.zoom);
        result.problems = MenuProblems(*menu);
    } else if (const ProjectNode* string =
                   FindResourceNode(project.tree, SectionStrings, request.formName)) {
        result.surface = RenderString(*string, request.display, request.zoom);
        result.problems = ReadString(*string).problems;
    } else if (const ProjectNode* alert =
                   FindResourceNode(project.tree, SectionAlerts, request.formName)) {
        result.surface = RenderAlert(*alert, request.display, request.zoom);
        result.problems = ReadAlert(*alert).problems;
    } else if (const ProjectNode* category =
                   FindResourceNode(project.tree, SectionCategories, request.formName)) {
        result.surface = RenderCategory(*category, request.display, request.zoom);
        result.problems = ReadCategory(*category).problems;
    } else {
        // No section holds the name: the result goes back with this one problem and without
        // `drawn` being set.
        result.problems.push_back(
            Format("There is no form, menu, string, alert or category \"%s\" in the project",
                   std::string(request.formName).c_str()));
        return result;
    }
    // Set even when `problems` has entries, since a resource that is only partly readable still
    // gives a picture.
    result.drawn = true;
    return result;
}

} // namespace quillane
