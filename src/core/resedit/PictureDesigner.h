#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/designer/ElementEditor.h"

#include <string>

namespace quillane {

class ProjectNode;

// What a designer whose window only shows its picture tells that window.
class PictureDesignerHost {
public:
    virtual ~PictureDesignerHost() = default;
    // The picture was painted anew: show it again.
    virtual void pictureChanged() = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // The node's text or children were rewritten: views of the tree must read it anew.
    virtual void nodesReplaced() = 0;
};

// A resource editor whose window only shows the picture it draws (the string's Tips dialog,
// the alert, the category dialog); its values are edited in the property inspector.
// Opening, repainting and closing never change the node; an edit writes only what changed.
class PictureDesigner : public ElementEditor {
public:
    virtual const ProjectNode& resourceNode() const = 0;
    // The inspector must outlive the open designer.
    virtual void setInspector(ElementInspector* inspector) = 0;
    virtual void setDisplay(const PaintDisplay& display) = 0;
    virtual void open() = 0;
    // Lets go of the inspector; writes nothing.
    virtual void close() = 0;
    virtual const Canvas& picture() const = 0;

    void selectElementById(int) override {}
    std::vector<std::string> controlList() const override { return {}; }
};

} // namespace quillane
