#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// The backup of a saved file, beside it: the extension's dot, '~' and the extension's first
// two characters (main.c -> main.~c, main.cpp -> main.~cp). A name without an extension
// takes a trailing '~' (Makefile -> Makefile~). Only the file name's own dot counts, never
// one of a folder.
std::string BackupName(const std::string& path);

// Why Save As refuses the chosen path, as the message to show: a folder other than the
// project's, or the name of one of the project's units. Nothing when it may be saved.
std::optional<std::string> SaveAsRefusal(const std::string& chosenPath,
                                         const std::string& projectDirectory,
                                         const std::vector<std::string>& unitNames);

// The files the source/header switch tries, in order: for ".c" and ".cpp" the ".h" and
// ".hpp" beside it, for ".h" and ".hpp" the ".c" and ".cpp"; nothing for any other
// extension, upper-case ones included.
std::vector<std::string> SourceHeaderCandidates(const std::string& path);

// The full path of a name found in the text, relative names taken from the project folder;
// backslashes of names written on other systems separate folders too.
std::string ExpandAgainstFolder(std::string_view name, const std::string& folder);

} // namespace quillane
