/*
 * Edits one category node through a property holder, which the inspector shows and the painter
 * draws. open() fills the holder from the node; after that elementChanged() writes edits back,
 * marks the project and refreshes caption and picture. The inspector may be set before or after
 * open(), and both orders end with it showing the holder.
 */
#include "core/resedit/CategoryDesigner.h"

#include "core/designer/PaintControl.h"
#include "core/resedit/CategoryDialog.h"
#include "core/resedit/CategoryRecord.h"
#include "core/resedit/UnreadableParts.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

namespace quillane {

CategoryDesigner::CategoryDesigner(Project& project, ProjectNode& category,
                                   const PaintDisplay& display, CategoryDesignerHost& host)
    : project_(project), node_(category), display_(display), host_(host) {}

CategoryDesigner::~CategoryDesigner() {
    close();
}

void CategoryDesigner::setInspector(ElementInspector* inspector) {
    // Clears the old inspector only when it is really replaced, so that two never show the same
    // holder.
    if (inspector_ && inspector_ != inspector && open_)
        inspector_->clearElement();
    inspector_ = inspector;
    if (inspector_ && open_)
        inspector_->showElement(*this, holder_, ElementCategory);
}

void CategoryDesigner::open() {
    CategoryReading reading = ReadCategory(node_);
    holder_ = std::move(reading.holder);
    holder_.node = &node_;
    open_ = true;
    repaint();
    host_.setCaption(node_.text());
    if (inspector_)
        inspector_->showElement(*this, holder_, ElementCategory);
    // Comes last, so the category is already drawn and shown when the warning appears.
    reportUnreadable(reading.problems);
}

void CategoryDesigner::close() {
    if (!open_)
        return;
    // Reset before the inspector is cleared, so that an elementChanged() arriving meanwhile is
    // ignored.
    open_ = false;
    if (inspector_)
        inspector_->clearElement();
}

void CategoryDesigner::setDisplay(const PaintDisplay& display) {
    display_ = display;
    if (open_)
        repaint();
}

int CategoryDesigner::zoom() const {
    return DisplayZoom(display_);
}

void CategoryDesigner::elementChanged(CONTROL& element) {
    if (!open_ || &element != &holder_)
        return;
    const CategoryWrite write = WriteCategoryBack(holder_, node_);
    if (write.changed) {
        if (write.idsChanged)
            project_.markIdsChanged();
        else
            project_.markChanged();
        host_.nodesReplaced();
    }
    // Done even when nothing was written, so the caption follows the node's text and not what was
    // typed.
    host_.setCaption(node_.text());
    repaint();
}

void CategoryDesigner::repaint() {
    picture_ = PaintCategoryDialog(holder_, display_, zoom());
    host_.pictureChanged();
}

void CategoryDesigner::reportUnreadable(const std::vector<std::string>& problems) const {
    if (!problems.empty())
        ReportMessage(MessageWarning, UnreadablePartsMessage("Category " + node_.text(), problems));
}

} // namespace quillane
