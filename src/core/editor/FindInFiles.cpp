/*
 * Searches files line by line for a text and hands matching lines to a sink while the search goes
 * on. FindInFiles turns the request's scope into files or folders; each file goes through
 * countFile, which has SearchFile read it and then reports progress. SearchFile cuts chunks into
 * lines, asks the shared LineMatcher about each and sends entries on through flush. The counters
 * and the set of tree folders already searched last as long as the FileSearch, so one object
 * serves one run.
 */
#include "core/editor/FindInFiles.h"

#include "core/editor/PalmLetters.h"
#include "core/shell/WholeFiles.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <utility>

namespace quillane {

namespace fs = std::filesystem;

namespace {

// Opens only what cannot block the reader.
FileHandle OpenRegularFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return nullptr;
    return FileHandle(std::fopen(path.c_str(), "rb"));
}

bool HasZeroByte(std::string_view bytes) {
    return bytes.find('\0') != std::string_view::npos;
}

struct FolderListing {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

bool IsHidden(const std::string& name) {
    return name.empty() || name.front() == '.';
}

// Names sorted bytewise, so that results come in the same order on every file system.
FolderListing ListFolder(const fs::path& folder) {
    FolderListing listing;
    std::error_code error;
    // A folder that cannot be opened gives an empty listing, and an error midway ends the loop
    // with the names read so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (IsHidden(name))
            continue;
        // Kept apart from the loop's error, so an entry whose type cannot be read is left out
        // without ending the listing.
        std::error_code statError;
        if (entry->is_regular_file(statError))
            listing.files.push_back(std::move(name));
        else if (entry->is_directory(statError))
            listing.folders.push_back(std::move(name));
    }
    std::sort(listing.files.begin(), listing.files.end());
    std::sort(listing.folders.begin(), listing.folders.end());
    return listing;
}

// An empty name stays empty, and an empty path lists nothing and has no canonical form, so nothing
// is searched rather than the current directory. When no absolute path can be made, the folder is
// used as given.
fs::path FullFolder(const std::string& folder) {
    if (folder.empty())
        return {};
    std::error_code error;
    fs::path full = fs::absolute(folder, error);
    return error ? fs::path(folder) : full;
}

} // namespace

bool IsBinaryFile(const fs::path& path) {
    FileHandle file = OpenRegularFile(path);
    if (!file)
        return false;
    std::string probe(BinaryProbeBytes, '\0');
    // Cut to what was read: the filler zeros behind a 10-byte file would otherwise make it look
    // binary.
    probe.resize(std::fread(probe.data(), 1, probe.size(), file.get()));
    return HasZeroByte(probe);
}

LineMatcher::LineMatcher(const FindOptions& options)
    : text_(options.text), matchCase_(options.matchCase), wholeWords_(options.wholeWords) {
    if (!matchCase_)
        std::transform(text_.begin(), text_.end(), text_.begin(), UpperPalmLetter);
}

bool LineMatcher::matches(std::string_view line) {
    if (text_.empty())
        return false;
    if (!matchCase_) {
        // The capitals go into a buffer reused between calls, and only the local view moves to it,
        // so the caller's line keeps its own letters for the result entry.
        upperLine_.assign(line);
        std::transform(upperLine_.begin(), upperLine_.end(), upperLine_.begin(), UpperPalmLetter);
        line = upperLine_;
    }
    const std::size_t at = line.find(text_);
    if (at == std::string_view::npos)
        return false;
    if (!wholeWords_)
        return true;
    // For "cat" in "a cat!", at is 2 and after is 5; the space at 1 and the '!' at 5 make it a
    // whole word.
    const std::size_t after = at + text_.size();
    const bool startsWord = at == 0 || !IsPalmLetterOrDigit(line[at - 1]);
    const bool endsWord = after == line.size() || !IsPalmLetterOrDigit(line[after]);
    return startsWord && endsWord;
}

std::string FindResultEntry(const std::string& path, int line, std::string_view text) {
    std::string entry = path;
    entry += ':';
    entry += std::to_string(line);
    entry += ": ";
    entry += text;
    return entry;
}

std::string FoundProgressText(const FindCounters& counters) {
    return "Files found: " + std::to_string(counters.found) + " of " +
           std::to_string(counters.searched);
}

