#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/designer/ElementEditor.h"
#include "core/project/Project.h"

#include <string>
#include <vector>

namespace quillane {

// What the category designer asks of its window.
class CategoryDesignerHost {
public:
    virtual ~CategoryDesignerHost() = default;
    // The picture was painted anew.
    virtual void pictureChanged() = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // The node's text or children were rewritten: views of the tree re-read them.
    virtual void nodeChanged() = 0;
};

// The category designer without its window: the property holder of one category node and
// the picture of the dialog. Viewing never writes; an edit handed back by the inspector
// writes only what it changed.
class CategoryDesigner : public ElementEditor {
public:
    CategoryDesigner(Project& project, ProjectNode& category, const PaintDisplay& display,
                     CategoryDesignerHost& host);
    ~CategoryDesigner() override;
    CategoryDesigner(const CategoryDesigner&) = delete;
    CategoryDesigner& operator=(const CategoryDesigner&) = delete;

    const ProjectNode& categoryNode() const { return node_; }
    // The inspector the holder is shown in; null for none.
    void setInspector(ElementInspector* inspector);

    // Loads the holder, names in one message the fields that could not be read, shows the
    // holder in the inspector and paints.
    void open();
    // Releases the inspector; the holder stays as it was.
    void close();
    bool isOpen() const { return open_; }
    // New colours, zoom or red frame: the picture is painted again.
    void setDisplay(const PaintDisplay& display);

    const CONTROL& holder() const { return holder_; }
    // The window's whole client area.
    const Canvas& picture() const { return picture_; }
    int zoom() const;

    // ElementEditor: the inspector's hand-back. The category has no control list.
    void elementChanged(CONTROL& element) override;
    void selectElementById(int) override {}
    std::vector<std::string> controlList() const override { return {}; }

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
