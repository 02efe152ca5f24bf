#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quillane {

class CFont;

// Palm text sizes for PilRC's AUTO sizes and the room of labels: the built-in fonts, and
// the custom fonts a script defines before it uses them.
class TextMetrics {
public:
    TextMetrics();
    ~TextMetrics();
    TextMetrics(const TextMetrics&) = delete;
    TextMetrics& operator=(const TextMetrics&) = delete;

    // A FONT statement's file; read when text in that font is first measured.
    void defineCustomFont(long long fontId, const std::string& path);
    // Nothing when the font is neither built in (and loaded) nor defined, or its file
    // cannot be read; `problem` then says why.
    std::optional<int> width(long long fontId, std::string_view bytes, std::string& problem);
    std::optional<int> height(long long fontId, std::string& problem);

private:
    const CFont* font(long long fontId, std::string& problem);

    std::map<long long, std::string> customFiles_;
    std::map<long long, std::unique_ptr<CFont>> customFonts_;
};

} // namespace quillane
