/*
 * Matches names against wildcards with one left-to-right scan, and lists a directory by running
 * that scan on each of its entries and sorting the hits.
 */
#include "core/pipeline/FilePattern.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quillane {

bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
    // Greedy match with one backtrack point per "*": linear enough for file names.
    std::size_t n = 0, p = 0;
    std::size_t starPattern = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::string_view::npos) {
            // The last star takes one more character and the rest is tried again from there. For
            // "a*bc" on "abbc" the first "b" matches, "c" then fails on the second "b", so the
            // star takes the first "b" and "bc" fits.
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> MatchingFileNames(const std::string& directory, std::string_view pattern) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(directory.empty() ? fs::path(".") : fs::path(directory), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        if (MatchesFilePattern(name, pattern) && it->is_regular_file(error))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace quillane
