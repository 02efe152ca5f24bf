/*
 * Reads and rewrites the children of a list node as plain lines, each stored in one pair of angle
 * brackets. The writer compares through the same stripping as the reader, so a child that already
 * reads as its line keeps its stored text.
 */
#include "core/resedit/BracketedLists.h"

#include "core/project/TextHelpers.h"

namespace quillane {

std::vector<std::string> ReadBracketedLines(const ProjectNode& list) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.childCount(); ++i)
        lines.push_back(StripBrackets(list.child(i).text()));
    return lines;
}

std::string BracketedLine(std::string_view line) {
    // Appended in steps: the optimiser misreads a chain of + here as an overlapping copy.
    std::string text;
    text.reserve(line.size() + 2);
    text += '<';
    text += line;
    text += '>';
    return text;
}

bool WriteBracketedLines(ProjectNode& list, const std::vector<std::string>& lines) {
    bool changed = false;
    if (list.text() != ListMarker) {
        list.setText(std::string(ListMarker));
        changed = true;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == list.childCount()) {
            list.addChild(BracketedLine(lines[i]));
            changed = true;
            continue;
        }
        ProjectNode& line = list.child(i);
        // A line is a leaf: a child with children of its own is rewritten even when its text
        // matches.
        if (line.childCount() == 0 && StripBrackets(line.text()) == lines[i])
            continue;
        line.setText(BracketedLine(lines[i]));
        line.clearChildren();
        changed = true;
    }
    while (list.childCount() > lines.size()) {
        // Deletes from the end, so the children already matched keep their places.
        list.deleteChild(list.childCount() - 1);
        changed = true;
    }
    return changed;
}

} // namespace quillane
