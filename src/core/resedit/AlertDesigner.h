/*
 * Fits alerts to the RecordDesigner template: a type without state names the alert's values and
 * its inspector element, and its static functions pass reading, writing, painting and the control
 * conversions on to the alert's own functions.
 */
#pragma once

#include "core/resedit/AlertRecord.h"
#include "core/resedit/AlertRender.h"
#include "core/resedit/RecordDesigner.h"

namespace quillane {

using AlertDesignerHost = PictureDesignerHost;

// The alert's values as the record designer takes them.
struct AlertRecordKind {
    using Values = AlertValues;
    static constexpr int Element = ElementAlert;
    static AlertReading Read(const ProjectNode& node) { return ReadAlert(node); }
    static CONTROL Holder(const Values& values) { return AlertHolder(values); }
    static Values ValuesOf(const CONTROL& holder) { return AlertValuesOf(holder); }
    // `before` must hold the values the node was last read or written with, since what equals it
    // is left untouched in the node.
    static AlertWrite Write(ProjectNode& node, const Values& now, const Values& before) {
        return WriteAlert(node, now, before);
    }
    static Canvas Paint(const Values& values, const PaintDisplay& display, int zoom) {
        return PaintAlert(values, display, zoom);
    }
    static std::string ProblemsMessage(const std::string& name,
                                       const std::vector<std::string>& problems) {
        return AlertProblemsMessage(name, problems);
    }
};

// The alert designer without its window.
using AlertDesigner = RecordDesigner<AlertRecordKind>;

} // namespace quillane
