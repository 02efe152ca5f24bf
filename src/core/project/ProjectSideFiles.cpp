/*
 * Writes the small text files that accompany a project: the definition file next to it and the two
 * user-defined files in a given folder. They all go through writeNewFile, so calling these
 * functions again leaves existing files as they are.
 */
#include "core/project/ProjectSideFiles.h"

#include <filesystem>
#include <fstream>

namespace quillane {

// SectionComment(3, "A") gives "//... A". The count must not be negative, as the cast would turn
// it into a huge length.
std::string SectionComment(int fullStops, const std::string& title) {
    return "//" + std::string(static_cast<std::size_t>(fullStops), '.') + " " + title;
}

std::string ReplaceExtension(const std::string& path, const std::string& extension) {
    return std::filesystem::path(path).replace_extension(extension).string();
}

namespace {

// A file that already exists counts as success. Binary mode keeps the CR LF in the content from
// being translated again.
bool writeNewFile(const std::filesystem::path& path, const std::string& content) {
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return true;
    std::ofstream out(path, std::ios::binary);
    out << content;
    return static_cast<bool>(out);
}

} // namespace

bool WriteDefFile(const Project& project) {
    // The checks run from the outside in, so child(6) is read only when it exists; otherwise the
    // creator stays empty.
    const std::string creator = project.tree.topLevelCount() > 0 &&
                                        project.tree.section(0).childCount() > 0 &&
                                        project.tree.program().childCount() > 6
                                    ? project.tree.program().child(6).text()
                                    : std::string();
    return writeNewFile(ReplaceExtension(project.path, ".def"),
                        "application { \"" + project.name + "\" " + creator +
                            " }\r\n\r\nmultiple code { \"section1\" }\r\n");
}

void CreateUserDefinedFiles(const std::string& directory) {
    const std::filesystem::path dir(directory);
    writeNewFile(dir / "UserDefined.rcp", SectionComment(53, "User Defined RCP") + "\r\n");
    writeNewFile(dir / "UserDefined.h", SectionComment(53, "User Defined H") + "\r\n");
}

} // namespace quillane
