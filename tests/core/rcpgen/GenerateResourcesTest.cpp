/*
 * Runs the generator against real files in a temporary directory and checks what is on disk
 * afterwards. The fixture gives each test a project, an empty directory and a clock whose readings
 * differ, so a file's date line tells which run wrote it. A test prepares files or spoils the
 * project tree, calls generate, then compares the result, the file contents and the directory
 * listing. The last two tests need no directory and call the text and progress functions directly.
 */
#include "core/rcpgen/GeneratedLines.h"
#include "core/rcpgen/Generation.h"
#include "support/TestNames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

// Gives a new time at each reading, "1:00", then "2:00", under a fixed date. The tests expect 1:00
// in both files of the first run and 2:00 in the second, so a run must read the clock just once.
class SteppingClock : public Clock {
public:
    DateTimeText now() const override { return {"22/12/2026", std::to_string(++calls_) + ":00"}; }

private:
    mutable int calls_ = 0;
};

// A project in its own temporary directory, generated to the files the build names.
class GenerateResourcesTest : public ::testing::Test {
protected:
    TestProject test;
    SteppingClock clock;
    fs::path directory;

    void SetUp() override {
        // The name of a parameterized test contains a slash, which would make a nested path; with
        // a dash it stays one directory name. The suite name is not included, so tests on this
        // fixture need distinct names to keep their directories apart.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        directory = fs::temp_directory_path() / ("rcpgen-" + name);
        // Clears what an aborted run may have left, since tests compare whole listings.
        fs::remove_all(directory);
        fs::create_directories(directory);
        test.project.directory = directory.string();
        test.project.path = (directory / "Demo.ppp").string();
    }
    void TearDown() override { fs::remove_all(directory); }

