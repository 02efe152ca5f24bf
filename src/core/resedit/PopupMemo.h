#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// The text of the pop-up memo for a comma text: each item on a line of its own.
std::string MemoTextOf(std::string_view commaText);

// The lines of a memo's text. A last line counts only when it holds something, as in a
// memo a line break at the end starts no line; so the text of MemoTextOf reads back as the
// items it came from, empty ones included.
std::vector<std::string> MemoLines(std::string_view memoText);

// What OK gives for the memo's text: "(None)" for an empty memo, otherwise the comma text
// of its lines with lines longer than the limit cut (and the user told once). A memo whose
// text is still the one `given` showed gives `given` back as it was.
std::string AcceptMemoText(std::string_view given, std::string_view memoText);

} // namespace quillane
