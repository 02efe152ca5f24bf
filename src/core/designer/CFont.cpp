#include "core/designer/CFont.h"

#include "core/shell/Format.h"
#include "core/shell/WholeFiles.h"

#include <array>
#include <iterator>
#include <optional>
#include <vector>

namespace quillane {

namespace {

constexpr std::size_t MaxLineLength = 2047;

// Compared as prefixes in this order; the first that matches wins.
constexpr std::array<std::string_view, 12> Keywords = {
    "fontType", "maxWidth", "kernMax", "nDescent", "fRectWidth", "fRectHeight",
    "ascent",   "descent",  "leading", "GLYPH",    "OFFSET",     "WIDTH"};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsBlankLine(std::string_view line) {
    for (char c : line)
        if (!IsBlank(c))
            return false;
    return true;
}

bool IsClearPixel(char c) {
    return c == '-' || c == '.';
}

std::optional<std::string_view> MatchKeyword(std::string_view line) {
    for (std::string_view keyword : Keywords)
        if (line.starts_with(keyword))
            return keyword;
    return std::nullopt;
}

// The value after a keyword: a quoted character gives its code, otherwise a decimal number.
std::optional<int> ReadKeywordValue(std::string_view line, std::string_view keyword,
                                    std::string& problem) {
    std::size_t pos = keyword.size();
    if (pos >= line.size()) {
        problem = Format("\"%s\" has no value", std::string(keyword).c_str());
        return std::nullopt;
    }
    if (!IsBlank(line[pos])) {
        problem = Format("expected a blank after \"%s\"", std::string(keyword).c_str());
        return std::nullopt;
    }
    ++pos;
    if (pos < line.size() && line[pos] == '\'') {
        if (pos + 1 >= line.size()) {
            problem = "a quote with no character after it";
            return std::nullopt;
        }
        return static_cast<unsigned char>(line[pos + 1]);
    }
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
    long long value = 0;
    std::size_t digits = 0;
    for (; pos < line.size() && line[pos] >= '0' && line[pos] <= '9'; ++pos, ++digits) {
        value = value * 10 + (line[pos] - '0');
        if (value > 1000000) {
            problem = Format("the number after \"%s\" is too large", std::string(keyword).c_str());
            return std::nullopt;
        }
    }
    if (digits == 0) {
        problem =
            Format("\"%s\" needs a number or a quoted character", std::string(keyword).c_str());
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line.substr(0, MaxLineLength));
        start = end + 1;
    }
    return lines;
}

} // namespace

// Reads the file's lines into glyph rows, then renders the strips.
class FontBuilder {
public:
    explicit FontBuilder(const FontColours& colours) : colours_(colours), font_(new CFont) {}

