/*
 * Checks the reading and writing of source files against a real file system, and the decision
 * taken when a file changes on disk. The file tests share a fixture with a temporary folder: they
 * put files there with plain helpers, call ReadCodeFile or WriteCodeFile, then look at both the
 * returned result and the disk. A refused call shows itself by a missing result and a message that
 * opens with the path. Root passes permission bits, so the cases that rest on them are left out
 * for root. The disk change test touches no file and works on made-up times.
 */
#include "core/editor/CodeFileIo.h"

#include "support/Fifo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace quillane {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

class CodeFileIoTest : public testing::Test {
protected:
    std::string path(const std::string& name) const { return (dir / name).string(); }
    test::TempDir dir;
};

TEST_F(CodeFileIoTest, ReadsTextAndItsTime) {
    // The size is 8 bytes of the first line with its CR LF, 9000 of filler and the zero: 9009 also
    // shows that line ends are not converted on reading.
    WriteFile(dir / "a.c", std::string("int a;\r\n") + std::string(9000, 'x') + '\0');
    const CodeFileRead read = ReadCodeFile(path("a.c"));
    ASSERT_TRUE(read.bytes) << read.message;
    EXPECT_EQ(read.bytes->size(), 9009u) << "a zero after the probe is still text";
    EXPECT_EQ(read.time, fs::last_write_time(dir / "a.c"));
    EXPECT_TRUE(read.message.empty());
}

TEST_F(CodeFileIoTest, WhatCannotBeReadOpensNothingAndSaysWhy) {
    fs::create_directory(dir / "folder");
    // The zero is added as a counted string because a literal turned into std::string ends at its
    // first zero. Here it lies at offset 4, early enough to be seen by the probe.
    WriteFile(dir / "binary.c", std::string("PK\x03\x04", 4) + std::string(1, '\0') + "rest");
    WriteFile(dir / "locked.c", "int x;\n");
    fs::permissions(dir / "locked.c", fs::perms::none);
    // gone.c is never created, so the link itself exists but its target does not; it has to be
    // reported like a missing file.
    fs::create_symlink(dir / "gone.c", dir / "dangling.c");
    // Opening a pipe for reading can block until a writer comes, so the reader has to tell the
    // file type before it opens anything; the last check of this test holds it to that.
    test::WatchedFifo fifo(dir / "pipe.c");
    ASSERT_TRUE(fifo.created());
    const struct {
        const char* name;
        // Part of the message to look for. "ermission" lacks its first letter so that either case
        // of the system's wording matches.
        const char* reason;
        bool skipAsRoot;
    } cases[] = {
        {"missing.c", "File does not exists.", false},
        {"dangling.c", "File does not exists.", false},
        {"folder", "directory", false},
        {"pipe.c", "not a regular file", false},
        {"binary.c", "It is not a text file.", false},
        {"locked.c", "ermission", true},
    };
    for (const auto& c : cases) {
        if (c.skipAsRoot && geteuid() == 0)
            continue;
        const CodeFileRead read = ReadCodeFile(path(c.name));
        EXPECT_FALSE(read.bytes) << c.name;
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(read.message.rfind("Can't open file: {" + path(c.name) + "}\n\n\t- ", 0), 0u)
            << read.message;
        EXPECT_NE(read.message.find(c.reason), std::string::npos) << read.message;
    }
    EXPECT_EQ(ReadCodeFile(path("missing.c")).message,
              "Can't open file: {" + path("missing.c") + "}\n\n\t- File does not exists.");
    EXPECT_FALSE(fifo.wasOpened());
}

TEST_F(CodeFileIoTest, TheFirstBackupIsKeptAndTheFileIsReplacedInPlace) {
    WriteFile(dir / "main.c", "first\n");
    ASSERT_TRUE(WriteCodeFile(path("main.c"), "second\n", true).written);
    // This save asks for a backup as well, but one exists already. main.~c must keep "first", the
    // text from before the first save, and not take "second".
    ASSERT_TRUE(WriteCodeFile(path("main.c"), "third\n", true).written);
    EXPECT_EQ(ReadFile(dir / "main.~c"), "first\n");
    EXPECT_EQ(ReadFile(dir / "main.c"), "third\n");

    // Without the backup flag no backup may appear. The returned time must equal the one on disk:
    // an older one, passed to CheckDiskChange as the loaded time, would make the page's own save
    // look like a change.
    WriteFile(dir / "plain.c", "old\n");
    const CodeFileWrite write = WriteCodeFile(path("plain.c"), "new\n", false);
    ASSERT_TRUE(write.written);
    EXPECT_FALSE(fs::exists(dir / "plain.~c"));
    EXPECT_EQ(write.time, fs::last_write_time(dir / "plain.c"));
}

