#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/project/Project.h"
#include "core/resedit/PictureDesigner.h"
#include "core/resedit/StringRecord.h"

#include <string>

namespace quillane {

using StringEditorHost = PictureDesignerHost;

// The string editor without its window: the property holder read from the string node, the
// "Tips" dialog drawn from it, and the write-back of the inspector's edits. Opening,
// repainting and closing never change the node; an edit writes only the values it changed.
class StringEditor : public PictureDesigner {
public:
    StringEditor(Project& project, ProjectNode& string, StringEditorHost& host);
    ~StringEditor() override;
    StringEditor(const StringEditor&) = delete;
    StringEditor& operator=(const StringEditor&) = delete;

    const ProjectNode& resourceNode() const override { return string_; }
    // The property inspector the holder is shown in; null for none.
    void setInspector(ElementInspector* inspector) override;
    void setDisplay(const PaintDisplay& display) override;

    // Reads the node (naming in one message what it could not read), draws the dialog and
    // shows the holder in the inspector.
    void open() override;
    // Releases the inspector.
    void close() override;
    bool isOpen() const { return open_; }

    // The window's whole client area.
    const Canvas& picture() const override { return picture_; }
    const CONTROL& holder() const { return holder_; }

    // ElementEditor: the inspector's hand-back. Strings have no controls.
    void elementChanged(CONTROL& element) override;

private:
    void repaint();

    Project& project_;
    ProjectNode& string_;
    StringEditorHost& host_;
    ElementInspector* inspector_ = nullptr;
    PaintDisplay display_;
    CONTROL holder_;
    // What the node holds as far as the editor knows: read at open, then as written.
    StringValues stored_;
    Canvas picture_;
    bool open_ = false;
};

} // namespace quillane
