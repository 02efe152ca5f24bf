#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// Palm text as the project stores it: the bytes PilRC compiles, written with the escapes
// the generator passes through to the script. A backslash is doubled, a control character
// becomes \n, \t or a three-digit octal escape, a double quote stays as it is (the
// generator escapes it), and every other byte is itself.
std::string StoredText(std::string_view bytes);

// The bytes cut at every `separator`, each piece stored: the lines of a string or alert
// message (cut at line feeds) or of a label (at carriage returns), which the generator
// joins again with that character.
std::vector<std::string> StoredLines(std::string_view bytes, char separator);

} // namespace quillane
