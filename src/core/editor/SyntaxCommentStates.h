#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace quillane {

// Gives the text of a line (without its line end) by its 0-based number.
using LineTextSource = std::function<std::string_view(int line)>;

// Lines [first, end).
struct LineRange {
    int first = 0;
    int end = 0;

    bool empty() const { return end <= first; }
    bool operator==(const LineRange&) const = default;
};

// Whether each line starts inside a block comment, kept equal to a scan from the start of
// the text while lines are edited, so that an edit rescans only as far as its effect reaches.
class SyntaxCommentStates {
public:
    SyntaxCommentStates(); // one empty line

    void rebuild(int lineCount, const LineTextSource& text);

    int lineCount() const { return static_cast<int>(startsInComment_.size()); }
    bool startsInComment(int line) const { return startsInComment_.at(line) != 0; }

    // Lines [first, first + removed) were replaced by `inserted` lines, which `text` now
    // gives with all lines after them. Returns the lines after the inserted ones whose start
    // state changed; they need repainting along with the inserted lines themselves.
    LineRange replaceLines(int first, int removed, int inserted, const LineTextSource& text);

private:
    std::vector<std::uint8_t> startsInComment_;
};

} // namespace quillane
