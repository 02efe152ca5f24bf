#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// The leading bytes that decide whether a file is text.
inline constexpr std::size_t BinaryProbeBytes = 8192;
// How much of a file is read between two looks at the stop request.
inline constexpr std::size_t SearchChunkBytes = 64 * 1024;

// A zero byte among the first BinaryProbeBytes bytes; a shorter file is judged by all of
// its bytes. A file that cannot be read is not called binary.
bool IsBinaryFile(const std::filesystem::path& path);

struct FindOptions {
    std::string text; // Palm text
    bool matchCase = false;
    bool wholeWords = false;
};

// Whether a line holds the text. Without matchCase letters are compared by their capitals,
// Palm letters included. With wholeWords the first occurrence alone decides: its neighbours
// must be neither letters nor digits (a line edge counts as a space), even when a later
// occurrence would qualify. An empty text matches nothing.
class LineMatcher {
public:
    explicit LineMatcher(const FindOptions& options);
    bool matches(std::string_view line);

private:
    std::string text_;
    bool matchCase_;
    bool wholeWords_;
    std::string upperLine_;
};

// One line of the error list for a matching line; the line is 1-based and its text is the
// line as read.
std::string FindResultEntry(const std::string& path, int line, std::string_view text);

struct FindCounters {
    int searched = 0; // m
    int found = 0;    // n: files with at least one matching line
    bool operator==(const FindCounters&) const = default;
};

std::string FoundProgressText(const FindCounters& counters);

// Where a search reports; called on the searching thread.
class FindSink {
public:
    virtual ~FindSink() = default;
    // After each file counted.
    virtual void progress(const FindCounters& counters) = 0;
    // Result entries in the order found, a file's entries at least once per chunk read.
    virtual void results(std::vector<std::string> entries) = 0;
};

// True once the search is to end; polled between files and between chunks of a file.
using StopPredicate = std::function<bool()>;

// One search run: the files it reads, what it counts and where the entries go. Only
// regular files (symbolic links to them included) are ever opened: a FIFO or a device could
// block the reader for good.
class FileSearch {
public:
    FileSearch(const FindOptions& options, StopPredicate stop, FindSink& sink);

    // Entries for every matching line of one file; whether any line matched. Binary and
    // unreadable files give none. Does not count the file.
    bool SearchFile(const std::string& path);
    // The ordinary files of the folder by name (no sub-folders, nothing whose name starts
    // with '.'), each counted and searched.
    void SearchFolder(const std::filesystem::path& folder);
    // The folder and, when asked, its sub-folders whose names do not start with '.', each
    // folder once however symbolic links lead back to it.
    void SearchFolderTree(const std::filesystem::path& folder, bool subFolders);
    // Files named one by one (the open pages), each counted.
    void SearchFiles(const std::vector<std::string>& paths);

    const FindCounters& counters() const { return counters_; }

private:
    bool stopped() const { return stop_ && stop_(); }
    void countFile(const std::string& path);
    void searchFilesOf(const std::filesystem::path& folder, const std::vector<std::string>& names);
    void flush(std::vector<std::string>& entries);

    LineMatcher matcher_;
    StopPredicate stop_;
    FindSink& sink_;
    FindCounters counters_;
    std::set<std::filesystem::path> foldersSearched_;
};

enum class FindScope {
    ProjectFolder, // the project folder without its sub-folders
    OpenFiles,     // the files of the open pages as saved
    Folder,        // a chosen folder, with or without sub-folders
};

struct FindRequest {
    FindOptions options;
    FindScope scope = FindScope::ProjectFolder;
    std::string projectFolder;
    std::vector<std::string> openFiles;
    std::string folder;
    bool subFolders = false;
};

// The whole search of one request; gives the final counters. A folder given relative is
// taken from the current directory, so that every entry names its file in full.
FindCounters FindInFiles(const FindRequest& request, StopPredicate stop, FindSink& sink);

} // namespace quillane
