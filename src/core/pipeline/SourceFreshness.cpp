/*
 * Decides by file times whether a target is out of date, following the includes of its source.
 * SourceIsNewer compares the two files first and reads text only when that gives no answer. A
 * FreshnessScan then goes through the include lines depth first and stops at the first file newer
 * than the target.
 */
#include "core/pipeline/SourceFreshness.h"

#include "core/shell/WholeFiles.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <system_error>
#include <utility>

namespace quillane {

namespace fs = std::filesystem;

std::string IncludedName(const std::string& line) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, 8, "#include") != 0)
        return {};
    std::size_t firstQuote = line.find('"');
    std::size_t lastQuote = line.rfind('"');
    // A single quotation mark makes both positions equal, and the line then falls through to the
    // angle brackets.
    if (firstQuote != std::string::npos && lastQuote > firstQuote)
        return line.substr(firstQuote + 1, lastQuote - firstQuote - 1);
    std::size_t open = line.find('<');
    std::size_t close = line.rfind('>');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return {};
    return line.substr(open + 1, close - open - 1);
}

namespace {

// One freshness question. Results are kept per file and depth, because headers that
// include each other would otherwise be read again on every path to them.
class FreshnessScan {
public:
    FreshnessScan(const std::string& directory, fs::file_time_type targetTime)
        : directory_(directory), targetTime_(targetTime) {}

    bool includesNewer(const fs::path& source, int depth) {
        // The depth belongs to the key because the limit cuts the search: a header asked at depth
        // 10 can give false where the same header at depth 2 reaches a newer file.
        auto key = std::make_pair(source.string(), depth);
        if (auto known = memo_.find(key); known != memo_.end())
            return known->second;
        bool newer = scan(source, depth);
        memo_[key] = newer;
        return newer;
    }

    // Whether an existing included file leads to a newer one, asked at `depth`.
    bool leadsToNewer(const fs::path& file, int depth) {
        // This limit is also what ends a circle of includes. The source is scanned at depth 1; a
        // file scanned at depth 10 still has the times of its includes compared, but those are not
        // opened.
        return depth < IncludeDepthLimit && includesNewer(file, depth + 1);
    }

private:
    bool scan(const fs::path& source, int depth) {
        // A source that is not a regular file (a FIFO would wait for ever) includes nothing.
        const std::optional<std::string> text = ReadWholeFile(source);
        std::istringstream in(text.value_or(std::string()));
        std::string line;
        while (std::getline(in, line)) {
            std::string name = IncludedName(line);
            if (name.empty())
                continue;
            fs::path included = fs::path(directory_) / name;
            std::error_code error;
            // Headers that are not found under the directory, such as those of the system, have no
            // say in the answer.
            if (!fs::is_regular_file(included, error))
                continue;
            fs::file_time_type time = fs::last_write_time(included, error);
            if ((!error && time > targetTime_) || leadsToNewer(included, depth))
                return true;
        }
        return false;
    }

    const std::string& directory_;
    fs::file_time_type targetTime_;
    std::map<std::pair<std::string, int>, bool> memo_;
};

} // namespace

bool SourceIsNewer(const std::string& directory, const std::string& source,
                   const std::string& target, MissingSource whenMissing) {
    fs::path sourcePath = fs::path(directory) / source;
    std::error_code error;
    fs::file_time_type targetTime = fs::last_write_time(fs::path(directory) / target, error);
    // Any failure to read the time counts as a missing target, so the doubt leads to a rebuild.
    if (error)
        return true;
    fs::file_time_type sourceTime = fs::last_write_time(sourcePath, error);
    if (error)
        return whenMissing == MissingSource::IsNewer;
    // Equal times count as up to date.
    if (sourceTime > targetTime)
        return true;
    return FreshnessScan(directory, targetTime).includesNewer(sourcePath, 1);
}

} // namespace quillane
