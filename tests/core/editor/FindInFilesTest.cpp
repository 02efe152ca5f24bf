/*
 * Searches real files in a temporary folder and compares the entries, counters and progress
 * reports that the search sends to a recording sink. Tests of one file or of stopping drive a
 * FileSearch directly, while tests of scopes and folders go through FindInFiles with a request.
 * The fixture writes the files, builds the requests and makes the checks common to such runs.
 * Named pipes are placed among the files because opening one for reading can block until a writer
 * comes. The last group feeds found entries to the error entry parser, which has to get back the
 * same file and line.
 */
#include "core/editor/FindInFiles.h"

#include "core/pipeline/ErrorEntries.h"
#include "support/Fifo.h"
#include "support/TempDir.h"
#include "support/TestNames.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using test::WriteFile;

// Keeps everything the search reports, in order. The stop callbacks in the tests below look at
// these lists, so what has arrived so far decides when a search ends.
class RecordingSink : public FindSink {
public:
    void progress(const FindCounters& counters) override { progressSeen.push_back(counters); }
    void results(std::vector<std::string> batch) override {
        // A search without a match must stay silent and not deliver an empty batch.
        EXPECT_FALSE(batch.empty());
        entries.insert(entries.end(), batch.begin(), batch.end());
    }

    std::vector<std::string> entries;
    std::vector<FindCounters> progressSeen;
};

// The members are the text, match case and whole words, so this finds "int" as a whole word in
// capitals or small letters.
const FindOptions WholeInt{"int", false, true};

// The form is path, colon, line number, colon, blank, then the line. The line counts from 1 and
// the text carries no line end.
std::string Entry(const fs::path& path, int line, const std::string& text) {
    return path.string() + ":" + std::to_string(line) + ": " + text;
}

std::string Repeated(const std::string& line, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += line;
    return text;
}

class FindInFilesTest : public testing::Test {
protected:
    fs::path write(const std::string& name, const std::string& content) {
        const fs::path path = dir_ / name;
        fs::create_directories(path.parent_path());
        WriteFile(path, content);
        return path;
    }
    // Searches one file with no stop callback. The expected result is whether the file had a
    // match, and a direct search of a file must send no progress, which belongs to searches over
    // several files.
    std::vector<std::string> searchFile(const fs::path& path, const FindOptions& options,
                                        bool expectMatch) {
        RecordingSink sink;
        FileSearch search(options, nullptr, sink);
        EXPECT_EQ(search.SearchFile(path.string()), expectMatch) << path;
        EXPECT_TRUE(sink.progressSeen.empty());
        return sink.entries;
    }
    // Runs a whole request and checks the counters it returns against the progress reports, then
    // hands back the sink so that the caller can look at the entries.
    RecordingSink run(const FindRequest& request, FindCounters expected) {
        RecordingSink sink;
        EXPECT_EQ(FindInFiles(request, nullptr, sink), expected);
        // One progress report per counted file, ending with the final counters.
        EXPECT_EQ(sink.progressSeen.size(), static_cast<std::size_t>(expected.searched));
        // With nothing searched there is no report, and back() on an empty vector would be
        // undefined.
        if (!sink.progressSeen.empty()) {
            EXPECT_EQ(sink.progressSeen.back(), expected);
        }
        return sink;
    }
    // The folder is passed on as given, so a caller can also use a relative, missing or empty
    // name.
    FindRequest folderRequest(const fs::path& folder, bool subFolders) const {
        FindRequest request;
        request.options = WholeInt;
        request.scope = FindScope::Folder;
        request.folder = folder.string();
        request.subFolders = subFolders;
        return request;
    }

    test::TempDir dir_;
};

struct BinaryCase {
    const char* name;
    std::string content;
    bool binary;
};

class BinaryFiles : public testing::TestWithParam<BinaryCase> {};

// A file counts as binary when a zero byte occurs among its first BinaryProbeBytes bytes, whatever
// its name is.
TEST_P(BinaryFiles, ZeroByteInTheLeadingBytes) {
    const BinaryCase& c = GetParam();
    test::TempDir dir;
    WriteFile(dir / "file", c.content);
    EXPECT_EQ(IsBinaryFile(dir / "file"), c.binary);
}

