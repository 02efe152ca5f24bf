/*
 * Renders a resource as a still picture for a preview window, together with the problems found
 * while reading it. RenderResourcePreview picks the painter by the section the resource's parent
 * names. Apart from forms, whose rendered surface is returned directly, the painters work on a
 * surface that holds the Palm screen with its margin, and InWindow then places that surface in the
 * client area. All of them draw at zoom 1 without a grid, and the nodes are only read.
 */
#include "core/resedit/ResourcePreview.h"

#include "core/designer/FormPainter.h"
#include "core/designer/FormRender.h"
#include "core/designer/PaintControl.h"
#include "core/designer/Painters.h"
#include "core/designer/PalmText.h"
#include "core/designer/Symbols.h"
#include "core/editor/PalmLetters.h"
#include "core/project/ProjectPaths.h"
#include "core/project/Sections.h"
#include "core/resedit/AlertIcons.h"
#include "core/resedit/AlertLayout.h"
#include "core/resedit/AlertRecord.h"
#include "core/resedit/BitmapRecord.h"
#include "core/resedit/CategoryDialog.h"
#include "core/resedit/CategoryRecord.h"
#include "core/resedit/MenuNodes.h"
#include "core/resedit/MenuPicture.h"
#include "core/resedit/StringRecord.h"
#include "core/resedit/StringTips.h"
#include "core/shell/Format.h"
#include "core/shell/WindowLayout.h"

#include <algorithm>
#include <array>