    GenerationResult generate(bool writeHeader, bool pilrc2x = true) {
        GeneratorOptions options;
        options.pilrc2x = pilrc2x;
        return GenerateResources(test.project, options, clock, "Demo.rcp", "Demo.h", writeHeader);
    }
    // Binary mode keeps CR LF unchanged for the comparison. A file that cannot be opened reads as
    // an empty string; files() tells the two apart.
    std::string read(const std::string& name) {
        std::ifstream in(directory / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(directory / name, std::ios::binary) << text;
    }
    // Lists the top level only, links and subdirectories included. Directory iteration has no
    // defined order, hence the sort.
    std::vector<std::string> files() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The date is on the fourth line of both files. at() throws on a shorter text, which fails the
    // test instead of reading past the end.
    std::string dateLine(const std::string& name) { return CrLfLines(read(name)).at(3); }
};

TEST_F(GenerateResourcesTest, WritesBothFilesWithCrLf) {
    ASSERT_TRUE(generate(true).ok());
    EXPECT_EQ(files(), (Lines{"Demo.h", "Demo.rcp"}));
    GeneratedText expected = GenerateResourceText(test.project, {}, {"22/12/2026", "1:00"}, {});
    EXPECT_EQ(read("Demo.rcp"), expected.script);
    EXPECT_EQ(read("Demo.h"), expected.header);
}

// Generated files kept elsewhere and linked into the project stay linked.
TEST_F(GenerateResourcesTest, WritesThroughLinksIntoTheirTargets) {
    fs::create_directory(directory / "kept");
    for (const char* name : {"Demo.rcp", "Demo.h"}) {
        write(std::string("kept/") + name, "old");
        // Owner-only permissions differ from what a new file usually gets, so replacing the target
        // with a new file would show below.
        fs::permissions(directory / "kept" / name, fs::perms::owner_read | fs::perms::owner_write);
        // The relative target is resolved from the link's own directory, so Demo.rcp leads to
        // kept/Demo.rcp beside it.
        fs::create_symlink(fs::path("kept") / name, directory / name);
    }
    ASSERT_TRUE(generate(true).ok());
    for (const char* name : {"Demo.rcp", "Demo.h"}) {
        SCOPED_TRACE(name);
        // A rename over the link would leave a plain file here and the old text in kept.
        EXPECT_TRUE(fs::is_symlink(directory / name));
        EXPECT_NE(read(std::string("kept/") + name), "old");
        EXPECT_EQ(fs::status(directory / "kept" / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(files(), (Lines{"Demo.h", "Demo.rcp", "kept"}));
}

TEST_F(GenerateResourcesTest, HeaderKeepsItsDateWhenNotRewritten) {
    ASSERT_TRUE(generate(true).ok());
    ASSERT_TRUE(generate(false).ok());
    EXPECT_EQ(dateLine("Demo.h"), "//    Date: 22/12/2026  1:00");
    EXPECT_EQ(dateLine("Demo.rcp"), "//    Date: 22/12/2026  2:00");
}

// The build regenerates a file that holds no generated block, such as a new project's
// empty header, whatever the change flags say.
TEST_F(GenerateResourcesTest, GeneratedFilesAreToldFromEmptyAndForeignOnes) {
    ASSERT_TRUE(generate(true).ok());
    const std::string script = read("Demo.rcp");
    std::string lfOnly = read("Demo.h");
    lfOnly.erase(std::remove(lfOnly.begin(), lfOnly.end(), '\r'), lfOnly.end());
    write("LfOnly.h", lfOnly);
    write("Empty.h", "");
    write("Foreign.h", "#define IconID 1001\r\n");
    // Keeps only the script's beginning. If the generator stopped writing this text, find would
    // return npos, the copy would be complete and its case below would fail.
    write("CutShort.rcp", script.substr(0, script.find("// Resource File")));
    struct Case {
        const char* file;
        // The kind of block asked for, whatever the file's extension: a script tested as a header
        // must give false.
        GeneratedFile which;
        bool generated;
    };
    const std::vector<Case> cases = {
        {"Demo.rcp", GeneratedFile::Script, true},   {"Demo.h", GeneratedFile::Header, true},
        {"LfOnly.h", GeneratedFile::Header, true},   {"Demo.rcp", GeneratedFile::Header, false},
        {"Demo.h", GeneratedFile::Script, false},    {"Empty.h", GeneratedFile::Header, false},
        {"Foreign.h", GeneratedFile::Header, false}, {"CutShort.rcp", GeneratedFile::Script, false},
        {"Missing.h", GeneratedFile::Header, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoldsGeneratedFrame((directory / c.file).string(), c.which), c.generated)
            << c.file;
}

TEST_F(GenerateResourcesTest, WithoutHeaderFlagNoHeaderIsCreated) {
    ASSERT_TRUE(generate(false).ok());
    EXPECT_EQ(files(), Lines{"Demo.rcp"});
}

TEST_F(GenerateResourcesTest, CopiesUserDefinedRcpWhateverItsLineEnds) {
    // LF ends "// one", CR LF ends "TWO", a lone CR ends an empty line and "three" has no line
    // end, which makes four lines.
    write("UserDefined.rcp", "// one\nTWO\r\n\rthree");
    ASSERT_TRUE(generate(true).ok());
    Lines script = CrLfLines(read("Demo.rcp"));
    // Index 8 is the blank line before the copied text, 9 to 12 are the four lines and 13 is the
    // section comment.
    EXPECT_EQ(Lines(script.begin() + 8, script.begin() + 14),
              (Lines{"", "// one", "TWO", "", "three", SectionComment("Program")}));
}

TEST_F(GenerateResourcesTest, EmptyUserDefinedRcpAddsNothing) {
    write("UserDefined.rcp", "");
    ASSERT_TRUE(generate(true).ok());
    Lines script = CrLfLines(read("Demo.rcp"));
    // An empty file counts as no lines, not as one empty line, so the section comment is at index
    // 9.
    EXPECT_EQ(Lines(script.begin() + 8, script.begin() + 10),
              (Lines{"", SectionComment("Program")}));
}

// One way to break a project and the message it must cause. The function pointer means the lambdas
// for spoil cannot capture anything.
struct FailureCase {
    const char* what;
    void (*spoil)(TestProject&);
    std::string error;
};

class GenerationFailureTest : public GenerateResourcesTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GenerationFailureTest, WritesNothingAndNamesResourceAndField) {
    const FailureCase& c = GetParam();
    write("Demo.rcp", "old script");
    write("Demo.h", "old header");
    // Both files exist before the run, so the checks below show that a fault in the project leaves
    // each with its old text.
    c.spoil(test);
    GenerationResult result = generate(true);
    EXPECT_EQ(result.error, "{Resources not generated}\n\n" + c.error) << c.what;
    EXPECT_EQ(read("Demo.rcp"), "old script");
    EXPECT_EQ(read("Demo.h"), "old header");
    EXPECT_EQ(files(), (Lines{"Demo.h", "Demo.rcp"}));
}

// Child and field numbers in the messages count from 0. In a control record, field 0 is the ID, 1
// the name, 2 the kind, 4 the top and 5 the width.
INSTANTIATE_TEST_SUITE_P(
    Faults, GenerationFailureTest,
    ::testing::Values(
        FailureCase{"picture type outside 0 to 4",
                    [](TestProject& t) { t.addBitmap({.name = "Logo", .type = "5"}); },
                    "Bitmap Logo: child 3 (picture type) is not 0 to 4: \"5\""},
        FailureCase{"non-numeric compression",
                    [](TestProject& t) { t.addBitmap({.name = "Logo", .compression = "x"}); },
                    "Bitmap Logo: child 1 (compression) is not a number: \"x\""},
        FailureCase{"empty control field",
                    [](TestProject& t) {
                        ProjectNode& form = t.addForm("Main");
                        TestProject::addRecord(form, "1100,Main,0,0,0,160,160,1,0,0,0,0,0,0,Main,");
                        // The two commas after the second 40 leave field 5 empty, which must be an
                        // error and not a width of zero.
                        TestProject::addRecord(form, "1101,Ok,1,40,40,,12,1,1,0,1,1,0,0,0,0,OK,");
                    },
                    "Form Main, Button Ok: field 5 (width) is not a number: \"\""},
        FailureCase{
            "non-numeric control kind",
            [](TestProject& t) { TestProject::addRecord(t.addForm("Main"), "1100,Odd,two,1,2,"); },
            "Form Main, Control Odd: field 2 (kind) is not a number: \"two\""},
        FailureCase{"non-numeric form coordinate",
                    [](TestProject& t) {
                        // This record has kind 0, which stands for the form itself, so the message
                        // names no control.
                        TestProject::addRecord(t.addForm("Main"),
                                               "1100,Main,0,0,top,160,160,1,0,0,0,0,0,0,T,");
                    },
                    "Form Main: field 4 (top) is not a number: \"top\""},
        FailureCase{"non-numeric alert type",
                    [](TestProject& t) { t.addAlert({.name = "Warn", .type = "high"}); },
                    "Alert Warn: child 2 (alert type) is not a number: \"high\""},
        FailureCase{"non-numeric menu item ID",
                    [](TestProject& t) {
                        TestProject::addItem(t.addMenu("Bar", "1100").addChild("File"), "Open", "o",
                                             "Open", "");
                    },
                    "Menu Bar, item Open: child 0 (item ID) is not a number: \"o\""},
        FailureCase{"non-numeric resource ID",
                    [](TestProject& t) { t.addString("Hello", "12a", {"x"}); },
                    "String Hello: child 0 (ID) is not a number: \"12a\""},
        FailureCase{"non-numeric colour table flag",
                    [](TestProject& t) {
                        t.program(7).child(0).setText("icon.bmp");
                        // Child 3 of the large icons node is the colour picture, and child 0 below
                        // it is the colour table flag.
                        t.program(7).child(3).child(0).setText("yes");
                    },
                    "Program, large icons, colour picture: child 0 (colour table flag) is not "
                    "a number: \"yes\""},
        FailureCase{"missing child of a hand-edited node",
                    [](TestProject& t) { t.addString("Hello", "1100", {}).deleteChild(1); },
                    "String Hello: child 1 (lines) is missing"}),
    NameEach(&FailureCase::what));

TEST_F(GenerateResourcesTest, UnwritableDirectoryReportsTheFileAndLeavesNothing) {
    test.project.directory = (directory / "missing").string();
    GenerationResult result = generate(true);
    EXPECT_NE(result.error.find("Demo.rcp"), std::string::npos) << result.error;
    EXPECT_FALSE(fs::exists(directory / "missing"));
}

TEST_F(GenerateResourcesTest, HeaderThatCannotBeWrittenKeepsTheOldScript) {
    write("Demo.rcp", "old script");
    GeneratorOptions options;
    // Only the header path is bad. The old script must survive, so a failing header has to prevent
    // or undo the script's replacement.
    GenerationResult result =
        GenerateResources(test.project, options, clock, "Demo.rcp", "no/such/dir/Demo.h", true);
    EXPECT_NE(result.error.find("Demo.h"), std::string::npos) << result.error;
    EXPECT_EQ(read("Demo.rcp"), "old script");
    EXPECT_EQ(files(), Lines{"Demo.rcp"});
}

TEST(GenerateResourceTextTest, TreeWithoutSectionsIsAnErrorNotACrash) {
    Project empty;
    GeneratedText text = GenerateResourceText(empty, {}, FixedNow, {});
    EXPECT_EQ(text.error, "The project tree lacks a section or its Program node");
    EXPECT_EQ(text.script, "");
}

TEST(GenerationProgressTest, HeaderLineOnlyWhenTheHeaderIsWritten) {
    EXPECT_EQ(GenerationProgressLines(false), Lines{"--- Generate Resources..."});
    EXPECT_EQ(GenerationProgressLines(true),
              (Lines{"--- Generate Resources...", "--- Generate Resources Header..."}));
}

} // namespace
} // namespace quillane::test
