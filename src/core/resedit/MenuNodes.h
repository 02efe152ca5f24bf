#pragma once

// The nodes of a menu resource: child 0 the menu ID, then one node per popup (its text the
// title) whose children are the items (text the name; children ID, caption, shortcut).

#include "core/designer/Control.h"
#include "core/project/ProjectTree.h"
#include "core/resedit/MenuPicture.h"

#include <string>
#include <vector>

namespace quillane {

inline constexpr std::size_t MenuItemFields = 3;

int MenuPopupCount(const ProjectNode& menu);
// Popup p (1-based), or null.
const ProjectNode* MenuPopup(const ProjectNode& menu, int p);
ProjectNode* MenuPopup(ProjectNode& menu, int p);
int MenuItemCount(const ProjectNode& menu, int p);
// Item i (1-based) of popup p, or null.
const ProjectNode* MenuItemNode(const ProjectNode& menu, int p, int i);
ProjectNode* MenuItemNode(ProjectNode& menu, int p, int i);

bool IsSeparatorCaption(const std::string& caption);

// The picture of the menu with popup p open and its item i selected.
MenuSketch SketchMenu(const ProjectNode& menu, int p, int i);

// What a hand-edited menu lacks or holds that cannot be read, one line each; empty for a
// sound menu. What is missing reads as 0 or empty.
std::vector<std::string> MenuProblems(const ProjectNode& menu);

// The property holder (element kind 101) of popup p and item i as the nodes hold them.
CONTROL MenuHolder(const ProjectNode& menu, int p, int i);

// Stores the values of `holder` that differ from `before` (the holder as it was loaded from
// the same popup and item) into the nodes; a field written to an item that lacks children
// completes the item. Returns whether a node changed.
bool WriteMenuHolder(ProjectNode& menu, int p, int i, const CONTROL& before, const CONTROL& holder);

// An item node with its three children at the end of `popup`.
ProjectNode& AddMenuItem(ProjectNode& popup, const std::string& name, const std::string& id,
                         const std::string& caption, const std::string& shortcut);

} // namespace quillane