FileSearch::FileSearch(const FindOptions& options, StopPredicate stop, FindSink& sink)
    : matcher_(options), stop_(std::move(stop)), sink_(sink) {}

void FileSearch::flush(std::vector<std::string>& entries) {
    if (entries.empty())
        return;
    sink_.results(std::move(entries));
    // A moved-from vector has no promised content, so it is emptied before entries are added
    // again.
    entries.clear();
}

bool FileSearch::SearchFile(const std::string& path) {
    FileHandle file = OpenRegularFile(path);
    if (!file)
        return false;
    std::string chunk(SearchChunkBytes, '\0');
    std::string unended; // the start of a line the next chunk goes on with
    std::vector<std::string> entries;
    std::size_t probed = 0;
    int lineNumber = 0;
    bool matched = false;
    auto take = [&](std::string_view line) {
        ++lineNumber;
        if (matcher_.matches(line)) {
            matched = true;
            entries.push_back(FindResultEntry(path, lineNumber, line));
        }
    };
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file.get());
        if (got == 0)
            break;
        std::string_view bytes(chunk.data(), got);
        if (probed < BinaryProbeBytes) {
            // Checked before the chunk is cut into lines, so a file found binary here gives none
            // of the chunk's lines as entries. Zero bytes beyond the probe do not matter.
            const std::size_t probe = std::min(BinaryProbeBytes - probed, bytes.size());
            if (HasZeroByte(bytes.substr(0, probe)))
                return false;
            probed += probe;
        }
        for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos;
             bytes.remove_prefix(end + 1)) {
            std::string_view line = bytes.substr(0, end);
            if (!unended.empty()) {
                unended += line;
                line = unended;
            }
            // CR LF ends a line as LF does; the editor keeps a CR of its own.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            take(line);
            unended.clear();
        }
        unended += bytes;
        flush(entries);
        // Tested after the flush, so entries already found are delivered and the file still counts
        // as found. The unfinished last line is not matched.
        if (stopped())
            return matched;
    }
    // A last line without LF counts too; a file ending in LF leaves nothing here, so no empty
    // extra line is numbered.
    if (!unended.empty())
        take(unended);
    flush(entries);
    return matched;
}

void FileSearch::countFile(const std::string& path) {
    // Counted before the search, so binary and unreadable files are among the searched ones.
    ++counters_.searched;
    if (SearchFile(path))
        ++counters_.found;
    sink_.progress(counters_);
}

void FileSearch::SearchFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (stopped())
            return;
        countFile(path);
    }
}

void FileSearch::searchFilesOf(const fs::path& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (stopped())
            return;
        countFile((folder / name).string());
    }
}

void FileSearch::SearchFolder(const fs::path& folder) {
    searchFilesOf(folder, ListFolder(folder).files);
}

void FileSearch::SearchFolderTree(const fs::path& folder, bool subFolders) {
    // Depth first and in name order, as a recursion would go, without its depth limit.
    std::vector<fs::path> waiting{folder};
    while (!waiting.empty() && !stopped()) {
        const fs::path current = std::move(waiting.back());
        waiting.pop_back();
        std::error_code error;
        // The canonical path serves only to recognise a folder reached before, which ends link
        // cycles; entries keep the path by which the folder was reached. A folder that cannot be
        // resolved is skipped.
        const fs::path real = fs::canonical(current, error);
        if (error || !foldersSearched_.insert(real).second)
            continue;
        const FolderListing listing = ListFolder(current);
        searchFilesOf(current, listing.files);
        if (!subFolders)
            continue;
        // The last folder pushed is taken first, so a and b are pushed as b, a to be searched as
        // a, b.
        for (auto name = listing.folders.rbegin(); name != listing.folders.rend(); ++name)
            waiting.push_back(current / *name);
    }
}

FindCounters FindInFiles(const FindRequest& request, StopPredicate stop, FindSink& sink) {
    FileSearch search(request.options, std::move(stop), sink);
    switch (request.scope) {
    case FindScope::ProjectFolder:
        search.SearchFolder(FullFolder(request.projectFolder));
        break;
    case FindScope::OpenFiles:
        search.SearchFiles(request.openFiles);
        break;
    case FindScope::Folder:
        search.SearchFolderTree(FullFolder(request.folder), request.subFolders);
        break;
    }
    return search.counters();
}

} // namespace quillane
