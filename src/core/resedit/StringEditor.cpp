/*
 * Keeps a string node, the inspector and the painted Tips picture in step while the string is
 * open. open() reads the node into `stored_` and `holder_`; the inspector edits `holder_`, and
 * elementChanged() writes the differences to the node, marks the project and repaints.
 */
#include "core/resedit/StringEditor.h"

#include "core/designer/PaintControl.h"
#include "core/resedit/StringTips.h"
#include "core/shell/Messages.h"

namespace quillane {

StringEditor::StringEditor(Project& project, ProjectNode& string, StringEditorHost& host)
    : project_(project), string_(string), host_(host) {}

// The inspector was handed `holder_`, which ends with the editor, so it is cleared first.
StringEditor::~StringEditor() {
    close();
}

void StringEditor::setInspector(ElementInspector* inspector) {
    if (inspector_ && inspector_ != inspector && open_)
        inspector_->clearElement();
    inspector_ = inspector;
    if (inspector_ && open_)
        inspector_->showElement(*this, holder_, ElementString);
}

void StringEditor::setDisplay(const PaintDisplay& display) {
    display_ = display;
    if (open_)
        repaint();
}

void StringEditor::open() {
    StringReading reading = ReadString(string_);
    stored_ = reading.values;
    holder_ = StringHolder(stored_);
    // The holder was just built anew from the values alone, so its node has to be set again.
    holder_.node = &string_;
    open_ = true;
    if (!reading.problems.empty())
        ReportMessage(MessageError, StringProblemsMessage(string_.text(), reading.problems));
    host_.setCaption(string_.text());
    repaint();
    if (inspector_)
        inspector_->showElement(*this, holder_, ElementString);
}

void StringEditor::close() {
    if (!open_)
        return;
    // Reset first, so that a change arriving while the inspector clears is ignored by
    // elementChanged().
    open_ = false;
    if (inspector_)
        inspector_->clearElement();
}

void StringEditor::elementChanged(CONTROL& element) {
    if (&element != &holder_ || !open_)
        return;
    const StringValues now = StringValuesOf(holder_);
    const StringWrite write = WriteString(string_, now, stored_);
    // The next edit is compared with what was just written, not with what open() read.
    stored_ = now;
    if (write.idsChanged)
        project_.markIdsChanged();
    else if (write.changed)
        project_.markChanged();
    if (write.nodesReplaced)
        host_.nodesReplaced();
    host_.setCaption(string_.text());
    repaint();
}

void StringEditor::repaint() {
    picture_ = PaintStringTips(StringValuesOf(holder_), display_, DisplayZoom(display_));
    host_.pictureChanged();
}

} // namespace quillane
