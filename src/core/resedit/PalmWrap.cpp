/*
 * Breaks stored lines into the lines that fit a width. Each stored line is cut at its "\n"
 * escapes, each piece is prepared, and the prepared text is filled character by character until
 * the next one would not fit. Cutting comes first because it looks for the escape as stored, while
 * widths must be measured on the text as shown.
 */
#include "core/resedit/PalmWrap.h"

#include "core/designer/PalmText.h"

#include <algorithm>
#include <string_view>

namespace quillane {

namespace {

const Canvas& Measuring() {
    static const Canvas canvas;
    return canvas;
}

int Width(std::string_view text, int font) {
    return PalmTextWidth(Measuring(), text, 1, font, false);
}

// The stored line cut at each "\n"; the other escapes stay for PrepareControlText.
std::vector<std::string> Segments(std::string_view stored) {
    // Starting with one segment makes an empty stored line yield one empty line instead of none.
    std::vector<std::string> segments(1);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // An escape is taken as a pair, so in a doubled backslash followed by "n" the second
        // backslash cannot start a line break. A single backslash at the very end is kept as a
        // plain character.
        if (stored[i] == '\\' && i + 1 < stored.size()) {
            if (stored[i + 1] == 'n')
                segments.emplace_back();
            else
                segments.back() += stored.substr(i, 2);
            ++i;
            continue;
        }
        segments.back() += stored[i];
    }
    return segments;
}

void Wrap(const std::string& shown, int width, int font, std::size_t maxLines,
          std::vector<std::string>& lines) {
    // Adds its line without looking at maxLines, which WrapPalmLines has checked just before the
    // call.
    if (shown.empty()) {
        lines.emplace_back();
        return;
    }
    std::size_t start = 0;
    while (start < shown.size() && lines.size() < maxLines) {
        int used = 0;
        std::size_t end = start;
        while (end < shown.size()) {
            const int w = Width(std::string_view(shown).substr(end, 1), font);
            if (used + w > width)
                break;
            used += w;
            ++end;
        }
        if (end == shown.size()) {
            lines.push_back(shown.substr(start));
            return;
        }
        // The blank that does not fit may end the line as well as one before it.
        const std::size_t blank = shown.rfind(' ', end);
        // A blank before `start` belongs to an earlier line, so it counts as no break. With room
        // for four characters, "ab cd" stops at end 4, finds the blank at 2 and gives "ab", then
        // "cd".
        std::size_t cut = blank == std::string::npos || blank < start ? start : blank;
        // Blanks before the break are dropped. If nothing but blanks precedes it, cut falls back
        // to start and the text is cut by width instead, keeping those blanks.
        while (cut > start && shown[cut - 1] == ' ')
            --cut;
        std::size_t next = 0;
        if (cut > start) {
            lines.push_back(shown.substr(start, cut - start));
            next = blank;
        } else {
            // A word wider than the line: at least one character goes on each line.
            end = std::max(end, start + 1);
            lines.push_back(shown.substr(start, end - start));
            next = end;
        }
        // Blanks at the break are skipped, so trailing ones do not produce a line of their own.
        while (next < shown.size() && shown[next] == ' ')
            ++next;
        start = next;
    }
}

} // namespace

std::vector<std::string> WrapPalmLines(const std::vector<std::string>& stored, int width, int font,
                                       std::size_t maxLines) {
    std::vector<std::string> lines;
    for (const std::string& line : stored)
        for (const std::string& segment : Segments(line)) {
            if (lines.size() >= maxLines)
                return lines;
            Wrap(PrepareControlText(segment), width, font, maxLines, lines);
        }
    return lines;
}

} // namespace quillane
