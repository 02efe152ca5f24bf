/*
 * Creates, deletes and moves nodes of the project tree, and tells beforehand whether a node allows
 * it. SectionOf and the node's level decide what is permitted: CanMoveNode builds on
 * CanDeleteNode, and MoveNode asks CanMoveNode itself, whereas DeleteResourceNode does not ask
 * CanDeleteNode, so its caller must. New resources draw their IDs and the numbers in their names
 * from the project's counters. Adding or removing a node marks the IDs as changed, while a move
 * only marks the project as changed.
 */
#include "core/project/ResourceOperations.h"

#include "core/project/ProjectPaths.h"
#include "core/project/Sections.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

#include <filesystem>
#include <fstream>

namespace quillane {

namespace {

std::string idText(Project& project) {
    return std::to_string(project.takeAutoId());
}

void addList(ProjectNode& parent, std::initializer_list<const char*> lines) {
    ProjectNode& list = parent.addChild(">>>");
    for (const char* line : lines)
        list.addChild(line);
}

// The children follow a fixed order for each kind, and the ID comes first: the import renews child
// 0 as the resource's ID.
void addDefaultChildren(Project& project, ProjectNode& node, int kind) {
    switch (kind) {
    case NewMenu: {
        node.addChild(idText(project));
        ProjectNode& popup = node.addChild("Popup1");
        for (int i = 1; i <= 5; ++i) {
            // The name reads the counter without advancing it, then idText takes that ID, so name
            // and ID share a number.
            ProjectNode& item = popup.addChild("Item" + std::to_string(project.nextAutoId));
            item.addChild(idText(project));
            item.addChild("Menu Item " + std::to_string(i));
            item.addChild("Short Cut " + std::to_string(i));
        }
        break;
    }
    case NewString:
        node.addChild(idText(project));
        addList(node, {"String", "text"});
        break;
    case NewAlert:
        node.addChild(idText(project));
        node.addChild("0");
        node.addChild("0");
        node.addChild("Title");
        addList(node, {"Message", "text"});
        addList(node, {"OK", "Cancel"});
        node.addChild("0");
        break;
    case NewBitmap: {
        node.addChild(idText(project));
        node.addChild("0");
        ProjectNode& pictures = node.addChild(">>>");
        for (int i = 0; i < 4; ++i)
            pictures.addChild("");
        pictures.child(2).addChild("(None)");
        pictures.child(3).addChild("0");
        node.addChild("0");
        break;
    }
    case NewCategory:
        node.addChild(idText(project));
        addList(node, {"Item1", "Item2", "Item3"});
        break;
    case NewFont:
        node.addChild(idText(project));
        node.addChild("");
        // Font IDs have a counter of their own, and the post-increment stores the value before it
        // moves on.
        node.addChild(std::to_string(project.nextFontId++));
        node.addChild("-1");
        break;
    case NewStringTable:
        node.addChild(idText(project));
        node.addChild("0");
        node.addChild("");
        addList(node, {"<Item1>", "<Item2>", "<Item3>"});
        break;
    case NewHex:
        node.addChild(idText(project));
        addList(node, {"<0x00 0x23 \"String\" 0x00 \"String2\">", "<0x00 0x01 0x02>",
                       "<0x00 0x02 0x04>"});
        node.addChild("junk");
        break;
    case NewData:
        node.addChild(idText(project));
        node.addChild("");
        node.addChild("junk");
        break;
    case NewInteger:
        node.addChild(idText(project));
        node.addChild("0");
        break;
    // A form falls here and starts without children, so no ID is taken for it.
    default:
        break;
    }
}

bool isFileKind(int kind) {
    return kind == NewUnit || kind == NewExternModule;
}

// The range spans the file kinds 5 and 7 as well, which NewResource filters out separately. Kind 6
// is skipped because kind + 1 would be SectionResource, for which there is no New kind.
bool isResourceKind(int kind) {
    return kind >= NewForm && kind <= NewInteger && kind != 6;
}

} // namespace

ProjectNode* NewResource(Project& project, int kind) {
    if (!project.projectOpen || !isResourceKind(kind) || isFileKind(kind))
        return nullptr;
    const int section = kind + 1;
    ProjectNode& sectionNode = project.tree.section(section);
    // For NewAlert, kind 3, the section is 4; with the counter at 1005 the node is named
    // Alert1005. The name must be built before addDefaultChildren, whose first ID moves the
    // counter.
    ProjectNode& node =
        sectionNode.addChild(std::string(KindNames[static_cast<std::size_t>(section)]) +
                                 std::to_string(project.nextAutoId),
                             ResourceImageIndex(section, sectionNode.childCount()));
    addDefaultChildren(project, node, kind);
    project.markIdsChanged();
    return &node;
}

AddFileResult AddFileResource(Project& project, int kind, const std::string& chosenPath) {
    const std::string name = ProjectFileName(project.directory, chosenPath);
    if (!IsProjectRelativeName(name)) {
        ReportMessage(MessageInformation,
                      "{Error creating new unit}\n\n\t- You can create unit only in current "
                      "project directory!\n\t- This is Quillane limitation.");
        return AddFileResult::OutsideProjectDirectory;
    }
    const int section = kind == NewUnit ? SectionUnits : SectionExtern;
    ProjectNode& sectionNode = project.tree.section(section);
    for (std::size_t i = 0; i < sectionNode.childCount(); ++i) {
        if (sectionNode.child(i).text() == name) {
            ReportMessage(MessageInformation,
                          "{Error creating new unit}\n\n\t- Alredy in current project!");
            return AddFileResult::AlreadyPresent;
        }
    }
    const std::string file = ResolveProjectPath(project.directory, name);
    std::error_code error;
    // Opening the stream creates an empty file; the test before it keeps an existing file from
    // being truncated.
    if (!std::filesystem::exists(file, error))
        std::ofstream(file, std::ios::binary);
    sectionNode.addChild(name, kind == NewUnit ? ImageSource : ImageExtern);
    project.markIdsChanged();
    return AddFileResult::Added;
}

int SectionOf(const ProjectNode& node) {
    const ProjectNode* top = &node;
    // Climbs to the node without a parent. Level 0 there means a section, whose index among its
    // siblings is the section number; the hidden root has another level and gives -1.
    while (top->parent())
        top = top->parent();
    if (top->level() != 0)
        return -1;
    return static_cast<int>(top->indexInParent());
}

bool CanDeleteNode(const ProjectNode& node) {
    if (node.level() != 1)
        return false;
    switch (SectionOf(node)) {
    case SectionApplication:
    case SectionResource:
        return false;
    case SectionUnits:
        // The first unit is the main source and cannot leave the project.
        return node.indexInParent() > 0;
    default:
        return true;
    }
}

std::string DeleteNodeQuestion(const ProjectNode& node) {
    const int section = SectionOf(node);
    const char* format =
        section == SectionUnits || section == SectionExtern || section == SectionFonts
            ? "This action only removes the file from the project.\n\n\t- It does not delete "
              "the file from your hard disk.\n\nAre you sure you want to remove  {%s} ?"
            : "This action delete resource from project.\n\n\t- You can not undo this "
              "action.\n\nTo Delete {%s} ?";
    return Format(format, node.text().c_str());
}

void DeleteResourceNode(Project& project, ProjectNode& node) {
    ProjectNode* parent = node.parent();
    if (!parent)
        return;
    // The project's pointer to the current node is cleared first, or it would point to a destroyed
    // node. The reference passed in is invalid after deleteChild.
    if (project.currentResourceNode == &node)
        project.currentResourceNode = nullptr;
    parent->deleteChild(node.indexInParent());
    project.markIdsChanged();
}

bool CanMoveNode(const ProjectNode& node, MoveDirection direction) {
    if (!CanDeleteNode(node))
        return false;
    if (SectionOf(node) != SectionUnits)
        return true;
    // Index 0 of Units stays with the main source. The unit at index 1 therefore cannot go Up, and
    // no unit can go to Top; the one at index 2 can go Up to 1.
    const bool second = node.indexInParent() == 1;
    return direction == MoveDirection::Down || direction == MoveDirection::Bottom ||
           (direction == MoveDirection::Up && !second);
}

bool MoveNode(Project& project, ProjectNode& node, MoveDirection direction) {
    ProjectNode* parent = node.parent();
    if (!parent || !CanMoveNode(node, direction))
        return false;
    const std::size_t from = node.indexInParent();
    // The parent holds at least this node, so the subtraction cannot wrap.
    const std::size_t last = parent->childCount() - 1;
    std::size_t to = from;
    switch (direction) {
    case MoveDirection::Up:
        to = from > 0 ? from - 1 : 0;
        break;
    case MoveDirection::Down:
        to = from < last ? from + 1 : last;
        break;
    case MoveDirection::Top:
        to = 0;
        break;
    case MoveDirection::Bottom:
        to = last;
        break;
    }
    // For the last node, Down gives the same index again; nothing moves and the project is not
    // marked as changed.
    if (to == from)
        return false;
    parent->moveChild(from, to);
    project.markChanged();
    return true;
}

bool MayExpandNode(const ProjectNode& node, bool expandSetting) {
    return node.level() == 0 || expandSetting;
}

} // namespace quillane
