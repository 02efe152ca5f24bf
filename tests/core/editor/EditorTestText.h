#pragma once

#include "core/editor/EditorClipboard.h"
#include "core/editor/TextModel.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillane {

struct FakeClipboard : EditorClipboard {
    std::optional<std::string> held;
    std::optional<std::string> text() override { return held; }
    void setText(const std::string& text) override { held = text; }
};

// A model holding `bytes` as if loaded, in a window of 80 columns and 20 lines.
inline TextModel ModelWith(std::string_view bytes, int columns = 80, int lines = 20) {
    TextModel model;
    model.SetViewSize(columns, lines);
    model.SetText(bytes);
    return model;
}

// "line 0" to "line <count - 1>", one a line.
inline std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "line " + std::to_string(i) + (i + 1 < count ? "\n" : "");
    }
    return text;
}

inline void TypeText(TextModel& model, std::string_view text) {
    for (const char c : text) {
        model.TypeChar(c);
    }
}

} // namespace quillane