// The strings with a zero byte give their length, since building one from a plain literal would
// end at the zero. With BinaryProbeBytes - 1 letters in front, the zero is the last byte probed;
// with one letter more it falls just outside and the file is text.
INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryFiles,
    testing::Values(
        BinaryCase{"Empty", "", false}, BinaryCase{"Text", "int x;\n", false},
        BinaryCase{"ZeroFirst", std::string("\0int", 4), true},
        BinaryCase{"ZeroLastOfShortFile", std::string("int x;\0", 7), true},
        BinaryCase{"ZeroLastProbed", std::string(BinaryProbeBytes - 1, 'a') + '\0' + "int", true},
        BinaryCase{"ZeroJustBeyond", std::string(BinaryProbeBytes, 'a') + '\0' + "int", false}),
    test::CaseName);

// A missing file, a folder and a pipe all answer false. The pipe has to be recognised by its type,
// before any attempt to open it.
TEST_F(FindInFilesTest, NothingToOpenIsNotBinary) {
    fs::create_directory(dir_ / "folder");
    const test::WatchedFifo fifo(dir_ / "pipe");
    ASSERT_TRUE(fifo.created());
    for (const fs::path& path : {dir_ / "missing", dir_ / "folder", fifo.path()})
        EXPECT_FALSE(IsBinaryFile(path)) << path;
    EXPECT_FALSE(fifo.wasOpened());
}

TEST_F(FindInFilesTest, EntriesNameThePathTheLineAndTheLineAsRead) {
    std::string content;
    for (int line = 1; line <= 11; ++line)
        content += "// line " + std::to_string(line) + "\n";
    content += "int x;\r\n"             // 12: CR LF ends the line
               "print(x); int y;\n"     // 13: the first occurrence is no word
               "INT\rz\n"               // 14: a lone CR is the editor's character
               "  if (Int) return 0;\n" // 15
               "\tInt last";            // 16: no line end
    const fs::path path = write("main.c", content);
    EXPECT_EQ(searchFile(path, WholeInt, true),
              (std::vector<std::string>{Entry(path, 12, "int x;"), Entry(path, 14, "INT\rz"),
                                        Entry(path, 15, "  if (Int) return 0;"),
                                        Entry(path, 16, "\tInt last")}));
}

TEST_F(FindInFilesTest, BinaryFileGivesNoEntries) {
    // The length of 15 is 7 bytes for the first line, the zero, and 7 bytes for the second line.
    // The zero lies within the probed bytes, so even the match in front of it gives no entry.
    const fs::path binary = write("app.prc", std::string("int x;\n\0int y;\n", 15));
    EXPECT_TRUE(searchFile(binary, WholeInt, false).empty());
    // Here the zero comes just after the probed bytes, so the file is searched as text. The line
    // feeds make BinaryProbeBytes empty lines, the zero is alone on the next line, and "int y;"
    // follows on line BinaryProbeBytes + 2.
    const std::string late = std::string(BinaryProbeBytes, '\n') + '\0' + "\nint y;\n";
    const fs::path text = write("late.c", late);
    EXPECT_EQ(
        searchFile(text, WholeInt, true),
        (std::vector<std::string>{Entry(text, static_cast<int>(BinaryProbeBytes) + 2, "int y;")}));
}

TEST_F(FindInFilesTest, LinesGoOnAcrossChunks) {
    // The first line runs past the first chunk, its CR LF split between the second and the
    // third.
    const std::string longLine =
        std::string(SearchChunkBytes - 2, '=') + " int " + std::string(SearchChunkBytes - 4, '=');
    // The parts add up to (SearchChunkBytes - 2) + 5 + (SearchChunkBytes - 4), one byte short of
    // two chunks. The CR is then the last byte of the second chunk and the LF the first byte of
    // the third. The word is split as well: its "i" ends the first chunk and "nt" starts the
    // second.
    ASSERT_EQ(longLine.size() + 1, 2 * SearchChunkBytes);
    const fs::path path = write("long.c", longLine + "\r\nint tail;\n");
    EXPECT_EQ(searchFile(path, WholeInt, true),
              (std::vector<std::string>{Entry(path, 1, longLine), Entry(path, 2, "int tail;")}));
}

TEST_F(FindInFilesTest, StopIsSeenBetweenChunksOfALargeFile) {
    const std::string line = "int\n";
    // A line takes 4 bytes, so a chunk whose size is a multiple of 4 ends exactly at a line end
    // and holds this many matches.
    const std::size_t linesPerChunk = SearchChunkBytes / line.size();
    const fs::path path = write("big.c", Repeated(line, 3 * linesPerChunk));
    RecordingSink sink;
    // The stop turns true once entries have arrived. The first chunk is therefore delivered in
    // full, and the two chunks after it are not searched.
    FileSearch search(
        WholeInt, [&] { return !sink.entries.empty(); }, sink);
    // A stopped search still returns true, because a match was found before the stop.
    EXPECT_TRUE(search.SearchFile(path.string()));
    ASSERT_EQ(sink.entries.size(), linesPerChunk);
    EXPECT_EQ(sink.entries.back(), Entry(path, static_cast<int>(linesPerChunk), "int"));
}