    std::unique_ptr<CFont> build(std::string_view text, std::string& error) {
        if (text.size() > MaxFontFileBytes) {
            error = "the file is too large for a font";
            return nullptr;
        }
        const std::vector<std::string_view> lines = SplitLines(text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string problem;
            if (!readLine(lines[i], problem)) {
                error = Format("line %d: %s", static_cast<int>(i + 1), problem.c_str());
                return nullptr;
            }
        }
        std::string problem;
        if (!closeGlyph(problem)) {
            error = Format("at the end of the file: %s", problem.c_str());
            return nullptr;
        }
        if (!layOut(error))
            return nullptr;
        render();
        return std::move(font_);
    }

private:
    bool readLine(std::string_view line, std::string& problem) {
        for (char c : line) {
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
                problem = "a control character: this is not a text font file";
                return false;
            }
        }
        if (IsBlankLine(line) || line.starts_with("//"))
            return true;
        if (std::optional<std::string_view> keyword = MatchKeyword(line))
            return readKeyword(*keyword, line, problem);
        return readRow(line, problem);
    }

    bool readKeyword(std::string_view keyword, std::string_view line, std::string& problem) {
        std::optional<int> value = ReadKeywordValue(line, keyword, problem);
        if (!value)
            return false;
        if (keyword == "descent") {
            font_->descent_ = *value;
        } else if (keyword == "GLYPH") {
            if (!closeGlyph(problem))
                return false;
            if (*value > 255) {
                problem = Format("glyph code %d is outside 0 to 255", *value);
                return false;
            }
            current_ = *value;
            // A glyph defined again is defined by its last definition.
            rows_[*value].clear();
        }
        return true;
    }

    bool readRow(std::string_view line, std::string& problem) {
        if (current_ < 0)
            return true;
        if (line.size() > static_cast<std::size_t>(MaxGlyphWidth)) {
            problem = Format("glyph %d is wider than %d pixels", current_, MaxGlyphWidth);
            return false;
        }
        std::vector<std::string_view>& rows = rows_[current_];
        if (rows.size() >= static_cast<std::size_t>(MaxGlyphRows)) {
            problem = Format("glyph %d has more than %d rows", current_, MaxGlyphRows);
            return false;
        }
        rows.push_back(line);
        return true;
    }

    bool closeGlyph(std::string& problem) {
        if (current_ >= 0 && rows_[current_].empty()) {
            problem = Format("glyph %d has no rows", current_);
            return false;
        }
        return true;
    }

    bool layOut(std::string& error) {
        int maxRows = 0;
        for (const auto& rows : rows_)
            maxRows = std::max(maxRows, static_cast<int>(rows.size()));
        int x = 0;
        for (int code = 0; code < 256; ++code) {
            GlyphEntry& glyph = font_->glyphs_[code];
            const auto& rows = rows_[code];
            glyph.missing = rows.empty();
            glyph.rows = glyph.missing ? maxRows : static_cast<int>(rows.size());
            // The last row decides the width.
            glyph.width = glyph.missing ? 3 : static_cast<int>(rows.back().size());
            glyph.stripX = x;
            x += glyph.width;
        }
        if (static_cast<long long>(x) * maxRows > MaxStripPixels) {
            error = "the glyphs are too large for a font";
            return false;
        }
        font_->maxRows_ = maxRows;
        return true;
    }

    void render() {
        CFont& font = *font_;
        const int width = font.glyphs_[255].stripX + font.glyphs_[255].width;
        const Colour form = colours_.form;
        const Colour usable = colours_.usable;
        font.strips_[StripUsable].resize(width, font.maxRows_, White);
        font.strips_[StripNotUsable].resize(width, font.maxRows_, White);
        font.strips_[StripUsableInverted].resize(width, font.maxRows_, Black);
        font.strips_[StripNotUsableInverted].resize(width, font.maxRows_, usable);
        for (int code = 0; code < 256; ++code) {
            const GlyphEntry& glyph = font.glyphs_[code];
            const int x = glyph.stripX;
            if (glyph.missing) {
                for (int v = font.descent_; v < font.maxRows_ - font.descent_; ++v) {
                    for (int k = 0; k < 2; ++k) {
                        font.strips_[StripUsable].setPixel(x + k, v, Black);
                        font.strips_[StripNotUsable].setPixel(x + k, v, usable);
                    }
                }
                continue;
            }
            const auto& rows = rows_[code];
            for (int r = 0; r < glyph.rows; ++r) {
                const std::string_view row = rows[r];
                for (int k = 0; k < glyph.width && k < static_cast<int>(row.size()); ++k) {
                    if (IsClearPixel(row[k]))
                        continue;
                    font.strips_[StripUsable].setPixel(x + k, r, Black);
                    font.strips_[StripNotUsable].setPixel(x + k, r, usable);
                    font.strips_[StripUsableInverted].setPixel(x + k, r, form);
                    font.strips_[StripNotUsableInverted].setPixel(x + k, r, form);
                }
            }
        }
    }

    FontColours colours_;
    std::unique_ptr<CFont> font_;
    std::array<std::vector<std::string_view>, 256> rows_;
    int current_ = -1;
};

std::unique_ptr<CFont> CFont::Parse(std::string_view fileText, const FontColours& colours,
                                    std::string& error) {
    return FontBuilder(colours).build(fileText, error);
}

std::unique_ptr<CFont> CFont::LoadFile(const std::string& path, const FontColours& colours,
                                       std::string& error) {
    std::string problem;
    const std::optional<std::string> text = ReadWholeFile(path, &problem, MaxFontFileBytes);
    if (!text) {
        error = Format("\"%s\": %s", path.c_str(), problem.c_str());
        return nullptr;
    }
    std::unique_ptr<CFont> font = Parse(*text, colours, error);
    if (!font)
        error = Format("\"%s\", %s", path.c_str(), error.c_str());
    return font;
}

int CFont::textWidth(std::string_view text) const {
    int width = 0;
    for (char c : text)
        width += glyphs_[static_cast<unsigned char>(c)].width;
    return width;
}

void CFont::draw(Canvas& canvas, int x, int y, std::string_view text, Colour background, int zoom,
                 bool usable, bool inverted) const {
    const FontStrip which = usable ? (inverted ? StripUsableInverted : StripUsable)
                                   : (inverted ? StripNotUsableInverted : StripNotUsable);
    const Colour key = inverted ? Black : White;
    const Canvas& strip = strips_[which];
    for (char c : text) {
        const GlyphEntry& g = glyphs_[static_cast<unsigned char>(c)];
        canvas.copyScaled(strip, {g.stripX, 0, g.stripX + g.width, g.rows}, x * zoom, y * zoom,
                          zoom, key, background);
        x += g.width;
    }
}

void CFont::drawInk(Canvas& canvas, int x, int y, std::string_view text, Colour background,
                    Colour ink, int zoom) const {
    const Canvas& strip = strips_[StripUsable];
    for (char c : text) {
        const GlyphEntry& g = glyphs_[static_cast<unsigned char>(c)];
        canvas.copyScaledMask(strip, {g.stripX, 0, g.stripX + g.width, g.rows}, x, y, zoom, White,
                              background, ink);
        x += g.width * zoom;
    }
}

} // namespace quillane
