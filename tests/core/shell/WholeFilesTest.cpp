/*
 * Tests reading, replacing and copying whole files on a real temporary directory. Reading accepts
 * regular files, also through links, and explains each refusal in words. Writing prepares the new
 * content beside the target and puts it in place on commit, so a failed or abandoned write leaves
 * the old file as it was. Many tests therefore count the directory entries at the end, which shows
 * whether a temporary file stayed behind.
 */
#include "core/shell/WholeFiles.h"

#include "support/Fifo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

class WholeFilesTest : public ::testing::Test {
protected:
    fs::path file(const std::string& name) const { return dir / name; }
    // Counts the top level only, links and directories included, without descending into folders.
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}));
    }

    test::TempDir dir;
};

struct UnreadableCase {
    std::string name;
    fs::path path;
    std::string problem;
};

TEST_F(WholeFilesTest, ReadsRegularFilesOnlyAndNeverOpensAnythingElse) {
    // The explicit length of 5 keeps the zero byte and what follows it; without it the string
    // would end after "a". The line ending must come back unchanged too.
    WriteFile(file("text"), std::string("a\0b\r\n", 5));
    fs::create_symlink("text", file("link"));
    WriteFile(file("empty"), "");
    EXPECT_EQ(ReadWholeFile(file("text")), std::string("a\0b\r\n", 5));
    EXPECT_EQ(ReadWholeFile(file("link")), std::string("a\0b\r\n", 5));
    EXPECT_EQ(ReadWholeFile(file("empty")), "");
    for (const char* readable : {"text", "link", "empty"})
        EXPECT_TRUE(IsReadableFile(file(readable))) << readable;

    // Opening a pipe for reading can block until a writer appears, so the type has to be found out
    // without opening. This one records whether anybody opened it.
    test::WatchedFifo fifo(file("pipe"));
    ASSERT_TRUE(fifo.created());
    fs::create_directory(file("folder"));
    // The link must be judged by what it leads to, not by being a link.
    fs::create_symlink("pipe", file("link to pipe"));
    const std::vector<UnreadableCase> cases = {
        {"missing", file("missing"), "the file does not exist"},
        {"fifo", fifo.path(), "the file is a named pipe (FIFO), not a regular file"},
        {"link to a fifo", file("link to pipe"), "named pipe (FIFO)"},
        {"directory", file("folder"), "the path is a directory, not a file"},
        {"device", "/dev/zero", "the file is a device, not a regular file"},
    };
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ReadWholeFile(c.path, &error));
        // Only part of the message is compared, which lets a case give just the words that matter.
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        std::string checked;
        EXPECT_FALSE(IsReadableFile(c.path, &checked));
        // The check alone must give the same reason as the attempt to read.
        EXPECT_EQ(checked, error);
    }
    EXPECT_FALSE(fifo.wasOpened());
}

TEST_F(WholeFilesTest, FileLargerThanTheLimitIsRefused) {
    WriteFile(file("big"), std::string(40000, 'x'));
    std::string error;
    // The limit itself is still allowed: 40000 bytes pass with a limit of 40000 and fail with
    // 39999. The error text may be left out, as the null pointer below shows.
    EXPECT_FALSE(ReadWholeFile(file("big"), &error, 39999));
    EXPECT_EQ(error, "the file is larger than 39999 bytes");
    EXPECT_EQ(ReadWholeFile(file("big"), nullptr, 40000)->size(), 40000u);
}

TEST_F(WholeFilesTest, WriteReplacesTheContentAndKeepsThePermissions) {
    WriteFile(file("data"), "old");
    // Replacing a file creates a new one, so its permissions have to be carried over from the old.
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file("data"), mode);
    ASSERT_TRUE(WriteFileAtomically(file("data"), "new"));
    EXPECT_EQ(ReadFile(file("data")), "new");
    EXPECT_EQ(fs::status(file("data")).permissions(), mode);
    ASSERT_TRUE(WriteFileAtomically(file("fresh"), "made"));
    EXPECT_EQ(ReadFile(file("fresh")), "made");
    // Just "data" and "fresh": neither write left a temporary file.
    EXPECT_EQ(entries(), 2u);
}

