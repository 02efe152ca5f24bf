/*
 * Upgrades a project tree in place by appending what older trees lack, and sets node images from
 * positions. ConvertProjectTree decides by counts of children and sections, so a tree that already
 * has the current counts passes unchanged. It fills the Program nodes first, then alerts, the
 * Resource section, missing sections, and finally the Hex and Data entries. The steps gather their
 * outcome in one result, and the project is marked as changed once at the end.
 */
#include "core/project/ConvertTree.h"

#include "core/project/Sections.h"

namespace quillane {

namespace {

// An empty four-picture list, as a new project has it but without files.
void addEmptyPictureList(ProjectNode& program) {
    // The whole list hangs below one node, so it adds a single child to the Program node and
    // completeProgram's count moves on by one.
    ProjectNode& list = program.addChild(">>>");
    for (int i = 0; i < 4; ++i)
        list.addChild("");
    list.child(2).addChild("(None)");
    list.child(3).addChild("0");
}

// Appends the children an older Program node lacks, in their places from child 8 on.
bool completeProgram(Project& project, ProjectNode& program) {
    const bool missing = program.childCount() < ProgramChildCount;
    while (program.childCount() < ProgramChildCount) {
        // The count is the index of the next child, and each pass appends exactly one, so the loop
        // ends at fifteen. A node with 12 children gets "1", "0" and "Unfiled". Below 8 the
        // default case fills the gap with empty children.
        switch (program.childCount()) {
        case 8:
            addEmptyPictureList(program);
            break;
        case 9:
            // Takes an ID from the project, so each Program node completed here draws its own.
            program.addChild(std::to_string(project.takeAutoId()));
            break;
        case 10:
            program.addChild("356");
            break;
        case 11:
            program.addChild("0");
            break;
        case 12:
            // The records were brought to the current shape when the text was read.
            program.addChild("1");
            break;
        case 13:
            program.addChild("0");
            break;
        case 14:
            program.addChild("Unfiled");
            break;
        default:
            program.addChild("");
            break;
        }
    }
    return missing;
}

bool appendToEach(ProjectTree& tree, int section, std::size_t exactCount, const char* text) {
    if (tree.topLevelCount() <= static_cast<std::size_t>(section))
        return false;
    bool changed = false;
    ProjectNode& node = tree.section(section);
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        // Compares for equality, so entries with fewer or more children stay as they are and a
        // second run does not append again.
        if (node.child(i).childCount() == exactCount) {
            node.child(i).addChild(text);
            changed = true;
        }
    }
    return changed;
}

} // namespace

TreeConversion ConvertProjectTree(Project& project) {
    ProjectTree& tree = project.tree;
    TreeConversion result;
    if (tree.empty())
        return result;
    ProjectNode& application = tree.section(SectionApplication);
    // The |= operator does not short-circuit, so later Program nodes are completed even after one
    // has already changed.
    for (std::size_t i = 0; i < application.childCount(); ++i)
        result.converted |= completeProgram(project, application.child(i));

    result.converted |= appendToEach(tree, SectionAlerts, 6, "0");

    // The section count is tested first, since a short tree may have no Resource section to ask.
    if (tree.topLevelCount() > SectionResource && tree.section(SectionResource).childCount() == 2) {
        ProjectNode& resource = tree.section(SectionResource);
        resource.addChild("UserDefined.rcp", ImageScript);
        resource.addChild("UserDefined.h", ImageSource);
        result.converted = result.userDefinedAdded = true;
    }

    // Trees with fewer than eight sections are left alone. The current count is also the index of
    // the next section, so it picks the right name.
    if (tree.topLevelCount() >= 8 && tree.topLevelCount() < SectionCount) {
        while (tree.topLevelCount() < SectionCount)
            tree.addTopLevel(std::string(SectionNames[tree.topLevelCount()]), ImageSection);
        result.converted = true;
    }

    result.converted |= appendToEach(tree, SectionHex, 2, "junk");
    result.converted |= appendToEach(tree, SectionData, 2, "junk");

    // Needed because the tree now differs from the text it was read from.
    if (result.converted)
        project.markIdsChanged();
    return result;
}

// Sets two levels, the sections and their direct children; deeper nodes keep their image.
// Positions decide, so it has to run again after nodes are inserted or moved.
void AssignImages(ProjectTree& tree) {
    for (std::size_t s = 0; s < tree.topLevelCount(); ++s) {
        ProjectNode& section = tree.topLevel(s);
        section.setImageIndex(ImageSection);
        for (std::size_t k = 0; k < section.childCount(); ++k)
            section.child(k).setImageIndex(ResourceImageIndex(static_cast<int>(s), k));
    }
}

} // namespace quillane
