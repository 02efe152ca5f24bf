#include "core/project/TemplateList.h"

#include "core/project/ExportFiles.h"
#include "core/project/FileOps.h"
#include "core/project/ProjectLines.h"
#include "core/shell/AsciiText.h"
#include "core/shell/Format.h"
#include "core/shell/WholeFiles.h"

#include <algorithm>

namespace quillane {

namespace fs = std::filesystem;

namespace {

// Templates are a few lines; a larger file is none.
constexpr std::size_t MaxTemplateBytes = 16 * 1024 * 1024;

// Characters no file name may hold on one of the systems.
constexpr std::string_view ForbiddenNameCharacters = "/\\:*?\"<>|";

// The position is the number TemplatePicture returns, so reordering the array changes the
// pictures.
constexpr std::array<std::string_view, 6> PictureExtensions = {".qlf", ".qlm", ".qla",
                                                               ".qls", ".qlb", ".qlc"};

bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           EqualsIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

} // namespace

bool MatchesTemplateMask(std::string_view fileName, int type) {
    // A type outside the table matches nothing; the test has to come before the value is used as
    // an index.
    if (type < 0 || type >= static_cast<int>(TemplateMasks.size()))
        return false;
    // Every mask is "*" and an extension of four characters, "?" standing for any one.
    const std::string_view extension = TemplateMasks[static_cast<std::size_t>(type)].substr(1);
    // At least one character must precede the extension: "a.qlf" passes, ".qlf" alone does not.
    if (fileName.size() <= extension.size())
        return false;
    const std::string_view tail = fileName.substr(fileName.size() - extension.size());
    // Only the file name is lowered, so the masks themselves must stay in lower case.
    for (std::size_t i = 0; i < extension.size(); ++i)
        if (extension[i] != '?' && LowerAscii(tail[i]) != extension[i])
            return false;
    return true;
}

int TemplatePicture(std::string_view fileName) {
    for (std::size_t i = 0; i < PictureExtensions.size(); ++i)
        if (fileName.size() > PictureExtensions[i].size() &&
            endsWithIgnoringCase(fileName, PictureExtensions[i]))
            return static_cast<int>(i);
    // The mask "*.ql?" also admits names such as "x.qlz", which are listed with this value.
    return -1;
}

std::vector<TemplateEntry> ListTemplates(const fs::path& directory, int type) {
    std::vector<TemplateEntry> entries;
    std::error_code error;
    // With the error code overloads a folder that cannot be opened gives an empty list, and a
    // failure on the way ends the loop with the entries found so far.
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Kept apart from `error`, so that a file whose type cannot be determined is skipped
        // without ending the loop.
        std::error_code kind;
        if (!MatchesTemplateMask(name, type) || !entry->is_regular_file(kind))
            continue;
        entries.push_back({name, TemplatePicture(name), ReadTemplateDescription(entry->path())});
    }
    // Directory order is unspecified. The comparison goes by bytes, so "Zoo.qlf" comes before
    // "apple.qlf".
    std::sort(entries.begin(), entries.end(), [](const TemplateEntry& a, const TemplateEntry& b) {
        return a.fileName < b.fileName;
    });
    return entries;
}

std::string ReadTemplateDescription(const fs::path& path) {
    const std::optional<std::string> text = ReadWholeFile(path, nullptr, MaxTemplateBytes);
    if (!text)
        return {};
    const std::vector<std::string_view> lines = SplitProjectLines(*text);
    if (!HasExportHeader(lines))
        return {};
    // The line is a view into `text`, which ends with this function, so the result must be a copy.
    return std::string(TrimBlanks(lines[1]));
}

std::optional<std::string> TemplateNameProblem(std::string_view name) {
    // Has to come first: the test of the last character below needs a name that is not empty.
    if (TrimBlanks(name).empty())
        return "a file name cannot be empty";
    if (name == "." || name == "..")
        return Format("\"%s\" names a folder, not a file", std::string(name).c_str());
    for (char c : name) {
        // Without the cast, bytes above 127 would be negative where char is signed and would count
        // as control characters.
        if (static_cast<unsigned char>(c) < 32)
            return "a file name cannot hold control characters";
        if (ForbiddenNameCharacters.find(c) != std::string_view::npos)
            return Format("a file name cannot hold the character %c", c);
    }
    if (name.back() == '.' || name.back() == ' ')
        return "a file name cannot end with a full stop or a blank";
    return std::nullopt;
}

TemplateRename RenameTemplate(const fs::path& directory, const std::string& from,
                              const std::string& to) {
    // Starts with the old name, so each refusal below reports the file under the name it still
    // has.
    TemplateRename result{from, std::nullopt};
    if (auto problem = TemplateNameProblem(to)) {
        result.problem = *problem;
        return result;
    }
    // Kinds are compared by pointer, which relies on equal kinds being returned as the same
    // object.
    const ExportKind* kind = ExportKindOfFileName(from);
    const ExportKind* wanted = ExportKindOfFileName(to);
    std::string name = to;
    // Renaming "Main.qlf" to "Start" gives "Start.qlf", while "Start.qlm" is refused as another
    // kind.
    if (!wanted && kind)
        name += fs::path(from).extension().string();
    else if (wanted != kind) {
        result.problem =
            Format("the extension of \"%s\" would make it another kind of template", to.c_str());
        return result;
    }
    // An unchanged name is a success; the existence test below would otherwise find the file
    // itself.
    if (name == from)
        return result;
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone also counts as a name
    // in use.
    if (fs::exists(fs::symlink_status(directory / name, error))) {
        result.problem = Format("a file \"%s\" is already there", name.c_str());
        return result;
    }
    if (!RenameNoReplace((directory / from).string(), (directory / name).string())) {
        result.problem = Format("\"%s\" could not be renamed", from.c_str());
        return result;
    }
    result.fileName = name;
    return result;
}

std::optional<std::string> WriteTemplateDescription(const fs::path& path,
                                                    std::string_view description) {
    std::string error;
    const std::optional<std::string> text = ReadWholeFile(path, &error, MaxTemplateBytes);
    if (!text)
        return error;
    const std::vector<std::string_view> lines = SplitProjectLines(*text);
    if (!HasExportHeader(lines))
        return "it is not an export file";
    // A line break would end the line, a blank in front would make it deeper.
    std::string oneLine(description);
    // Each control character becomes one blank, so a CR LF pair inside the text leaves two.
    for (char& c : oneLine)
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    const std::string line = "\t" + std::string(TrimBlanks(oneLine));
    // The line is a view into `text`, so the pointer difference is its byte offset. With a start
    // of 10 and a length of 5, bytes 0 to 9 and everything from byte 15 on are kept.
    const std::size_t start = static_cast<std::size_t>(lines[1].data() - text->data());
    const std::string content =
        text->substr(0, start) + line + text->substr(start + lines[1].size());
    std::error_code written;
    if (!WriteFileAtomically(path, content, &written))
        return written.message();
    return std::nullopt;
}

} // namespace quillane
