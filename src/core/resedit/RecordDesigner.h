#pragma once

#include "core/designer/PaintControl.h"
#include "core/project/Project.h"
#include "core/resedit/PictureDesigner.h"
#include "core/shell/Messages.h"

namespace quillane {

// A picture designer over one record of values (the string's, the alert's): the property
// holder read from the node, the picture drawn from it, and the write-back of the
// inspector's edits. `Kind` reads, converts, writes and paints the values:
//   Values; Element (the inspector's element kind); Read(node) -> {values, problems};
//   Holder(values) -> CONTROL; ValuesOf(CONTROL) -> Values;
//   Write(node, now, before) -> {changed, nodesReplaced, idsChanged};
//   Paint(values, display, zoom) -> Canvas; ProblemsMessage(name, problems) -> text.
template <class Kind> class RecordDesigner : public PictureDesigner {
public:
    using Values = typename Kind::Values;

    RecordDesigner(Project& project, ProjectNode& node, PictureDesignerHost& host)
        : project_(project), node_(node), host_(host) {}
    ~RecordDesigner() override { close(); }
    RecordDesigner(const RecordDesigner&) = delete;
    RecordDesigner& operator=(const RecordDesigner&) = delete;

    const ProjectNode& resourceNode() const override { return node_; }

    void setInspector(ElementInspector* inspector) override {
        if (inspector_ && inspector_ != inspector && open_)
            inspector_->clearElement();
        inspector_ = inspector;
        if (inspector_ && open_)
            inspector_->showElement(*this, holder_, Kind::Element);
    }

    void setDisplay(const PaintDisplay& display) override {
        display_ = display;
        if (open_)
            repaint();
    }

    void open() override {
        auto reading = Kind::Read(node_);
        stored_ = reading.values;
        holder_ = Kind::Holder(stored_);
        holder_.node = &node_;
        open_ = true;
        if (!reading.problems.empty())
            ReportMessage(MessageError, Kind::ProblemsMessage(node_.text(), reading.problems));
        host_.setCaption(node_.text());
        repaint();
        if (inspector_)
            inspector_->showElement(*this, holder_, Kind::Element);
    }

    void close() override {
        if (!open_)
            return;
        open_ = false;
        if (inspector_)
            inspector_->clearElement();
    }

    bool isOpen() const { return open_; }
    const Canvas& picture() const override { return picture_; }
    const CONTROL& holder() const { return holder_; }

    void elementChanged(CONTROL& element) override {
        if (&element != &holder_ || !open_)
            return;
        const Values now = Kind::ValuesOf(holder_);
        const auto write = Kind::Write(node_, now, stored_);
        stored_ = now;
        if (write.idsChanged)
            project_.markIdsChanged();
        else if (write.changed)
            project_.markChanged();
        if (write.nodesReplaced)
            host_.nodesReplaced();
        host_.setCaption(node_.text());
        repaint();
    }

private:
    void repaint() {
        picture_ = Kind::Paint(Kind::ValuesOf(holder_), display_, DisplayZoom(display_));
        host_.pictureChanged();
    }

    Project& project_;
    ProjectNode& node_;
    PictureDesignerHost& host_;
    ElementInspector* inspector_ = nullptr;
    PaintDisplay display_;
    CONTROL holder_;
    // What the node holds as far as the designer knows: read at open, then as written.
    Values stored_;
    Canvas picture_;
    bool open_ = false;
};

} // namespace quillane
