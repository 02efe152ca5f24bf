#include "core/project/FileOps.h"

#include <filesystem>
#include <fstream>

namespace quillane {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0)
        return std::nullopt;
    std::string content(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (size > 0 && !in.read(content.data(), size))
        return std::nullopt;
    return content;
}

namespace {

// A partly written file is removed again; a file that could not be opened is not touched.
bool writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out.fail())
        return true;
    std::error_code error;
    fs::remove(path, error);
    return false;
}

std::string temporaryBeside(const std::string& path) {
    return path + ".quillane-tmp";
}

} // namespace

bool WriteFileAtomically(const std::string& path, const std::string& content) {
    const std::string temporary = temporaryBeside(path);
    if (!writeFile(temporary, content))
        return false;
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error)
        fs::remove(temporary, error);
    return !error;
}

bool RenameNoReplace(const std::string& from, const std::string& to) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error)))
        return false;
    fs::rename(from, to, error);
    return !error;
}

bool ReplaceKeepingCopy(const std::string& path, const std::string& copyPath,
                        const std::string& content) {
    const std::string temporary = temporaryBeside(path);
    if (!writeFile(temporary, content))
        return false;
    std::error_code error;
    if (!RenameNoReplace(path, copyPath)) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, path, error);
    if (!error)
        return true;
    fs::rename(copyPath, path, error);
    fs::remove(temporary, error);
    return false;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

} // namespace quillane