namespace quillane {

namespace {

constexpr const char* BitmapFailure =
    "{Could not load or display bitmap}\n\n\t- File:{%s}\n\t- Bitmap file does not exist "
    "or\n\t- Bitmap file format is wrong or damaged";
constexpr std::string_view CategoryTitle = "Category";
// Any help ID puts the information mark into the title bar.
constexpr int CategoryHelpId = 1;
constexpr int CategoryNameFont = 0;
constexpr int ButtonFont = 0;

// The sections that have a preview. A section added here also needs its case in
// RenderResourcePreview, otherwise it gets the blank default picture.
constexpr std::array<int, 6> PreviewSections = {SectionForms,   SectionMenus,  SectionBitmaps,
                                                SectionStrings, SectionAlerts, SectionCategories};

// Works on a copy, so the caller's zoom and grid stay as they are, and the other display settings
// carry over.
PaintDisplay AtZoomOne(const PaintDisplay& display) {
    PaintDisplay shown = display;
    shown.zoom = 1;
    shown.grid = false;
    return shown;
}

// A Palm screen position on the form's surface, which holds the screen with its margin.
int OnSurface(int palm) {
    return palm + DesignerMargin;
}

// Both corners move by the same margin, so width and height are unchanged.
Rect OnSurface(const Rect& palm) {
    return {OnSurface(palm.left), OnSurface(palm.top), OnSurface(palm.right),
            OnSurface(palm.bottom)};
}

// The window's client area with the form's surface at the designers' offset.
Canvas InWindow(const Canvas& surface, const PaintDisplay& display) {
    Canvas client(PreviewSide, PreviewSide, display.window);
    client.copyScaled(surface, surface.bounds(), FormSurfaceOffset, FormSurfaceOffset, 1, 0, 0);
    return client;
}

// A modal dialog on the screen.
Canvas DialogSurface(const PaintDisplay& display, const Rect& dialog, std::string_view title,
                     int font, int helpId) {
    // The dialog's position goes in as Palm screen coordinates, without OnSurface. What callers
    // draw on the returned surface has to be in surface coordinates.
    FormLook look;
    look.x = dialog.left;
    look.y = dialog.top;
    look.w = dialog.width();
    look.h = dialog.height();
    look.title = title;
    look.font = font;
    look.modal = true;
    look.helpId = helpId;
    look.redFrame = display.redFrame;
    Canvas surface;
    PaintPreviewForm(surface, display, look, 1);
    return surface;
}

// The empty screen, as a menu and a bitmap have it below them.
Canvas ScreenSurface(const PaintDisplay& display) {
    FormLook screen;
    screen.redFrame = display.redFrame;
    Canvas surface;
    PaintPreviewForm(surface, display, screen, 1);
    return surface;
}

// Where stored lines go: the first at (x, top), each next `step` lower, cut at `box` as
// the device cuts what a window holds.
struct LinePlace {
    int x = 0;
    int top = 0;
    int step = 0;
    int font = 0;
    // In surface coordinates, as x and top are.
    Rect box;
};

// The lines as they are stored, escapes and all.
void DrawStoredLines(Canvas& surface, const PaintDisplay& display,
                     const std::vector<std::string>& lines, const LinePlace& place) {
    // The clip holds for these lines only. It is reset at the end because buttons and arrows are
    // drawn on the same surface afterwards and would otherwise be cut at this box.
    surface.setClip(place.box);
    surface.setFillColour(display.background);
    SelectPalmFont(surface, 1, place.font, true);
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawPalmText(surface, place.x, place.top + place.step * static_cast<int>(i), lines[i], 1,
                     place.font, true);
    surface.resetClip();
}

// Takes the whole request because rendering a form also needs the picture loader, the placeholder
// and the project directory. It therefore sets zoom 1 itself.
ResourcePreview PreviewForm(const ProjectNode& form, const PreviewRequest& request) {
    PaintContext context;
    context.display = AtZoomOne(request.display);
    context.pictures = {request.loader, request.placeholder, request.projectDirectory};
    context.preview = true;
    FormRendering rendering = RenderFormNode(form, context);
    ResourcePreview preview;
    // A form that could not be drawn leaves an empty picture in the window colour; its problems
    // are still passed on below.
    preview.picture = rendering.drawn ? std::move(rendering.surface)
                                      : Canvas(PreviewSide, PreviewSide, context.display.window);
    preview.problems = std::move(rendering.problems);
    return preview;
}

ResourcePreview PreviewMenu(const ProjectNode& menu, const PaintDisplay& display) {
    // The first popup open, none of its items selected.
    const MenuSketch sketch = SketchMenu(menu, 1, 0);
    Canvas surface;
    PaintMenu(surface, display, sketch, LayOutPreviewMenu(sketch), 1);
    return {InWindow(surface, display), std::nullopt, MenuProblems(menu)};
}

// The stored name as found beside the template, else in the project. A relative name is
// never looked for in whatever directory the program happens to be in.
std::optional<Canvas> LoadTemplatePicture(const std::string& file, const PreviewRequest& request) {
    // Without a loader nothing can be found, which PreviewBitmap reports in the same way as a
    // missing file.
    if (file.empty() || !request.loader)
        return std::nullopt;
    std::vector<std::string> places;
    for (const std::string* directory : {&request.templateDirectory, &request.projectDirectory}) {
        // Only a relative name needs a directory. An absolute one is still tried when the
        // directory is empty.
        if (directory->empty() && IsProjectRelativeName(file))
            continue;
        // Both directories can lead to the same path, for instance when they are equal. Keeping it
        // once avoids loading a bad file twice.
        std::string place = ResolveProjectPath(*directory, file);
        if (std::find(places.begin(), places.end(), place) == places.end())
            places.push_back(std::move(place));
    }
    // A picture without width or height counts as not loaded, so the next place gets its turn.
    for (const std::string& place : places)
        if (std::optional<Canvas> picture = request.loader->load(place);
            picture && picture->width() > 0 && picture->height() > 0)
            return picture;
    return std::nullopt;
}

ResourcePreview PreviewBitmap(const ProjectNode& bitmap, const PreviewRequest& request,
                              const PaintDisplay& display) {
    const BitmapReading reading = ReadBitmap(bitmap);
    const int type = reading.values.pictureType;
    // A family shows its black and white picture.
    const std::size_t depth =
        type >= DepthBlackWhite && type <= DepthColor ? static_cast<std::size_t>(type) : 0;
    // The type serves as an index here, so one outside the depth range was turned into 0 above.
    const std::string& file = reading.values.pictures[depth];

    // The empty screen is ready before the file is looked for, so every outcome has a picture. No
    // stored name is no failure; a name that cannot be loaded is one, and its text shows the name
    // as stored.
    ResourcePreview preview{InWindow(ScreenSurface(display), display), std::nullopt,
                            reading.problems};
    if (file.empty())
        return preview;
    if (const std::optional<Canvas> picture = LoadTemplatePicture(file, request)) {
        const int at = DesignerOrigin(1);
        // A key replaced by itself: every pixel copied as it is.
        preview.picture.copyScaled(*picture, picture->bounds(), at, at, 1, Black, Black);
    } else {
        preview.failure = Format(BitmapFailure, file.c_str());
    }
    return preview;
}

ResourcePreview PreviewString(const ProjectNode& string, const PaintDisplay& display) {
    const StringReading reading = ReadString(string);
    const std::vector<std::string>& stored = reading.values.lines;
    Canvas surface = DialogSurface(display, TipsDialog, TipsTitle, TipsTextFont, 0);
    // Only the lines the dialog has room for are copied. Taking the smaller count keeps the end of
    // the range inside a shorter list.
    const std::vector<std::string> shown(
        stored.begin(),
        stored.begin() + static_cast<std::ptrdiff_t>(std::min(stored.size(), TipsVisibleLines)));
    DrawStoredLines(surface, display, shown,
                    {OnSurface(TipsTextLeft), OnSurface(TipsFirstLineTop), TipsLineHeight,
                     TipsTextFont, OnSurface(TipsDialog)});
    const Rect done = OnSurface(TipsDoneButton);
    PaintSmallButton(surface, display, done.left, done.top, done.width(), done.height(),
                     TipsDoneLabel, TipsDoneFont);
    // Asks the stored lines, since `shown` was already cut to the visible count and could never
    // exceed it.
    if (stored.size() > TipsVisibleLines) {
        // The arrows' picture reaches over the frame, which shows through it.
        surface.setClip(OnSurface(TipsDialog));
        const int x = OnSurface(TipsArrowsLeft);
        const int y = OnSurface(TipsArrowsTop);
        surface.setFillColour(display.background);
        // The down arrow sits exactly one symbol height below the up arrow.
        DrawSymbol(surface, x, y, TipsArrowFont, TipsArrowUpGlyph, 1, Black);
        DrawSymbol(surface, x, y + SymbolHeight(TipsArrowFont, 1), TipsArrowFont,
                   TipsArrowDownGlyph, 1, Black);
        surface.resetClip();
    }
    return {InWindow(surface, display), std::nullopt, reading.problems};
}

ResourcePreview PreviewAlert(const ProjectNode& alert, const PaintDisplay& display) {
    const AlertReading reading = ReadAlert(alert);
    // The layout is in Palm screen positions, so the icon, message and buttons each pass through
    // OnSurface. Only the dialog's own rectangle goes to DialogSurface unshifted.
    const AlertLayout layout = LayoutPreviewAlert(reading.values);
    Canvas surface = DialogSurface(display, layout.dialog, reading.values.title, AlertMessageFont,
                                   reading.values.helpId);
    PaintAlertIcon(surface, OnSurface(layout.icon.left), OnSurface(layout.icon.top),
                   reading.values.type, 1, Black);
    DrawStoredLines(surface, display, layout.lines,
                    {OnSurface(layout.messageLeft), OnSurface(layout.messageTop), AlertLineHeight,
                     AlertMessageFont, OnSurface(layout.dialog)});
    for (const AlertButtonBox& button : layout.buttons) {
        const Rect box = OnSurface(button.box);
        PaintSmallButton(surface, display, box.left, box.top, box.width(), box.height(),
                         button.label, ButtonFont);
    }
    return {InWindow(surface, display), std::nullopt, reading.problems};
}

// Folds byte by byte into a copy, which serves for comparing only; the names are drawn as stored.
std::string Folded(const std::string& text) {
    std::string folded = text;
    for (char& c : folded)
        c = UpperPalmLetter(c);
    return folded;
}

// Alphabetical as a reader takes it: capitals and small letters together, the bytes
// deciding only between names that differ in nothing else.
bool AlphabeticallyBefore(const std::string& a, const std::string& b) {
    // Plain bytes would put "Banana" before "apple", as capitals have the lower codes; folded,
    // "APPLE" comes first. "Home" and "home" fold alike, so their bytes decide and "Home" leads.
    // Equal names give false both ways, which std::sort requires of its comparison.
    const std::string foldedA = Folded(a);
    const std::string foldedB = Folded(b);
    return foldedA != foldedB ? foldedA < foldedB : a < b;
}

ResourcePreview PreviewCategory(const ProjectNode& category, const PaintDisplay& display) {
    std::vector<std::string> names = StoredCategoryNames(category);
    // Sorted before the list is cut, so the names shown are the first of all names and not merely
    // the first stored. The order changes in this local list only.
    std::sort(names.begin(), names.end(), AlphabeticallyBefore);
    Canvas surface = DialogSurface(display,
                                   {CategoryDialogLeft, CategoryDialogTop,
                                    CategoryDialogLeft + CategoryDialogSize,
                                    CategoryDialogTop + CategoryDialogSize},
                                   CategoryTitle, 1, CategoryHelpId);

    // The list, name, button and arrow positions are used on the surface as they are, without
    // OnSurface, unlike those of the string and alert previews.
    const Rect list = CategoryListBox;
    const auto visible = static_cast<std::size_t>(CategoryVisibleNames);
    // Must be settled before the resize below, after which the count can no longer exceed the
    // visible names.
    const bool more = names.size() > visible;
    names.resize(std::min(names.size(), visible));
    // A name wider than the list stops at its frame.
    DrawStoredLines(surface, display, names,
                    {CategoryNameLeft,
                     CategoryFirstNameTop,
                     CategoryNameStep,
                     CategoryNameFont,
                     {list.left + 1, list.top + 1, list.right - 1, list.bottom - 1}});
    for (const CategoryButton& button : CategoryButtons)
        PaintSmallButton(surface, display, button.x, button.y, button.w, button.h, button.label,
                         ButtonFont);
    if (more) {
        surface.setFillColour(display.background);
        DrawSymbol(surface, CategoryArrowLeft, CategoryArrowTop, SymbolFont, ScrollArrowGlyph, 1,
                   Black);
    }
    // Drawn after the names and the arrow, so the frame stays whole where they touch it.
    surface.frameRect(list, Black);
    return {InWindow(surface, display), std::nullopt, ReadCategory(category).problems};
}

} // namespace

std::optional<int> PreviewSection(const ProjectNode& resource) {
    // The kind is read from the parent's text, not from the resource itself. A node without a
    // parent, or under a parent with another text, has no preview.
    const ProjectNode* kind = resource.parent();
    if (!kind)
        return std::nullopt;
    for (const int section : PreviewSections)
        if (kind->text() == KindNames[static_cast<std::size_t>(section)])
            return section;
    return std::nullopt;
}

ResourcePreview RenderResourcePreview(const ProjectNode& resource, const PreviewRequest& request) {
    const PaintDisplay display = AtZoomOne(request.display);
    // A resource without a preview becomes -1 and ends in the default case: a blank picture in the
    // window colour, with neither failure nor problems.
    switch (PreviewSection(resource).value_or(-1)) {
    case SectionForms:
        return PreviewForm(resource, request);
    case SectionMenus:
        return PreviewMenu(resource, display);
    case SectionBitmaps:
        return PreviewBitmap(resource, request, display);
    case SectionStrings:
        return PreviewString(resource, display);
    case SectionAlerts:
        return PreviewAlert(resource, display);
    case SectionCategories:
        return PreviewCategory(resource, display);
    default:
        return {Canvas(PreviewSide, PreviewSide, display.window), std::nullopt, {}};
    }
}

} // namespace quillane