// Relative links resolve against their own directory, through a chain of them.
TEST_F(WholeFilesTest, WriteThroughLinksReplacesTheirFinalTarget) {
    fs::create_directories(file("a/b"));
    WriteFile(file("a/b/real"), "old");
    fs::permissions(file("a/b/real"), fs::perms::owner_read | fs::perms::owner_write);
    // Resolves to a/b/real because it starts from the directory "a" of the link; taken from the
    // top directory it would point to a missing b/real. The second link leads here, so both steps
    // are needed.
    fs::create_symlink("b/real", file("a/first"));
    fs::create_symlink("a/first", file("second"));
    ASSERT_TRUE(WriteFileAtomically(file("second"), "new"));
    // Both links must still be links, since replacing one of them would cut the chain and leave
    // the real file old.
    EXPECT_TRUE(fs::is_symlink(file("second")));
    EXPECT_TRUE(fs::is_symlink(file("a/first")));
    EXPECT_EQ(ReadFile(file("a/b/real")), "new");
    EXPECT_EQ(fs::status(file("a/b/real")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A dangling link gets its target created.
    fs::create_symlink("a/b/later", file("dangling"));
    ASSERT_TRUE(WriteFileAtomically(file("dangling"), "made"));
    EXPECT_TRUE(fs::is_symlink(file("dangling")));
    EXPECT_EQ(ReadFile(file("a/b/later")), "made");
}

TEST_F(WholeFilesTest, WhatCannotBeReplacedStaysAsItWas) {
    fs::create_symlink("loop2", file("loop1"));
    fs::create_symlink("loop1", file("loop2"));
    test::WatchedFifo fifo(file("pipe"));
    ASSERT_TRUE(fifo.created());
    fs::create_directory(file("folder"));
    // The name itself fits, as this write shows, but a longer temporary name beside it does not.
    // The failure must come before the old content is touched.
    WriteFile(file(std::string(250, 'n')), "old");
    const std::vector<std::pair<fs::path, std::errc>> cases = {
        {file("loop1"), std::errc::too_many_symbolic_link_levels},
        {fifo.path(), std::errc::not_supported},
        {file("folder"), std::errc::is_a_directory},
        {file(std::string(250, 'n')), std::errc::filename_too_long},
        {file("no/such/dir/file"), std::errc::no_such_file_or_directory},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path.string());
        std::error_code error;
        EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
        EXPECT_EQ(error, expected) << error.message();
    }
    EXPECT_TRUE(fs::is_symlink(file("loop1")));
    EXPECT_TRUE(fs::is_fifo(fifo.path()));
    EXPECT_TRUE(fs::is_directory(file("folder")));
    EXPECT_EQ(ReadFile(file(std::string(250, 'n'))), "old");
    // Two links, the pipe, the folder and the long name: no temporary file remains, and the
    // missing directories were not created.
    EXPECT_EQ(entries(), 5u);
    EXPECT_FALSE(fifo.wasOpened());
}

TEST_F(WholeFilesTest, UncommittedReplacementLeavesNothingBehind) {
    WriteFile(file("data"), "old");
    {
        FileReplacement replacement(file("data"), "new");
        EXPECT_FALSE(replacement.error());
        // The second entry is the prepared content; leaving the scope without a commit removes it.
        EXPECT_EQ(entries(), 2u);
    }
    EXPECT_EQ(ReadFile(file("data")), "old");
    EXPECT_EQ(entries(), 1u);

    FileReplacement replacement(file("data"), "new");
    // Until the commit, readers of the target still see the old content.
    EXPECT_EQ(ReadFile(file("data")), "old");
    ASSERT_TRUE(replacement.commit());
    EXPECT_EQ(ReadFile(file("data")), "new");
    // The prepared file has taken the place of the target, so one entry is left.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(WholeFilesTest, CopyToNewFileNeverReplacesAndKeepsModeAndTime) {
    WriteFile(file("original"), "content");
    fs::permissions(file("original"), fs::perms::owner_read | fs::perms::owner_write);
    // Five hours back, so that a copy stamped with the current time cannot pass by chance.
    const fs::file_time_type modified =
        fs::last_write_time(file("original")) - std::chrono::hours(5);
    fs::last_write_time(file("original"), modified);
    ASSERT_TRUE(CopyToNewFile(file("original"), file("copy")));
    EXPECT_EQ(ReadFile(file("copy")), "content");
    EXPECT_EQ(fs::status(file("copy")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::last_write_time(file("copy")), modified);

    WriteFile(file("taken"), "mine");
    std::error_code error;
    // An existing target is an error here, unlike in WriteFileAtomically, and keeps its content.
    EXPECT_FALSE(CopyToNewFile(file("original"), file("taken"), &error));
    EXPECT_EQ(error, std::errc::file_exists);
    EXPECT_EQ(ReadFile(file("taken")), "mine");
    EXPECT_FALSE(CopyToNewFile(file("missing"), file("other"), &error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    // A source that cannot be read must not leave an empty target.
    EXPECT_FALSE(fs::exists(file("other")));
}

} // namespace
} // namespace quillane
