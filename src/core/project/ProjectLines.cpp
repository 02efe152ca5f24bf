/*
 * Converts between the indented project text and its tree. Reading takes two steps:
 * SplitProjectLines cuts the text into views, and ReadProjectLines nests them by their leading
 * blanks, copying the text for each node. The views own nothing, so the source text must stay
 * alive until the tree is built. WriteProjectText goes the other way and indents with TABs only,
 * whatever the text that was read used.
 */
#include "core/project/ProjectLines.h"

#include "core/shell/Format.h"

#include <algorithm>
#include <cstring>

namespace quillane {

std::vector<std::string_view> SplitProjectLines(std::string_view text) {
    std::vector<std::string_view> lines;
    lines.reserve(text.size() / 24 + 1);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    // The next LF is kept across lines, so that a file of CR line ends is not rescanned.
    const char* lf = nullptr;
    while (start < end) {
        if (!lf || lf < start) {
            lf = static_cast<const char*>(
                std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
            // With no LF left, the end of the text stands in for it: the CR search stays bounded
            // and no further LF search is made.
            if (!lf)
                lf = end;
        }
        const char* cr = static_cast<const char*>(
            std::memchr(start, '\r', static_cast<std::size_t>(lf - start)));
        const char* lineEnd = cr ? cr : lf;
        lines.emplace_back(start, static_cast<std::size_t>(lineEnd - start));
        // CR LF counts as one line end.
        const char* next = cr && cr + 1 != lf ? cr : lf;
        // In "a\r\nb" the CR is at 1 and the LF at 2, so the next line starts at 3. When the end
        // stands in for an LF, stepping one past it would leave the text. A line end that closes
        // the text adds no empty line.
        start = next == end ? end : next + 1;
    }
    return lines;
}

// A blank counts as a whole level, just like a TAB: for a TAB, a blank and "x" this gives 2, while
// LeadingTabs gives 1.
std::size_t LineLevel(std::string_view line) {
    std::size_t level = 0;
    while (level < line.size() && (line[level] == '\t' || line[level] == ' '))
        ++level;
    return level;
}

std::size_t LeadingTabs(std::string_view line) {
    std::size_t tabs = 0;
    while (tabs < line.size() && line[tabs] == '\t')
        ++tabs;
    return tabs;
}

std::optional<ProjectTextError> ReadProjectLines(const std::vector<std::string_view>& lines,
                                                 ProjectTree& tree) {
    tree.clear();
    // path[d] is the latest node of level d; a line of level d becomes a child of path[d - 1].
    std::vector<ProjectNode*> path;
    path.reserve(16);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const std::size_t level = LineLevel(line);
        // A line may be at most one level deeper than the one before. After a line of level 2 the
        // path holds three nodes, so level 3 is accepted and level 4 refused; the first line must
        // have level 0.
        if (level > path.size()) {
            tree.clear();
            return ProjectTextError{n + 1,
                                    Format("level %zu follows a line of level %zu: \"%.60s\"",
                                           level, path.empty() ? std::size_t{0} : path.size() - 1,
                                           std::string(line.substr(level)).c_str())};
        }
        // Cuts the path back to the ancestors of this line: after levels 0, 1, 2, a line of level
        // 1 leaves only path[0], its parent. An empty line is not skipped; it becomes a top-level
        // node without text.
        path.resize(level);
        ProjectNode& parent = level == 0 ? tree.root() : *path.back();
        path.push_back(&parent.addChild(std::string(line.substr(level))));
    }
    return std::nullopt;
}

namespace {

// Must count exactly what writeLines puts out, since that function writes without a bounds check.
// "ab" at level 1 takes 1 + 2 + 2 = 5 characters, the last two for CR LF.
std::size_t writtenSize(const ProjectNode& node, std::size_t level) {
    std::size_t size = level + node.text().size() + 2;
    for (std::size_t i = 0; i < node.childCount(); ++i)
        size += writtenSize(node.child(i), level + 1);
    return size;
}

// Returns the position after the node and all its descendants, where the next sibling begins.
char* writeLines(const ProjectNode& node, std::size_t level, char* out) {
    out = std::fill_n(out, level, '\t');
    out = std::copy(node.text().begin(), node.text().end(), out);
    *out++ = '\r';
    *out++ = '\n';
    for (std::size_t i = 0; i < node.childCount(); ++i)
        out = writeLines(node.child(i), level + 1, out);
    return out;
}

} // namespace

std::string WriteProjectText(const ProjectTree& tree) {
    // Sized first and filled in place: a text of megabytes is the common case.
    std::size_t size = 0;
    for (std::size_t i = 0; i < tree.topLevelCount(); ++i)
        size += writtenSize(tree.topLevel(i), 0);
    std::string out(size, '\0');
    char* cursor = out.data();
    for (std::size_t i = 0; i < tree.topLevelCount(); ++i)
        cursor = writeLines(tree.topLevel(i), 0, cursor);
    return out;
}

} // namespace quillane
