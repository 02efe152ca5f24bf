/*
 * Reads a text file into lines and replaces a group of files in two passes, reporting failures as
 * message text.
 */
#include "core/rcpgen/TextFiles.h"

#include "core/shell/WholeFiles.h"

namespace quillane {

bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines,
                   std::string& error) {
    lines.clear();
    std::error_code ec;
    // False means the file was not found. One that exists but cannot be read returns true with the
    // error set, so callers must look at both.
    if (!std::filesystem::exists(path, ec))
        return false;
    std::string why;
    const std::optional<std::string> content = ReadWholeFile(path, &why);
    if (!content) {
        error = "Cannot read \"" + path.string() + "\": " + why;
        return true;
    }
    const std::string& text = *content;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        // A CR LF pair counts as one ending, so "a\r\nb" gives two lines, not three. An ending at
        // the very end adds no empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return true;
}

std::string
WriteFilesTogether(const std::vector<std::pair<std::filesystem::path, std::string_view>>& files) {
    // Uncommitted replacements remove their temporary files when they go.
    std::vector<FileReplacement> replacements;
    replacements.reserve(files.size());
    for (const auto& [path, content] : files) {
        const FileReplacement& replacement = replacements.emplace_back(path, content);
        if (replacement.error())
            return "Cannot write \"" + path.string() + "\": " + replacement.error().message();
    }
    // Starts only once every new content has been prepared, so a failed write replaces nothing. If
    // a commit fails, the files before it in the list have already been replaced.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!replacements[i].commit())
            return "Cannot replace \"" + files[i].first.string() +
                   "\": " + replacements[i].error().message();
    return {};
}

} // namespace quillane
