#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillane {

// What PilRC takes as the data of a HEX resource: bytes (0x1F with one or two hex digits, a
// decimal 0 to 255, a one-character constant such as 'A') and strings in double quotes with
// C escapes, joined with "+" or "\" where PilRC allows that, with "//" and "/* */" comments
// and blanks between. Strings get no terminating zero.

// One fault of the lines: the line's index (from 0) and what is wrong, in words.
struct HexLineProblem {
    std::size_t line = 0;
    std::string text;

    bool operator==(const HexLineProblem&) const = default;
};

struct HexData {
    // The resource's bytes, in order; complete only when there are no problems.
    std::string bytes;
    // At most one per line, in line order.
    std::vector<HexLineProblem> problems;
};

HexData ReadHexLines(const std::vector<std::string>& lines);

struct HexLinesSplit {
    std::vector<std::string> lines;
    // A line was longer than the limit and is now two or more.
    bool split = false;
    // An item alone is longer than the limit: nothing can be split without changing it.
    std::vector<HexLineProblem> problems;
};

// Valid lines with every line longer than `limit` broken between its items, so that the
// data reads the same; a line of exactly `limit` stays whole.
HexLinesSplit SplitLongHexLines(const std::vector<std::string>& lines, std::size_t limit);

} // namespace quillane
