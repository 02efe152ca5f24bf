#pragma once

#include <string>

namespace quillane {

// The filter list of every "..." button on the Environment Options pages. Programs on
// Linux carry no extension, so the first entry takes every file.
inline constexpr const char* BrowseFilter =
    "Programs|*|Help File|*.hlp;*.html;*.htm|Acrobat Reader|*.pdf|All Files|*";

// The entry of BrowseFilter a button preselects.
enum BrowseFilterIndex : int {
    BrowsePrograms = 0,
    BrowseHelpFile = 1,
    BrowseAcrobat = 2,
    BrowseAllFiles = 3,
};

// A user tool's caption from its chosen program: the file name with its extension.
std::string UserToolCaption(const std::string& chosenFile);
// "PDF Location:" holds the directory of the chosen document, with a trailing separator.
std::string PdfLocation(const std::string& chosenFile);
// Where a directory chooser starts for a field: the field's directory when it names one
// that exists, otherwise the nearest existing directory above it, otherwise `fallback`.
std::string DirectoryChooserStart(const std::string& field, const std::string& fallback);

} // namespace quillane
