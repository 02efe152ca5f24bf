#pragma once

#include "core/editor/EditorClipboard.h"

namespace quillane::ui {

// The desktop's clipboard, its text converted to and from the Palm character set.
class QtEditorClipboard : public EditorClipboard {
public:
    std::optional<std::string> text() override;
    void setText(const std::string& text) override;
};

} // namespace quillane::ui
