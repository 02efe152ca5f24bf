/*
 * Builds a new project in memory and its starter files on disk. CreateProjectContent sets the
 * project's names and ID counter first, because the icon copies, the Program node and the form all
 * draw on them. The sections must exist before nodes are added to them. A file that cannot be
 * copied or created is reported, and the work goes on with the nodes still naming it.
 */
#include "core/project/NewProject.h"

#include "core/project/ControlRecord.h"
#include "core/project/NewControl.h"
#include "core/project/ProjectSideFiles.h"
#include "core/project/ResourceOperations.h"
#include "core/project/Sections.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace quillane {

namespace fs = std::filesystem;

// Sections are later looked up by position, so the order of SectionNames has to agree with the
// section constants.
void AddSectionNodes(ProjectTree& tree) {
    for (std::string_view name : SectionNames)
        tree.addTopLevel(std::string(name), ImageSection);
}

namespace {

// Indexed in step with IconFiles: entry 2, for example, is the picture with suffix "16".
constexpr std::array<const char*, 4> DepthSuffixes = {"", "4", "16", "256"};

bool copyReplacing(const fs::path& from, const fs::path& to) {
    std::error_code error;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
}

// Copies the template pictures of one icon list; the list names them all the same, by file
// name, so that the project keeps working when its folder moves.
IconFiles copyIcons(const std::string& templateDirectory, const std::string& directory,
                    const std::string& name, const char* infix) {
    // With name Demo and infix Small, depth 2 copies QuillaneSmall16.bmp to DemoSmall16.bmp. All
    // four names are returned even when a copy fails, so the icon list keeps its full length.
    const IconFiles files = IconFileNames(name, infix);
    for (std::size_t depth = 0; depth < files.size(); ++depth) {
        const char* suffix = DepthSuffixes[depth];
        const fs::path source =
            fs::path(templateDirectory) / (std::string("Quillane") + infix + suffix + ".bmp");
        const fs::path destination = fs::path(directory) / files[depth];
        if (!copyReplacing(source, destination))
            ReportMessage(MessageError,
                          Format("{Error Copying\n}\tSource:{%s} to\n\tDestination: {%s}\n\nCheck "
                                 "patern bitmap {Quillane%s%s.bmp}. It must be in Quillane "
                                 "directory",
                                 source.string().c_str(), destination.string().c_str(), infix,
                                 suffix));
    }
    return files;
}

void copyStarterSource(const std::string& templateDirectory, const fs::path& destination) {
    std::error_code error;
    // Only an existing file raises the question, and answering No keeps it; otherwise the template
    // replaces it.
    if (fs::exists(destination, error) &&
        ReportMessage(MessageYesNo, Format("File {%s} alredy exists!\n\n To OverWrite ?",
                                           destination.string().c_str())) == ResultNo)
        return;
    const fs::path source = fs::path(templateDirectory) / "Quillane.ptr";
    if (!copyReplacing(source, destination))
        ReportMessage(MessageError,
                      Format("{Error Copying\n}\tSource:{%s} to\n\tDestination: {%s}\n\nCheck "
                             "startup file {Quillane.ptr}. It must be in Quillane directory",
                             source.string().c_str(), destination.string().c_str()));
}

// Opening with trunc is all that is needed: it creates the file or empties one already there.
// `failure` must hold exactly one %s, which receives the name.
void createEmpty(const fs::path& path, const char* failure, const std::string& name) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        ReportMessage(MessageError, Format(failure, name.c_str()));
}

} // namespace

