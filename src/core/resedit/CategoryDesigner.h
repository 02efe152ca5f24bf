#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/project/Project.h"
#include "core/resedit/PictureDesigner.h"

#include <string>
#include <vector>

namespace quillane {

using CategoryDesignerHost = PictureDesignerHost;

// The category designer without its window: the property holder of one category node and
// the picture of the dialog. Viewing never writes; an edit handed back by the inspector
// writes only what it changed.
class CategoryDesigner : public PictureDesigner {
public:
    CategoryDesigner(Project& project, ProjectNode& category, const PaintDisplay& display,
                     CategoryDesignerHost& host);
    ~CategoryDesigner() override;
    CategoryDesigner(const CategoryDesigner&) = delete;
    CategoryDesigner& operator=(const CategoryDesigner&) = delete;

    const ProjectNode& resourceNode() const override { return node_; }
    // The inspector the holder is shown in; null for none.
    void setInspector(ElementInspector* inspector) override;

    // Loads the holder, names in one message the fields that could not be read, shows the
    // holder in the inspector and paints.
    void open() override;
    // Releases the inspector; the holder stays as it was.
    void close() override;
    bool isOpen() const { return open_; }
    // New colours, zoom or red frame: the picture is painted again.
    void setDisplay(const PaintDisplay& display) override;

    const CONTROL& holder() const { return holder_; }
    // The window's whole client area.
    const Canvas& picture() const override { return picture_; }
    int zoom() const;

    // ElementEditor: the inspector's hand-back. The category has no control list.
    void elementChanged(CONTROL& element) override;

private:
    void repaint();
    void reportUnreadable(const std::vector<std::string>& problems) const;

    Project& project_;
    ProjectNode& node_;
    PaintDisplay display_;
    CategoryDesignerHost& host_;
    ElementInspector* inspector_ = nullptr;
    CONTROL holder_;
    Canvas picture_;
    bool open_ = false;
};

} // namespace quillane
