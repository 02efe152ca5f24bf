#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

inline constexpr int ErrorPanelOpenHeight = 70;
inline constexpr int ErrorPanelClosedHeight = 6;

// The tool messages of the last build: whole Output lines, resolved only when used.
class ErrorList {
public:
    void clear() { entries_.clear(); }
    void add(std::string entry) { entries_.push_back(std::move(entry)); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const std::string& entry(std::size_t index) const { return entries_.at(index); }
    const std::vector<std::string>& entries() const { return entries_; }
    int panelHeight() const { return empty() ? ErrorPanelClosedHeight : ErrorPanelOpenHeight; }

private:
    std::vector<std::string> entries_;
};

// Every line with at least two colons, in order: errors and warnings alike.
ErrorList CollectErrorEntries(const std::vector<std::string>& outputLines);

struct ResolvedEntry {
    bool found = false;
    std::string file; // full path when found, otherwise the name as the entry gives it
    int line = 0;     // 1-based; 0 when the entry holds none
};

// Works out the file and line of an entry. Names are looked up relative to the project
// directory, where the tools ran; a file name at the end of a longer text is found too
// ("In file included from main.c:3:").
ResolvedEntry ResolveErrorEntry(std::string_view entry, const std::string& projectDirectory);

// Whether an entry leads somewhere the editor can jump to: a file and a line of it.
bool IsNavigable(const ResolvedEntry& resolved);

// The editor window's error panel.
class ErrorView {
public:
    virtual ~ErrorView() = default;
    virtual void clearErrors() = 0;
    // Shows the list and sizes the panel to list.panelHeight().
    virtual void showErrors(const ErrorList& list) = 0;
    // Opens the file of the entry and marks its line; false when the entry leads nowhere.
    virtual bool gotoError(std::size_t index) = 0;
};

// Hands the entries of the output to the view, jumps to the first one that leads to a
// file and line, and with `reportErrors` tells the user that there are errors. Gives
// whether there were entries.
bool ParseBuildOutput(const std::vector<std::string>& outputLines, ErrorView& view,
                      bool reportErrors);

} // namespace quillane
