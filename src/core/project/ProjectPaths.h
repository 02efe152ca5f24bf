#pragma once

#include <string>

namespace quillane {

// The file a stored name stands for. Stored names are absolute or relative to the project
// folder, and may use backslashes as separators.
std::string ResolveProjectPath(const std::string& projectDirectory, const std::string& storedName);

// Whether a stored name is relative to the project folder (an empty name is not).
bool IsProjectRelativeName(const std::string& storedName);

// A stored name with forward slashes and without "." steps or inner ".." steps, so that two
// names of one file compare equal.
std::string PortableName(const std::string& storedName);

// Whether two paths name the same folder, symbolic links followed.
bool IsSameFolder(const std::string& one, const std::string& other);

// What the project stores for a chosen file: its name relative to the project folder, with
// forward slashes, when the file lies inside that folder (also when either is reached
// through a symbolic link), otherwise its absolute path. A relative `path` is taken as
// relative to the folder, as a stored name would be.
std::string ProjectFileName(const std::string& projectDirectory, const std::string& path);

// What a picture chooser stores: the project's name of the file when the full path is
// wanted (BmpPath on) or the file lies inside the project folder; otherwise only its file
// name, which the project then looks for in its own folder.
std::string ChosenPictureName(const std::string& projectDirectory, const std::string& path,
                              bool fullPath);

} // namespace quillane