void CreateProjectContent(Project& project, const std::string& path,
                          const std::string& templateDirectory, int autoId) {
    // Clearing the tree invalidates pointers to its nodes, which is why currentResourceNode is
    // reset below.
    project.tree.clear();
    AddSectionNodes(project.tree);
    const fs::path file = fs::absolute(path);
    project.path = file.string();
    project.name = file.stem().string();
    project.directory = file.parent_path().string();
    project.projectOpen = true;
    // Has to be set before the first form is made, since AddNewFormRecords adds the button only
    // while this flag is on.
    project.unsavedNewProject = true;
    // AddProgramNode and the form records take their IDs from this counter, so it must hold the
    // starting value before they run.
    project.nextAutoId = autoId;
    project.nextFontId = 128;
    project.currentResourceNode = nullptr;

    const std::string& name = project.name;
    const IconFiles large = copyIcons(templateDirectory, project.directory, name, "");
    const IconFiles small = copyIcons(templateDirectory, project.directory, name, "Small");
    AddProgramNode(project, name, large, small);
    AddStarterFileNodes(project.tree, name);

    const fs::path directory(project.directory);
    copyStarterSource(templateDirectory, directory / (name + ".c"));
    createEmpty(directory / (name + ".rcp"), "Error Creating File: {%s.rcp}", name);
    createEmpty(directory / (name + ".h"), "Error Creating File: {%s.h}", name);
    CreateUserDefinedFiles(project.directory);

    // When no form node comes back, the project is left without starter records.
    if (ProjectNode* form = NewResource(project, NewForm))
        AddNewFormRecords(project, *form);
}

IconFiles IconFileNames(const std::string& name, const char* infix) {
    IconFiles files;
    for (std::size_t depth = 0; depth < files.size(); ++depth)
        files[depth] = name + infix + DepthSuffixes[depth] + ".bmp";
    return files;
}

// Children are found by position elsewhere, so their order is fixed: 0 is the stored ID counter, 2
// the project name, 7 and 8 the large and small icon lists. Inserting a child would shift those
// that follow.
ProjectNode& AddProgramNode(Project& project, const std::string& name, const IconFiles& large,
                            const IconFiles& small) {
    ProjectNode& program =
        project.tree.section(SectionApplication).addChild("Program", ImageSection);
    // Reads the counter without advancing it, so with a start of 1001 children 0 and 1 both get
    // 1001, child 5 gets 1002 and child 9 gets 1003. storeAutoId later overwrites child 0 with the
    // current counter.
    program.addChild(std::to_string(project.nextAutoId));
    program.addChild(std::to_string(project.takeAutoId()));
    program.addChild(name);
    program.addChild("1");
    program.addChild("0.09");
    program.addChild(std::to_string(project.takeAutoId()));
    // At most four characters; a shorter name is taken whole.
    program.addChild(name.substr(0, 4));
    for (const IconFiles* files : {&large, &small}) {
        ProjectNode& list = program.addChild(">>>");
        for (const std::string& file : *files)
            list.addChild(file);
        // These hang below the third and fourth pictures rather than beside them, so the list
        // itself keeps four children.
        list.child(2).addChild("(None)");
        list.child(3).addChild("0");
    }
    program.addChild(std::to_string(project.takeAutoId()));
    for (const char* text : {"365", "0", "1", "1000", "My Programs"})
        program.addChild(text);
    return program;
}

// The project's .rcp and .h must stay the first two resource files, because SaveProjectAs renames
// children 0 and 1.
void AddStarterFileNodes(ProjectTree& tree, const std::string& name) {
    tree.section(SectionUnits).addChild(name + ".c", ImageMainSource);
    ProjectNode& resource = tree.section(SectionResource);
    resource.addChild(name + ".rcp", ImageScript);
    resource.addChild(name + ".h", ImageSource);
    resource.addChild("UserDefined.rcp", ImageScript);
    resource.addChild("UserDefined.h", ImageSource);
}

// The form's own record is added first, so it becomes child 0 of an empty form and takes the lower
// ID.
void AddNewFormRecords(Project& project, ProjectNode& form) {
    form.addChild(NewControlRecordText(KindForm, project.takeAutoId()));
    if (project.unsavedNewProject)
        NewControlRecord(project, form, KindButton);
    project.markIdsChanged();
}

} // namespace quillane
