/*
 * Turns an import report into text lines, first the copied parts or a line saying there are none,
 * then the notes if there are any.
 */
#include "core/rcpimport/ImportReport.h"

namespace quillane {

std::vector<std::string> ImportReportLines(const ImportReport& report) {
    std::vector<std::string> lines;
    if (report.copied.empty()) {
        lines.emplace_back("Every statement of the script became part of the project.");
    } else {
        lines.emplace_back("Copied to UserDefined.rcp as written:");
        for (const CopiedPart& part : report.copied) {
            std::string where = part.file + ":" + std::to_string(part.firstLine);
            if (part.lastLine > part.firstLine)
                where += "-" + std::to_string(part.lastLine);
            lines.push_back("  " + where + ": " + part.what + " (" + part.reason + ")");
        }
    }
    if (!report.notes.empty()) {
        lines.emplace_back("Notes:");
        for (const std::string& note : report.notes)
            lines.push_back("  " + note);
    }
    return lines;
}

} // namespace quillane
