#pragma once

#include "core/designer/Canvas.h"
#include "core/designer/DisplayColors.h"
#include "core/project/Project.h"
#include "core/resedit/AlertRecord.h"
#include "core/resedit/PictureDesigner.h"

#include <string>

namespace quillane {

using AlertDesignerHost = PictureDesignerHost;

// The alert designer without its window: the property holder read from the alert node, the
// picture drawn from it, and the write-back of the inspector's edits. Opening, repainting and
// closing never change the node; an edit writes only the values it changed.
class AlertDesigner : public PictureDesigner {
public:
    AlertDesigner(Project& project, ProjectNode& alert, AlertDesignerHost& host);
    ~AlertDesigner() override;
    AlertDesigner(const AlertDesigner&) = delete;
    AlertDesigner& operator=(const AlertDesigner&) = delete;

    const ProjectNode& resourceNode() const override { return alert_; }
    // The property inspector the holder is shown in; null for none.
    void setInspector(ElementInspector* inspector) override;
    void setDisplay(const PaintDisplay& display) override;

    // Reads the node (naming in one message what it could not read), draws the alert and
    // shows the holder in the inspector.
    void open() override;
    // Releases the inspector.
    void close() override;

    // The window's whole client area.
    const Canvas& picture() const override { return picture_; }
    const CONTROL& holder() const { return holder_; }

    // ElementEditor: the inspector's hand-back. Alerts have no controls.
    void elementChanged(CONTROL& element) override;

private:
    void repaint();

    Project& project_;
    ProjectNode& alert_;
    AlertDesignerHost& host_;
    ElementInspector* inspector_ = nullptr;
    PaintDisplay display_;
    CONTROL holder_;
    // What the node holds as far as the designer knows: read at open, then as written.
    AlertValues stored_;
    Canvas picture_;
    bool open_ = false;
};

// The message naming what could not be read of the alert, for one ReportMessage.
std::string AlertProblemsMessage(const std::string& alertName,
                                 const std::vector<std::string>& problems);

} // namespace quillane