TEST_F(FindInFilesTest, StopIsSeenBetweenFiles) {
    for (const char* name : {"a.c", "b.c", "c.c"})
        write(name, "int a;\n");
    RecordingSink sink;
    // The first progress report triggers the stop, so a.c is searched and counted while b.c and
    // c.c are left out of both counters.
    FileSearch search(
        WholeInt, [&] { return !sink.progressSeen.empty(); }, sink);
    search.SearchFolder(dir_.path());
    EXPECT_EQ(search.counters(), (FindCounters{.searched = 1, .found = 1}));
    EXPECT_EQ(sink.entries, (std::vector<std::string>{Entry(dir_ / "a.c", 1, "int a;")}));
}

TEST_F(FindInFilesTest, WhatCannotBeReadGivesNothing) {
    fs::create_directory(dir_ / "folder");
    const test::WatchedFifo fifo(dir_ / "pipe.c");
    ASSERT_TRUE(fifo.created());
    // None of these is an error for the caller: the search returns false and sends no entries.
    for (const fs::path& path : {dir_ / "missing.c", dir_ / "folder", fifo.path()})
        EXPECT_TRUE(searchFile(path, WholeInt, false).empty()) << path;
    EXPECT_FALSE(fifo.wasOpened());
}

TEST_F(FindInFilesTest, FolderSearchesItsOrdinaryFilesByName) {
    // b.c is written before a.c, so the order of the entries below has to come from the names and
    // not from the order of creation.
    const fs::path b = write("b.c", "int b;\n");
    const fs::path a = write("a.c", "x\nint a;\n");
    write("none.c", "print(x);\n");
    // A binary file still counts as searched, though its "int" gives no match.
    write("app.prc", std::string("int\0", 4));
    write(".hidden.c", "int hidden;\n");
    write("sub/deeper.c", "int deeper;\n");
    // The link is reported under its own name, so the same text appears once for a.c and once for
    // link.c. The broken link is not counted at all.
    fs::create_symlink(a, dir_ / "link.c");
    fs::create_symlink(dir_ / "gone.c", dir_ / "broken.c");
    const test::WatchedFifo fifo(dir_ / "pipe.c");
    ASSERT_TRUE(fifo.created());

    RecordingSink sink;
    FileSearch search(WholeInt, nullptr, sink);
    search.SearchFolder(dir_.path());
    // a.c, app.prc, b.c, link.c and none.c count; the link is searched as its file.
    EXPECT_EQ(search.counters(), (FindCounters{.searched = 5, .found = 3}));
    EXPECT_EQ(sink.entries, (std::vector<std::string>{Entry(a, 2, "int a;"), Entry(b, 1, "int b;"),
                                                      Entry(dir_ / "link.c", 2, "int a;")}));
    EXPECT_FALSE(fifo.wasOpened());
}

TEST_F(FindInFilesTest, TreeSearchesEachFolderOnceThroughLinkLoops) {
    write("top.c", "int top;\n");
    write("sub/mid.c", "int mid;\n");
    write("sub/deeper/low.c", "int low;\n");
    write(".git/objects.c", "int hidden;\n");
    // Two links lead back to the top folder and the third is a second name for sub. A walk that
    // did not remember the folders it had been in would go round through them and list the same
    // files again.
    fs::create_directory_symlink(dir_.path(), dir_ / "loop");
    fs::create_directory_symlink("..", dir_ / "sub" / "back");
    fs::create_directory_symlink(dir_ / "sub", dir_ / "alias");
    const test::WatchedFifo fifo(dir_ / "sub" / "pipe.c");
    ASSERT_TRUE(fifo.created());

    RecordingSink sink = run(folderRequest(dir_.path(), true), {.searched = 3, .found = 3});
    std::map<fs::path, int> timesListed;
    // A file in sub may be reported by way of alias, so the entries are compared by canonical
    // path. The path is what precedes the first colon, which requires a temporary folder without a
    // colon in its name.
    for (const std::string& entry : sink.entries)
        ++timesListed[fs::canonical(entry.substr(0, entry.find(':')))];
    EXPECT_EQ(timesListed,
              (std::map<fs::path, int>{{fs::canonical(dir_ / "top.c"), 1},
                                       {fs::canonical(dir_ / "sub/mid.c"), 1},
                                       {fs::canonical(dir_ / "sub/deeper/low.c"), 1}}));
    EXPECT_FALSE(fifo.wasOpened());

    // Without subfolders top.c alone is searched, and the links to folders are not followed
    // either.
    run(folderRequest(dir_.path(), false), {.searched = 1, .found = 1});
}

