/*
 * Edits one alert node through an inspector. Opening reads the node into `stored_` and fills the
 * control `holder_`, which the inspector edits in place; each reported change is written back as
 * the difference from `stored_`, and the picture is painted again from the control. Inspector and
 * display may be set before or after opening, since both setters act on them only while the alert
 * is open.
 */
#include "core/resedit/AlertDesigner.h"

#include "core/designer/PaintControl.h"
#include "core/resedit/AlertRender.h"
#include "core/shell/Format.h"
#include "core/shell/Messages.h"

namespace quillane {

AlertDesigner::AlertDesigner(Project& project, ProjectNode& alert, AlertDesignerHost& host)
    : project_(project), alert_(alert), host_(host) {}

AlertDesigner::~AlertDesigner() {
    close();
}

void AlertDesigner::setInspector(ElementInspector* inspector) {
    // The former inspector must let go of `holder_` before another one shows it.
    if (inspector_ && inspector_ != inspector && open_)
        inspector_->clearElement();
    inspector_ = inspector;
    if (inspector_ && open_)
        inspector_->showElement(*this, holder_, ElementAlert);
}

void AlertDesigner::setDisplay(const PaintDisplay& display) {
    display_ = display;
    if (open_)
        repaint();
}

void AlertDesigner::open() {
    AlertReading reading = ReadAlert(alert_);
    stored_ = reading.values;
    holder_ = AlertHolder(stored_);
    open_ = true;
    if (!reading.problems.empty())
        ReportMessage(MessageError, AlertProblemsMessage(alert_.text(), reading.problems));
    host_.setCaption(alert_.text());
    repaint();
    if (inspector_)
        inspector_->showElement(*this, holder_, ElementAlert);
}

void AlertDesigner::close() {
    // Closing twice is harmless: the destructor closes again after an explicit close.
    if (!open_)
        return;
    open_ = false;
    if (inspector_)
        inspector_->clearElement();
}

void AlertDesigner::elementChanged(CONTROL& element) {
    // Changes to another control, or after closing, must not reach the node.
    if (&element != &holder_ || !open_)
        return;
    const AlertValues now = AlertValuesOf(holder_);
    const AlertWrite write = WriteAlert(alert_, now, stored_);
    // The values just written become the base for the next comparison; otherwise later edits would
    // write the same differences again.
    stored_ = now;
    // WriteAlert sets `changed` along with `idsChanged`, so the ID case is tested first.
    if (write.idsChanged)
        project_.markIdsChanged();
    else if (write.changed)
        project_.markChanged();
    if (write.nodesReplaced)
        host_.nodesReplaced();
    host_.setCaption(alert_.text());
    repaint();
}

void AlertDesigner::repaint() {
    picture_ = PaintAlert(AlertValuesOf(holder_), display_, DisplayZoom(display_));
    host_.pictureChanged();
}

std::string AlertProblemsMessage(const std::string& alertName,
                                 const std::vector<std::string>& problems) {
    std::string lines;
    // Two problems "a" and "b" become the lines "- a" and "- b", with no line break after the
    // last.
    for (const std::string& problem : problems)
        lines += (lines.empty() ? "- " : "\n- ") + problem;
    return Format("{Alert %s has values that cannot be read}\n%s\n\nThe designer shows the "
                  "values of a new alert for them and leaves the project unchanged until you "
                  "edit the alert.",
                  alertName.c_str(), lines.c_str());
}

} // namespace quillane
