/*
 * Translates between the names a project stores and paths on disk. ResolveProjectPath leads from a
 * stored name to a path, and ProjectFileName leads back, trying the paths as written before it
 * follows links. Where the file system reports an error, the functions go on with the path's text
 * or give the absolute path.
 */
#include "core/project/ProjectPaths.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace quillane {

namespace fs = std::filesystem;

namespace {

fs::path withForwardSlashes(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return fs::path(text);
}

// Absolute, without "." and ".." steps and without a trailing separator.
fs::path absoluteNormal(const fs::path& path) {
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    if (error)
        full = path;
    full = full.lexically_normal();
    // "/a/b/" has an empty last part, so its parent "/a/b" is taken and both spellings compare
    // equal. A bare root has no relative part and is kept.
    if (!full.has_filename() && full.has_relative_path())
        full = full.parent_path();
    return full;
}

// For the folder "/p", "/p/src/a.c" gives "src/a.c", while "/q/a.c" gives "../q/a.c" and is
// refused, as is the folder itself. The first step is compared as a whole, so a name such as "..x"
// still counts as inside.
std::optional<std::string> nameInside(const fs::path& folder, const fs::path& file) {
    const fs::path relative = file.lexically_relative(folder);
    if (relative.empty() || relative == "." || *relative.begin() == "..")
        return std::nullopt;
    return relative.generic_string();
}

// The path with its folders' symbolic links followed; the file itself may be a link that
// the project names by its own place.
fs::path realFolders(const fs::path& path) {
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(path.parent_path(), error);
    return error ? path : folder / path.filename();
}

} // namespace

std::string ResolveProjectPath(const std::string& projectDirectory, const std::string& storedName) {
    const fs::path path = withForwardSlashes(storedName);
    // Without a project folder a relative name stays relative, and so depends on the current
    // directory of the process.
    if (path.is_absolute() || projectDirectory.empty())
        return path.string();
    return (fs::path(projectDirectory) / path).string();
}

bool IsProjectRelativeName(const std::string& storedName) {
    return !storedName.empty() && withForwardSlashes(storedName).is_relative();
}

std::string PortableName(const std::string& storedName) {
    return withForwardSlashes(storedName).lexically_normal().generic_string();
}

bool IsSameFolder(const std::string& one, const std::string& other) {
    // Normalised before and after the links are followed, so that a trailing separator makes no
    // difference.
    auto real = [](const std::string& folder) {
        std::error_code error;
        const fs::path path = fs::weakly_canonical(absoluteNormal(folder), error);
        return error ? absoluteNormal(folder) : absoluteNormal(path);
    };
    return real(one) == real(other);
}

std::string ProjectFileName(const std::string& projectDirectory, const std::string& path) {
    if (path.empty())
        return {};
    const fs::path file = absoluteNormal(ResolveProjectPath(projectDirectory, path));
    if (projectDirectory.empty())
        return file.generic_string();
    const fs::path folder = absoluteNormal(projectDirectory);
    // The paths as written come first, so a file reached through a link inside the folder keeps
    // the name of that link. Links are followed only when this finds nothing.
    if (auto name = nameInside(folder, file))
        return *name;
    std::error_code error;
    const fs::path realFolder = fs::weakly_canonical(folder, error);
    if (!error)
        if (auto name = nameInside(realFolder, realFolders(file)))
            return *name;
    return file.generic_string();
}

std::string ChosenPictureName(const std::string& projectDirectory, const std::string& path,
                              bool fullPath) {
    const std::string name = ProjectFileName(projectDirectory, path);
    // A file outside the folder, "/other/pic.bmp", is stored as "pic.bmp" unless the full path is
    // wanted; a file inside gets the same name either way.
    if (fullPath || IsProjectRelativeName(name))
        return name;
    return withForwardSlashes(path).filename().string();
}

} // namespace quillane
