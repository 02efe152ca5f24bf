#pragma once

#include "core/resedit/RecordDesigner.h"
#include "core/resedit/StringRecord.h"
#include "core/resedit/StringTips.h"

namespace quillane {

using StringEditorHost = PictureDesignerHost;

// The string's values as the record designer takes them: the "Tips" dialog is its picture.
struct StringRecordKind {
    using Values = StringValues;
    static constexpr int Element = ElementString;
    static StringReading Read(const ProjectNode& node) { return ReadString(node); }
    static CONTROL Holder(const Values& values) { return StringHolder(values); }
    static Values ValuesOf(const CONTROL& holder) { return StringValuesOf(holder); }
    static StringWrite Write(ProjectNode& node, const Values& now, const Values& before) {
        return WriteString(node, now, before);
    }
    static Canvas Paint(const Values& values, const PaintDisplay& display, int zoom) {
        return PaintStringTips(values, display, zoom);
    }
    static std::string ProblemsMessage(const std::string& name,
                                       const std::vector<std::string>& problems) {
        return StringProblemsMessage(name, problems);
    }
};

// The string editor without its window.
using StringEditor = RecordDesigner<StringRecordKind>;

} // namespace quillane