TEST_F(FindInFilesTest, ScopesSearchWhatTheyName) {
    const fs::path main = write("main.c", "int main;\n");
    write("sub/util.c", "int util;\n");
    const fs::path outside = write("other/page.c", "int page;\n");

    // The scope keeps its default here, which searches the project folder without its subfolders,
    // so sub/util.c is not found.
    FindRequest project;
    project.options = WholeInt;
    project.projectFolder = dir_.path().string();
    EXPECT_EQ(run(project, {.searched = 1, .found = 1}).entries,
              (std::vector<std::string>{Entry(main, 1, "int main;")}));

    FindRequest pages;
    pages.options = WholeInt;
    pages.scope = FindScope::OpenFiles;
    // Open files are searched in the order given, not by name. The deleted one still counts as
    // searched, which makes three searched and two found.
    pages.openFiles = {outside.string(), (dir_ / "deleted.c").string(), main.string()};
    EXPECT_EQ(
        run(pages, {.searched = 3, .found = 2}).entries,
        (std::vector<std::string>{Entry(outside, 1, "int page;"), Entry(main, 1, "int main;")}));

    run(folderRequest(dir_.path(), true), {.searched = 3, .found = 3});
}

TEST_F(FindInFilesTest, MissingFolderFindsNothing) {
    FindRequest project;
    project.options = WholeInt;
    // An empty folder name acts like a missing one: the counters stay at zero and no progress is
    // sent.
    for (const std::string& folder : {(dir_ / "missing").string(), std::string()}) {
        project.projectFolder = folder;
        EXPECT_TRUE(run(project, {}).entries.empty());
        for (bool subFolders : {false, true})
            EXPECT_TRUE(run(folderRequest(folder, subFolders), {}).entries.empty());
    }
}

TEST_F(FindInFilesTest, RelativeFolderGivesFullPaths) {
    const fs::path main = write("src/main.c", "int main;\n");
    const fs::path previous = fs::current_path();
    // The current folder belongs to the whole process, so it is put back before the entries are
    // checked. The checks inside run do not end the test, so that line is reached even when one of
    // them fails.
    fs::current_path(dir_.path());
    RecordingSink sink = run(folderRequest("src", false), {.searched = 1, .found = 1});
    fs::current_path(previous);
    // The request names just "src", yet the entry carries the absolute path, so it can still be
    // opened after the current folder has changed.
    EXPECT_EQ(sink.entries, (std::vector<std::string>{Entry(main, 1, "int main;")}));
}

struct ReadBackCase {
    const char* name;
    std::string line;
};

class EntriesReadBack : public testing::TestWithParam<ReadBackCase> {};

// An entry holds the source line unquoted after the path and line number, so a line with its own
// colons, numbers or brackets must not mislead the parser. The folder name with a blank tests the
// path in the same way.
TEST_P(EntriesReadBack, ToTheFileAndLine) {
    test::TempDir project;
    const fs::path folder = project / "with space";
    fs::create_directory(folder);
    const fs::path main = folder / "main.c";
    WriteFile(main, "/* first */\n\n" + GetParam().line + "\n");

    RecordingSink sink;
    FileSearch search(WholeInt, nullptr, sink);
    ASSERT_TRUE(search.SearchFile(main.string()));
    // Stops the test here if there is no entry, since entries[0] is read next.
    ASSERT_EQ(sink.entries.size(), 1u);
    const ResolvedEntry resolved = ResolveErrorEntry(sink.entries[0], project.path().string());
    EXPECT_TRUE(IsNavigable(resolved)) << sink.entries[0];
    EXPECT_EQ(resolved.file, main.string());
    EXPECT_EQ(resolved.line, 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, EntriesReadBack,
                         testing::Values(ReadBackCase{"Declaration", "int x;"},
                                         ReadBackCase{"Colons", "  case 3: int y; // note: 0"},
                                         ReadBackCase{"Scope", "std::int a;"},
                                         ReadBackCase{"Format", "(int)x; printf(\"%d:\", x);"},
                                         ReadBackCase{"Backslash", "int s = '\\\\';"},
                                         ReadBackCase{"CallWithNumber", "int x = max(3, y);"},
                                         ReadBackCase{"Conditional", "int y = a ? 1 :2;"}),
                         test::CaseName);

} // namespace
} // namespace quillane
