#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillane {

// What find in files needs of the editor window: the text at the active page's caret, the
// open pages, and the error panel that lists the results as jump targets.
class FindInFilesHost {
public:
    virtual ~FindInFilesHost() = default;
    // The search text the active page offers (the last line of its selection, or the word at
    // its caret) when "Find text at cursor" is on; nullopt keeps the dialog's own text.
    virtual std::optional<std::string> searchTextAtCursor() const = 0;
    // The paths of the used pages in slot order; new texts without a file are left out.
    virtual std::vector<std::string> openPagePaths() const = 0;
    // Empties the error list and opens the error panel to its open height.
    virtual void beginResults() = 0;
    // Appends result entries ("path:line: text") in the order found.
    virtual void addResults(const std::vector<std::string>& entries) = 0;
    // Selects the first entry, or closes the panel to height 0 when nothing was found.
    virtual void endResults() = 0;
};

} // namespace quillane
