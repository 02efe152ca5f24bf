/*
 * Paints a bitmap's picture file onto a view, falling back to the placeholder when there is none
 * to show. Both painters get the picture from LoadPicture, which turns a missing name, loader or
 * picture into the same empty result. The form painter sizes the view to the picture and reports a
 * failed load, while the graphic painter keeps the view's size and stays silent.
 */
#include "core/designer/BitmapPainters.h"

#include "core/designer/Painters.h"
#include "core/project/ProjectFiles.h"
#include "core/shell/Messages.h"

namespace quillane {

namespace {

constexpr const char* BitmapLoadError = "{Could not load or display bitmap}\n\n\t- Bitmap file "
                                        "does not exist or\n\t- Bitmap file format is wrong or "
                                        "damaged";

void CopyOpaque(Canvas& view, const Canvas& picture, int z) {
    // A key colour that is replaced by itself leaves every pixel as it is.
    const Colour any = Black;
    view.copyScaled(picture, picture.bounds(), 0, 0, z, any, any);
}

void ShowPlaceholder(Canvas& view, const PaintDisplay& display, const PictureSource& source,
                     int z) {
    const Canvas* placeholder = source.placeholder;
    if (!placeholder || placeholder->width() == 0 || placeholder->height() == 0) {
        SizeView(view, view.width(), view.height(), display.background);
        return;
    }
    SizeView(view, placeholder->width() * z, placeholder->height() * z, display.background);
    view.copyScaled(*placeholder, placeholder->bounds(), 0, 0, z, TransparentKey(*placeholder),
                    display.background);
}

} // namespace

std::optional<Canvas> LoadPicture(const PictureSource& source, const std::string& file) {
    if (file.empty() || !source.loader)
        return std::nullopt;
    std::optional<Canvas> picture =
        source.loader->load(ResolveProjectFile(file, source.projectDirectory));
    // An empty canvas counts as a failed load, so PaintFormBitmap never derives the view's size
    // from one.
    if (picture && (picture->width() == 0 || picture->height() == 0))
        return std::nullopt;
    return picture;
}

void PaintFormBitmap(Canvas& view, const PaintDisplay& display, const PictureSource& source,
                     const std::string& file, int z) {
    // Tested here because LoadPicture gives nothing for an empty name too, and that case must not
    // raise the message.
    if (file.empty()) {
        ShowPlaceholder(view, display, source, z);
        return;
    }
    const std::optional<Canvas> picture = LoadPicture(source, file);
    if (!picture) {
        ShowPlaceholder(view, display, source, z);
        ReportMessage(MessageError, BitmapLoadError);
        return;
    }
    // A 16 by 10 picture at z 2 asks for a view of 32 by 20. Sizing comes first because copyScaled
    // cuts at the view's clip.
    SizeView(view, picture->width() * z, picture->height() * z, display.background);
    CopyOpaque(view, *picture, z);
}

void PaintGraphicBitmap(Canvas& view, const PaintDisplay& display, const PictureSource& source,
                        const std::string& file, int z) {
    view.setFillColour(display.background);
    // Covers what a smaller picture leaves bare, since this view is not resized.
    view.fillRect(view.bounds(), display.background);
    const std::optional<Canvas> picture = LoadPicture(source, file);
    if (picture)
        CopyOpaque(view, *picture, z);
    else if (source.placeholder)
        CopyOpaque(view, *source.placeholder, z);
}

} // namespace quillane
