#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// Splits a command line or an option text into the words a program receives, without a
// shell: blanks and tabs separate words, double quotes group blanks into a word and are
// removed. Nothing else is special, so backslashes, "$", ";" and "|" stay plain text.
std::vector<std::string> SplitCommandWords(std::string_view text);

} // namespace quillane
