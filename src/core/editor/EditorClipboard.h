#pragma once

#include <optional>
#include <string>

namespace quillane {

// The platform's clipboard, holding text in the Palm character set.
class EditorClipboard {
public:
    virtual ~EditorClipboard() = default;
    // Nothing when the clipboard holds no text or cannot be opened.
    virtual std::optional<std::string> text() = 0;
    virtual void setText(const std::string& text) = 0;
};

} // namespace quillane
