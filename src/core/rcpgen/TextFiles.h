#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillane {

// The lines of a text file with CR LF, LF or CR line ends. Returns false with `lines` empty
// when the file does not exist; any other failure sets `error`.
bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines,
                   std::string& error);

// Writes every file under a temporary name beside it, then renames them into place (a
// symbolic link stays a link, a file keeps its permissions). After a failure the temporary
// files are removed and the error names the file; no file is replaced unless all were
// written.
std::string
WriteFilesTogether(const std::vector<std::pair<std::filesystem::path, std::string_view>>& files);

} // namespace quillane
