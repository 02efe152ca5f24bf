#include "core/pipeline/ErrorEntries.h"

#include "core/shell/Messages.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <system_error>

namespace quillane {

namespace fs = std::filesystem;

ErrorList CollectErrorEntries(const std::vector<std::string>& outputLines) {
    ErrorList list;
    for (const std::string& line : outputLines)
        if (std::count(line.begin(), line.end(), ':') >= 2)
            list.add(line);
    return list;
}

namespace {

// A decimal number from `pos` on, leading blanks skipped; no digits gives 0.
int numberAt(std::string_view text, std::size_t pos) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = std::min<long long>(value * 10 + (text[pos] - '0'), INT_MAX);
    return static_cast<int>(value);
}

struct NameEnd {
    std::size_t end = 0;       // of the file name
    std::size_t lineStart = 0; // of the line number; 0 stands for none
};

// Where the file name ends: the last colon followed by a non-zero number decides, and a
// drive colon ("C:\") never ends the name. The earlier colons and parentheses followed by
// a number come after it, last first: a message or a found line may itself hold one
// ("f(3)", "a ? 1 :2"), and then the name ends before it.
std::vector<NameEnd> nameEnds(std::string_view entry) {
    NameEnd chosen;
    std::vector<NameEnd> numbered;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        char c = entry[i];
        if (c == '(' && chosen.lineStart == 0)
            return {{i, i + 1}};
        if (c != ':' && c != '(')
            continue;
        if (numberAt(entry, i + 1) != 0) {
            chosen = {i, i + 1};
            numbered.push_back(chosen);
        }
        if (chosen.end == 0 && (i + 1 >= entry.size() || entry[i + 1] != '\\'))
            chosen.end = i;
    }
    std::vector<NameEnd> ends{chosen};
    if (!numbered.empty())
        ends.insert(ends.end(), numbered.rbegin() + 1, numbered.rend());
    return ends;
}

std::optional<std::string> existingFile(const std::string& name, const std::string& directory) {
    if (name.empty())
        return std::nullopt;
    fs::path path(name);
    if (path.is_relative())
        path = fs::path(directory) / path;
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    return fs::absolute(path, error).lexically_normal().string();
}

ResolvedEntry resolveAt(std::string_view entry, NameEnd at, const std::string& projectDirectory) {
    ResolvedEntry resolved;
    resolved.line = numberAt(entry, at.lineStart);
    resolved.file = std::string(entry.substr(0, at.end));
    if (fs::path(resolved.file).extension() == ".o")
        return resolved;
    if (std::optional<std::string> file = existingFile(resolved.file, projectDirectory)) {
        resolved.found = true;
        resolved.file = *file;
        return resolved;
    }
    std::string_view name(resolved.file);
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    for (std::size_t k = 0; k < name.size(); ++k) {
        if (std::optional<std::string> file =
                existingFile(std::string(name.substr(k)), projectDirectory)) {
            resolved.found = true;
            resolved.file = *file;
            return resolved;
        }
    }
    return resolved;
}

} // namespace

ResolvedEntry ResolveErrorEntry(std::string_view entry, const std::string& projectDirectory) {
    const std::vector<NameEnd> ends = nameEnds(entry);
    const ResolvedEntry first = resolveAt(entry, ends.front(), projectDirectory);
    for (std::size_t i = 1; !first.found && i < ends.size(); ++i) {
        ResolvedEntry earlier = resolveAt(entry, ends[i], projectDirectory);
        if (earlier.found)
            return earlier;
    }
    return first;
}

bool IsNavigable(const ResolvedEntry& resolved) {
    return resolved.found && resolved.line >= 1;
}

bool ParseBuildOutput(const std::vector<std::string>& outputLines, ErrorView& view,
                      bool reportErrors) {
    view.clearErrors();
    ErrorList list = CollectErrorEntries(outputLines);
    view.showErrors(list);
    if (list.empty())
        return false;
    for (std::size_t index = 0; index < list.size(); ++index)
        if (view.gotoError(index))
            break;
    if (reportErrors)
        ReportMessage(MessageError, "{There are errors}.");
    return true;
}

} // namespace quillane
