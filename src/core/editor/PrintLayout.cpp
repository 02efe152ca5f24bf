/*
 * Turns a text into printable pages: each line has its tabs spread to spaces, is cut into rows of
 * the given width, and the rows fill page after page.
 */
#include "core/editor/PrintLayout.h"

#include "core/editor/TextColumns.h"

#include <algorithm>

namespace quillane {

namespace {

std::string SpreadTabs(const std::string& line, int tabSize) {
    std::string spread;
    for (const char c : line) {
        if (c == '\t') {
            // The length so far is the current column, since tabs before it are already spaces;
            // with tab size 4, "ab" and a tab gain two spaces.
            spread.append(
                static_cast<std::size_t>(TabWidthAt(static_cast<int>(spread.size()), tabSize)),
                ' ');
        } else {
            spread += c;
        }
    }
    return spread;
}

} // namespace

std::vector<PrintPage> LayOutForPrint(const TextStorage& text, int columns, int rows, int tabSize) {
    const auto width = static_cast<std::size_t>(std::max(columns, 1));
    const auto height = static_cast<std::size_t>(std::max(rows, 1));
    std::size_t lines = text.lineCount();
    // The single line of an empty text is kept, so it still prints one numbered row.
    if (lines > 1 && text.lineLength(lines - 1) == 0) {
        --lines;
    }
    std::vector<PrintPage> pages(1);
    const auto add = [&](PrintRow row) {
        if (pages.back().size() == height) {
            pages.emplace_back();
        }
        pages.back().push_back(std::move(row));
    };
    for (std::size_t line = 0; line < lines; ++line) {
        const std::string spread = SpreadTabs(text.line(line), tabSize);
        add({static_cast<int>(line) + 1, spread.substr(0, width)});
        // A 25-character line at width 10 gives rows from 0, 10 and 20; one of exactly 10 gives no
        // second row.
        for (std::size_t at = width; at < spread.size(); at += width) {
            add({0, spread.substr(at, width)});
        }
    }
    return pages;
}

int LineNumberDigits(int lineCount) {
    int digits = 1;
    for (int rest = lineCount; rest >= 10; rest /= 10) {
        ++digits;
    }
    return digits;
}

std::string PrintPageHeading(int page, int pageCount) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pageCount);
}

} // namespace quillane
