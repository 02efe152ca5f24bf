#pragma once

#include "core/editor/TextStorage.h"

#include <string>
#include <vector>

namespace quillane {

// A printed text: pages of rows in a fixed-pitch font, each row led by its line number. Tabs
// are spread to their stops and a line longer than a row wraps onto the rows below it, so
// nothing is cut off the paper.
struct PrintRow {
    int lineNumber = 0; // from 1; 0 for the rows a long line wraps onto
    std::string text;

    bool operator==(const PrintRow&) const = default;
};

using PrintPage = std::vector<PrintRow>;

// `columns` characters a row and `rows` rows a page, each at least 1. The empty line after a
// final line break is not printed.
std::vector<PrintPage> LayOutForPrint(const TextStorage& text, int columns, int rows, int tabSize);

// The digits the line number column holds.
int LineNumberDigits(int lineCount);

// The right side of each page's heading.
std::string PrintPageHeading(int page, int pageCount);

} // namespace quillane
