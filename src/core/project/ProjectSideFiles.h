#pragma once

#include "core/project/Project.h"

#include <string>

namespace quillane {

// "//" and the run of full stops that opens every block of the generated files.
std::string SectionComment(int fullStops, const std::string& title);

// The project path with its extension replaced by `extension` (which carries its dot).
std::string ReplaceExtension(const std::string& path, const std::string& extension);

// The multiple-code-section definition file, written only when missing. False when it
// could not be written.
bool WriteDefFile(const Project& project);

// "UserDefined.rcp" and "UserDefined.h" in `directory`, each only when missing.
void CreateUserDefinedFiles(const std::string& directory);

} // namespace quillane
