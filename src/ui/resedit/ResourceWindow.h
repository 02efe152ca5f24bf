#pragma once

#include "core/designer/DisplayColors.h"

namespace quillane {
class ProjectNode;
}

namespace quillane::ui {

// A resource editor window besides the form designer (menu, alert, category, header...).
// The session creates one for a node, shows it as a designer child window of its section's
// kind, and deletes it when another resource opens or the project closes: at most one is
// open. Opening and closing never change the node; only an edit does.
class ResourceWindow {
public:
    virtual ~ResourceWindow() = default;
    // The node the window edits; opening the same node again only raises the window.
    virtual const ProjectNode& resourceNode() const = 0;
    // The settings' colours with the View menu's grid, red frame and zoom; the window
    // redraws with them.
    virtual void applyDisplay(const PaintDisplay& display) = 0;
    // Lets go of the node and the property inspector just before the window is deleted.
    virtual void closeDesigner() = 0;
};

} // namespace quillane::ui