TEST_F(CodeFileIoTest, ALinkAndTheModeSurviveASave) {
    fs::create_directory(dir / "real");
    WriteFile(dir / "real" / "tool.c", "old\n");
    // The owner's execute bit is one that a newly created file would not have, so a save that puts
    // a new file in place of the old one without copying the mode fails here.
    fs::permissions(dir / "real" / "tool.c", fs::perms::owner_read | fs::perms::owner_write |
                                                 fs::perms::owner_exec | fs::perms::group_read);
    fs::create_symlink(dir / "real" / "tool.c", dir / "tool.c");
    ASSERT_TRUE(WriteCodeFile(path("tool.c"), "new\n", true).written);
    EXPECT_TRUE(fs::is_symlink(dir / "tool.c"));
    EXPECT_EQ(ReadFile(dir / "real" / "tool.c"), "new\n");
    EXPECT_EQ(fs::status(dir / "real" / "tool.c").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec |
                  fs::perms::group_read);
    // The backup lies beside the link that was saved through, not beside the real file.
    EXPECT_EQ(ReadFile(dir / "tool.~c"), "old\n");
}

TEST_F(CodeFileIoTest, AFailedWriteLeavesTheFileAndSaysWhy) {
    // A folder that is a file stops even root; a read-only folder stops everyone else.
    WriteFile(dir / "notes", "a file, not a folder\n");
    std::vector<fs::path> targets = {dir / "notes" / "a.c"};
    if (geteuid() != 0) {
        fs::create_directory(dir / "ro");
        WriteFile(dir / "ro" / "a.c", "kept\n");
        // The folder is locked only after a.c has been written into it, as creating the file needs
        // write permission on the folder.
        fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
        targets.push_back(dir / "ro" / "a.c");
    }
    for (const fs::path& target : targets) {
        const CodeFileWrite write = WriteCodeFile(target.string(), "new\n", true);
        EXPECT_FALSE(write.written) << target;
        EXPECT_EQ(write.message.rfind("Can't save file: {" + target.string() + "}\n\n\t- ", 0), 0u)
            << write.message;
    }
    EXPECT_EQ(ReadFile(dir / "notes"), "a file, not a folder\n");
    if (geteuid() != 0) {
        // Write permission is given back before the test ends, since deleting a.c needs it on the
        // folder.
        fs::permissions(dir / "ro", fs::perms::owner_all);
        EXPECT_EQ(ReadFile(dir / "ro" / "a.c"), "kept\n");
    }
}

TEST(CheckDiskChangeTest, ReloadsCleanPagesAndAsksOncePerChangeForModifiedOnes) {
    using T = fs::file_time_type;
    const T loaded = T{} + std::chrono::seconds(100);
    const T later = loaded + std::chrono::seconds(5);
    const struct {
        const char* name;
        // The disk time the user was last asked about, T{} when never asked. With 105 s on disk
        // and 105 s asked nothing happens; at 106 s the question comes again.
        T asked;
        std::optional<T> onDisk;
        bool modified;
        DiskChange change;
    } cases[] = {
        {"same time", T{}, loaded, false, DiskChange::None},
        {"older", T{}, loaded - std::chrono::seconds(1), true, DiskChange::None},
        {"gone", T{}, std::nullopt, false, DiskChange::None},
        {"newer, clean", T{}, later, false, DiskChange::Reload},
        {"newer, modified", T{}, later, true, DiskChange::Ask},
        {"already asked", later, later, true, DiskChange::None},
        {"changed again", later, later + std::chrono::seconds(1), true, DiskChange::Ask},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckDiskChange(loaded, c.asked, c.onDisk, c.modified), c.change) << c.name;
}

} // namespace
} // namespace quillane
