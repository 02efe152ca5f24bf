/*
 * Turns the text of a font file into glyph metrics and four pre-coloured strips, then draws text
 * by copying glyph rectangles out of them. FontBuilder collects the rows of each code, layOut
 * places all 256 codes side by side, and render paints the strips. The order matters: layOut needs
 * every row to find the tallest glyph, and render needs the columns and row count that layOut
 * sets. The finished font holds its own pixels and no longer refers to the text.
 */
#include "core/designer/CFont.h"

#include "core/shell/Format.h"
#include "core/shell/WholeFiles.h"

#include <algorithm>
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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Case matters, so "nDescent" does not pass for "descent". A line that matches nothing is taken as
// a glyph row.
std::optional<std::string_view> MatchKeyword(std::string_view line) {
    for (std::string_view keyword : Keywords)
        if (line.starts_with(keyword))
            return keyword;
    return std::nullopt;
}

// The value after a keyword, read from one character past it whatever that character is: a
// quoted character gives its code, anything else a signed decimal number, 0 when it has no
// digits. Never fails, so that any file loads; huge numbers saturate, which keeps sums
// with a glyph's row count inside an int.
int ReadKeywordValue(std::string_view line, std::string_view keyword) {
    constexpr long long Saturation = 1000000000;
    // For "GLYPH 65" the value starts at index 6 and gives 65; "GLYPH 'A'" has its quote there and
    // gives the same code.
    std::size_t pos = keyword.size() + 1;
    if (pos < line.size() && line[pos] == '\'')
        return pos + 1 < line.size() ? static_cast<unsigned char>(line[pos + 1]) : 0;
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
    bool negative = false;
    if (pos < line.size() && (line[pos] == '-' || line[pos] == '+'))
        negative = line[pos++] == '-';
    long long value = 0;
    // Capping at each digit keeps value * 10 well inside a long long however many digits follow.
    for (; pos < line.size() && IsDigit(line[pos]); ++pos)
        value = std::min(value * 10 + (line[pos] - '0'), Saturation);
    return static_cast<int>(negative ? -value : value);
}

// The views point into the text, which must outlive them. A newline at the very end adds no empty
// line.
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
        // This also bounds a glyph's width, so 256 glyphs take at most 524032 columns and stripX
        // fits an int.
        lines.push_back(line.substr(0, MaxLineLength));
        start = end + 1;
    }
    return lines;
}

} // namespace

// Reads the file's lines into glyph rows, then renders the strips. Nothing in a file's text
// makes it fail; only glyphs too large to render in bounded memory do.
class FontBuilder {
public:
    // CFont's constructor is private, so std::make_unique cannot be used; plain new works here
    // because FontBuilder is a friend.
    explicit FontBuilder(const FontColours& colours) : colours_(colours), font_(new CFont) {}

    std::unique_ptr<CFont> build(std::string_view text, std::string& error) {
        if (text.size() > MaxFontFileBytes) {
            error = "the file is too large for a font";
            return nullptr;
        }
        for (std::string_view line : SplitLines(text))
            readLine(line);
        if (!layOut(error))
            return nullptr;
        render();
        return std::move(font_);
    }

private:
    void readLine(std::string_view line) {
        // Blank lines never become rows, so each stored row has at least one character and a
        // defined glyph is at least one pixel wide.
        if (IsBlankLine(line) || line.starts_with("//"))
            return;
        if (std::optional<std::string_view> keyword = MatchKeyword(line))
            readKeyword(*keyword, ReadKeywordValue(line, *keyword));
        else
            readRow(line);
    }

    // The other keywords are matched only to keep their lines out of the glyph rows; their values
    // are dropped.
    void readKeyword(std::string_view keyword, int value) {
        if (keyword == "descent") {
            font_->descent_ = value;
        } else if (keyword == "GLYPH") {
            // Codes outside 0 to 255, such as PilRC's missing-character glyph -1, own no
            // rows: theirs are skipped.
            current_ = value >= 0 && value <= 255 ? value : -1;
            // A glyph defined again is defined by its last definition.
            if (current_ >= 0)
                rows_[current_].clear();
        }
    }

    void readRow(std::string_view line) {
        if (current_ < 0)
            return;
        std::vector<std::string_view>& rows = rows_[current_];
        if (rows.size() < static_cast<std::size_t>(MaxGlyphRows))
            rows.push_back(line);
    }

    // If only 'A' is defined, with 9 rows of 6 characters, the 65 missing codes before it take 3
    // columns each and it starts at column 195. The strip is then 771 columns by 9 rows, or 6939
    // pixels.
    bool layOut(std::string& error) {
        int maxRows = 0;
        for (const auto& rows : rows_)
            maxRows = std::max(maxRows, static_cast<int>(rows.size()));
        long long x = 0;
        for (int code = 0; code < 256; ++code) {
            GlyphEntry& glyph = font_->glyphs_[code];
            const auto& rows = rows_[code];
            glyph.missing = rows.empty();
            glyph.rows = glyph.missing ? maxRows : static_cast<int>(rows.size());
            // The last row decides the width.
            glyph.width = glyph.missing ? 3 : static_cast<int>(rows.back().size());
            glyph.stripX = static_cast<int>(x);
            x += glyph.width;
        }
        // Checked before render, which allocates four strips of this size.
        if (x * maxRows > MaxStripPixels) {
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
        // The bar of a missing glyph spans the rows from the descent to as far from the
        // bottom, within the strip whatever the descent says.
        const int barTop = std::clamp(font.descent_, 0, font.maxRows_);
        // With 11 rows and a descent of 2 the bar covers rows 2 to 8. A descent of more than half
        // the rows makes barBottom less than barTop, and no bar is drawn.
        const int barBottom = std::clamp(font.maxRows_ - font.descent_, 0, font.maxRows_);
        for (int code = 0; code < 256; ++code) {
            const GlyphEntry& glyph = font.glyphs_[code];
            const int x = glyph.stripX;
            if (glyph.missing) {
                for (int v = barTop; v < barBottom; ++v) {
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
                // A row longer than the last one is cut so that it cannot run into the next
                // glyph's columns; a shorter one leaves the rest clear.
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
    // Starts at -1 so that rows before the first GLYPH line are skipped.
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

// The cast matters where char is signed: bytes from 128 up would otherwise index before the array.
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
        // x and y stay in Palm pixels and are scaled at each copy: at zoom 2, x 10 lands at 20
        // and, after a glyph 6 wide, the next lands at 32.
        canvas.copyScaled(strip, {g.stripX, 0, g.stripX + g.width, g.rows}, x * zoom, y * zoom,
                          zoom, key, background);
        x += g.width;
    }
}

// Uses the usable strip because it is black on white whatever colours the font was loaded with, so
// white alone tells clear pixels from set ones.
void CFont::drawInk(Canvas& canvas, int x, int y, std::string_view text, Colour background,
                    Colour ink, int zoom) const {
    const Canvas& strip = strips_[StripUsable];
    for (char c : text) {
        const GlyphEntry& g = glyphs_[static_cast<unsigned char>(c)];
        canvas.copyScaledMask(strip, {g.stripX, 0, g.stripX + g.width, g.rows}, x, y, zoom, White,
                              background, ink);
        // Here x is in canvas pixels, so the advance is scaled instead: 20 becomes 32 after a
        // glyph 6 wide at zoom 2.
        x += g.width * zoom;
    }
}

} // namespace quillane
