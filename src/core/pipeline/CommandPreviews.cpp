/*
 * Composes the command lines of a build without running any of them. The open project or the
 * placeholders give the names and units, a ToolChain made from these and the settings composes
 * each step, and just its display text is kept. Whether the tool chain is set to multi-build
 * decides which steps fill the entries.
 */
#include "core/pipeline/CommandPreviews.h"

#include "core/pipeline/Builder.h"
#include "core/project/Sections.h"

namespace quillane {

PreviewProject PlaceholderProject() {
    return {{"FileName", "AppName", "AppId", {}}, {"File1.c", "File2.c"}};
}

PreviewProject PreviewProjectOf(const Project& project) {
    if (!project.projectOpen)
        return PlaceholderProject();
    PreviewProject preview{ProjectNamesOf(project), {}};
    const ProjectNode& units = project.tree.section(SectionUnits);
    for (std::size_t k = 0; k < units.childCount(); ++k)
        preview.units.push_back(units.child(k).text());
    return preview;
}

CommandPreviews PreviewCommands(const Settings& settings, const PreviewProject& project) {
    const ToolChain tools(settings, project.names);
    // Linking is given the objects of all units, while the compile preview below shows the first
    // unit alone.
    ObjectList objects;
    for (const std::string& unit : project.units)
        objects.add(SplitUnitName(unit));

    CommandPreviews previews;
    previews.pilrc = {tools.compileResources().display};
    // Guards front() against a project without units. With File1.c and File2.c, compile holds one
    // line in a single build and three in a multi-build.
    if (!project.units.empty())
        previews.compile.push_back(tools.compileUnit(SplitUnitName(project.units.front())).display);
    if (tools.multiBuild()) {
        previews.compile.push_back(tools.generateSections().display);
        previews.compile.push_back(tools.compileSections().display);
        previews.link = {tools.linkMulti(objects).display};
        previews.buildPrc = {tools.buildPrcMulti().display};
    } else {
        previews.link = {tools.linkSingle(objects).display};
        previews.objRes = {tools.extractResources().display};
        previews.buildPrc = {tools.buildPrcSingle().display};
    }
    return previews;
}

} // namespace quillane
