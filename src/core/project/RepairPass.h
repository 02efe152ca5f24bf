#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// The lines of a project or export text brought to the current shape. Unchanged lines
// point into the text given to RepairProjectText, which must outlive the result.
struct RepairedText {
    RepairedText() = default;
    // A copy would point into the storage of the original; a move keeps the elements.
    RepairedText(const RepairedText&) = delete;
    RepairedText& operator=(const RepairedText&) = delete;
    RepairedText(RepairedText&&) = default;
    RepairedText& operator=(RepairedText&&) = default;

    std::vector<std::string_view> lines;
    // Owns every line that was changed or inserted; a deque never moves its elements.
    std::deque<std::string> storage;
    bool converted = false; // an old format was brought up to date
    bool repaired = false;  // errors (trailing blanks) were fixed
    // The text has a format flag line, set to "1" when anything changed, so that reading it
    // again leaves its records alone. A Program node too short to hold the flag has none
    // until the tree is converted.
    bool hasFlagLine = false;

    bool changed() const { return converted || repaired; }
    // The lines joined with CR LF.
    std::string text() const;
};

RepairedText RepairProjectText(std::string_view text);
// The same on lines already split (SplitProjectLines); they must outlive the result.
RepairedText RepairProjectLines(const std::vector<std::string_view>& lines);
// The result would point into a destroyed text.
RepairedText RepairProjectText(std::string&& text) = delete;

// Keeps the original under the first free copy name (".err" when errors were fixed, else
// ".old"; then ".1.err"…) and writes `content` in its place, then tells the user, naming
// the copy when it is not the usual one. When no copy can be kept or the file cannot be
// written, the file is left as it was and the user is told that the changes exist only in
// memory. False in that case.
bool ReplaceRepairedFile(const std::string& path, const std::string& content, bool repaired);

// The whole pass on a file on disk, as for an imported file. False when the file cannot be
// read or its changes could not be written.
bool RepairProjectFile(const std::string& path);

} // namespace quillane
