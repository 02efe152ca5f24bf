#include "core/designer/FormRender.h"

#include "core/designer/BitmapPainters.h"
#include "core/designer/ControlRecordReader.h"
#include "core/designer/PaintControl.h"
#include "core/project/Sections.h"
#include "core/shell/Format.h"
#include "core/shell/WindowLayout.h"

#include <algorithm>

namespace quillane {

namespace {

std::string Problem(const ProjectNode& record, const std::string& what) {
    return Format("Record \"%s\": %s", record.text().c_str(), what.c_str());
}

// The painter reports an unreadable picture without naming it; the render names it.
std::optional<std::string> MissingPicture(const PaintContext& context, const CONTROL& control) {
    // The previews show every form bitmap as the placeholder.
    if (control.kind != KindFormBitmap || !context.tree || context.preview)
        return std::nullopt;
    const std::string file =
        FindBitmapFile(*context.tree, control.bitmapId, context.display.isColor);
    if (file.empty() || LoadPicture(context.pictures, file))
        return std::nullopt;
    return Format("%s: the picture \"%s\" could not be loaded", control.name.c_str(), file.c_str());
}

// Views are opaque, so compositing is a plain copy of the rows that fall on the surface.
void Composite(Canvas& surface, const ControlView& view) {
    const Rect target = view.rect().intersected(surface.bounds());
    if (target.empty())
        return;
    for (int y = target.top; y < target.bottom; ++y) {
        const Colour* from = view.surface.data() +
                             static_cast<std::ptrdiff_t>(y - view.top) * view.surface.stride() +
                             (target.left - view.left);
        std::copy(from, from + target.width(),
                  surface.data() + static_cast<std::ptrdiff_t>(y) * surface.stride() + target.left);
    }
}

} // namespace

FormRendering RenderForm(const Project& project, const FormRenderRequest& request) {
    const ProjectNode* form = FindResourceNode(project.tree, SectionForms, request.formName);
    if (!form) {
        FormRendering result;
        result.problems.push_back(Format("There is no form \"%s\" in the project",
                                         std::string(request.formName).c_str()));
        return result;
    }
    PaintContext context;
    context.display = request.display;
    context.display.zoom = request.zoom;
    context.tree = &project.tree;
    context.pictures = {request.loader, request.placeholder, project.directory};
    return RenderFormNode(*form, context);
}

FormRendering RenderFormNode(const ProjectNode& form, const PaintContext& shared) {
    FormRendering result;
    // Painting points the context at the form's own element, which lives only in here.
    PaintContext context = shared;
    const int z = DisplayZoom(context.display);

    std::vector<CONTROL> elements;
    elements.reserve(form.childCount());
    for (std::size_t i = 0; i < form.childCount(); ++i) {
        const ProjectNode& record = form.child(i);
        CONTROL control;
        const std::optional<std::string> error = ReadControlRecord(record, control);
        const bool formRecord = i == 0;
        if (!error && formRecord == (control.kind == KindForm)) {
            elements.push_back(std::move(control));
            continue;
        }
        const std::string what = error        ? *error
                                 : formRecord ? std::string("the form's own record is not a form")
                                              : std::string("a second form record");
        result.problems.push_back(Problem(record, what));
        if (formRecord)
            return result;
    }
    if (elements.empty()) {
        result.problems.push_back(Format("The form \"%s\" has no records", form.text().c_str()));
        return result;
    }

    const int side = *DesignerClientSide(ChildKindFormDesigner, z);
    result.surface = Canvas(side, side, context.display.window);
    for (CONTROL& element : elements) {
        if (auto missing = MissingPicture(context, element))
            result.problems.push_back(*missing);
        // The designer paints once more from the view so that its records take the painted
        // sizes; the pixels stay the same, so one painting is all a picture needs.
        PaintControl(context, element, false);
        Composite(result.surface, element.view);
    }
    result.drawn = true;
    return result;
}

} // namespace quillane
