#pragma once

#include "core/project/Project.h"

#include <string>

namespace quillane {

// The kinds of the New commands; a new node goes into section kind + 1.
enum NewResourceKind : int {
    NewForm = 0,
    NewMenu = 1,
    NewString = 2,
    NewAlert = 3,
    NewBitmap = 4,
    NewUnit = 5,
    NewExternModule = 7,
    NewCategory = 8,
    NewFont = 9,
    NewStringTable = 10,
    NewHex = 11,
    NewData = 12,
    NewInteger = 13,
};

// Adds a resource of a non-file kind with its default children; null for a file kind or
// an unknown one.
ProjectNode* NewResource(Project& project, int kind);

enum class AddFileResult { Added, OutsideProjectDirectory, AlreadyPresent };

// Adds a unit or an external module chosen by the user inside the project folder, by its
// name relative to that folder, creating the file when missing; reports why when it cannot.
AddFileResult AddFileResource(Project& project, int kind, const std::string& chosenPath);

bool CanDeleteNode(const ProjectNode& node);
// The question asked before a node leaves the project.
std::string DeleteNodeQuestion(const ProjectNode& node);
// Removes the node with its subtree; files on disk stay.
void DeleteResourceNode(Project& project, ProjectNode& node);

enum class MoveDirection { Up, Down, Top, Bottom };

bool CanMoveNode(const ProjectNode& node, MoveDirection direction);
// False when the node stays where it is.
bool MoveNode(Project& project, ProjectNode& node, MoveDirection direction);

// Whether the view may expand the node: sections always, deeper nodes only with the
// Expand setting on.
bool MayExpandNode(const ProjectNode& node, bool expandSetting);

// The section a node belongs to, or -1 for the hidden root.
int SectionOf(const ProjectNode& node);

} // namespace quillane
