#pragma once

#include "core/designer/BitmapFiles.h"
#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/designer/PaintControl.h"
#include "core/project/Project.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

struct FormRenderRequest {
    std::string_view formName;
    // 1 to 3; it takes the place of the display's own zoom.
    int zoom = 1;
    PaintDisplay display;
    // For form bitmaps and graphical controls; none shows only placeholders.
    PictureLoader* loader = nullptr;
    const Canvas* placeholder = nullptr;
};

struct FormRendering {
    // False when there is no form of that name or its own record is unusable; `problems`
    // then says why and `surface` is empty.
    bool drawn = false;
    // The designer window's whole client area: the form's surface and every control's view
    // over it in record order, as the designer shows the form when it opens.
    Canvas surface;
    // One line per element that could not be drawn as stored, naming it.
    std::vector<std::string> problems;
};

// Draws the form from its records with the painters of the designer. Pictures named
// relative to the project resolve against its directory.
FormRendering RenderForm(const Project& project, const FormRenderRequest& request);

// Draws the form node's records as the context paints them (a preview context gives the
// previews' look); the node need not belong to a project. Nothing is written to a node.
FormRendering RenderFormNode(const ProjectNode& form, const PaintContext& context);

} // namespace quillane
