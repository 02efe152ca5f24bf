#pragma once

#include <string>
#include <vector>

namespace quillane {

// A part of the script the project could not hold, which went to UserDefined.rcp as it was
// written.
struct CopiedPart {
    std::string file;
    int firstLine = 0;
    int lastLine = 0;
    std::string what;
    std::string reason;
};

struct ImportReport {
    std::vector<CopiedPart> copied;
    // What else the user should know: names changed, words left out.
    std::vector<std::string> notes;
};

// The report as lines for a terminal or a dialog, each copied part with its file and lines.
std::vector<std::string> ImportReportLines(const ImportReport& report);

} // namespace quillane
