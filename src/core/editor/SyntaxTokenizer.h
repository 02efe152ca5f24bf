#pragma once

#include "core/editor/SyntaxElement.h"

#include <string_view>
#include <vector>

namespace quillane {

// Characters [start, start + length) of one line, as offsets into the line (a tab is one
// character; mapping to display columns is the painter's work).
struct SyntaxRun {
    int start = 0;
    int length = 0;
    SyntaxElement element = SyntaxElement::NormalText;

    bool operator==(const SyntaxRun&) const = default;
};

// One of the C and C++ words painted as keywords; matched exactly, case-sensitively.
bool IsSyntaxKeyword(std::string_view word);

// Whether the line after this one starts inside a block comment. Only comment pairs within
// the line count; strings and line comments are not looked at, so a "/*" in a string opens a
// comment for the following lines.
bool CommentStateAfterLine(std::string_view line, bool startsInComment);

// Splits one line (without its line end) into runs that cover every character once and in
// order; an empty line is one empty run of normal text. Returns the state the next line
// starts in, the same as CommentStateAfterLine.
bool TokenizeLine(std::string_view line, bool startsInComment, std::vector<SyntaxRun>& runs);

} // namespace quillane
