#pragma once

#include <string>
#include <string_view>

namespace quillane {

// Every double quote preceded by a backslash.
std::string EscapeQuotes(std::string_view text);
void AppendEscapedQuotes(std::string& out, std::string_view text);

} // namespace quillane
