#pragma once

#include "core/designer/BitmapFiles.h"
#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/project/ProjectTree.h"

#include <optional>
#include <string>
#include <vector>

namespace quillane {

// The preview window's square client area: the Palm screen with the designers' margin at
// zoom 1, placed as the designers place it.
inline constexpr int PreviewSide = 172;

struct PreviewRequest {
    // Colours, the red frame and the colour display; a preview is always drawn at zoom 1
    // without grid.
    PaintDisplay display;
    PictureLoader* loader = nullptr;
    // Shown for every form bitmap.
    const Canvas* placeholder = nullptr;
    // A relative picture name is looked for here first, then in the project directory.
    std::string templateDirectory;
    std::string projectDirectory;
};

struct ResourcePreview {
    // PreviewSide square.
    Canvas picture;
    // The message for the user when the bitmap's picture could not be loaded; the picture
    // then shows the empty screen.
    std::optional<std::string> failure;
    // What of the resource could not be read as stored and was left out or shown as new.
    std::vector<std::string> problems;
};

// The section of the resource kind a template names by its resource node's parent ("Form",
// "Menu", "Bitmap", "String", "Alert", "Category"); nothing for any other text.
std::optional<int> PreviewSection(const ProjectNode& resource);

// The resource as the template preview shows it, by its kind; any other kind leaves the
// window face. Only reads the node. Needs the built-in fonts.
ResourcePreview RenderResourcePreview(const ProjectNode& resource, const PreviewRequest& request);

} // namespace quillane
