/*
 * Runs the real program with --render in a child process and checks its exit code, its error text
 * and the picture it writes. Each suite shares one copy of the program, while each test has a work
 * directory of its own for the project copy and the output. The tests expect exit code 0 for a
 * complete picture, 2 for a picture written although an element or font failed, and 1 when no
 * picture is written. The settings file beside the program outlives a single test, so the tests
 * that look into it or write it delete it afterwards.
 */
#include "RunProgram.h"
#include "support/TempDir.h"
#include "support/TestNames.h"

#include <QImage>
#include <QString>
#include <filesystem>
#include <gtest/gtest.h>

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

const fs::path Examples = fs::path(QUILLANE_TEST_DATA) / ".." / ".." / "examples";
const fs::path Golden = fs::path(QUILLANE_TEST_DATA) / "designer" / "golden";

// The program with its data in a directory of its own, so that it reads no settings file
// but the one a test puts there.
class RenderCommand : public ::testing::Test {
protected:
    // Runs once for each test suite, and RenderGolden and RenderFailure are suites of their own
    // that inherit it. They can share the one static pointer because suites run one after another,
    // each deleting its directory before the next creates one.
    static void SetUpTestSuite() {
        program_ = new TempDir;
        const fs::path built = QUILLANE_EXE;
        std::error_code error;
        // A hard link costs no copying but fails when the temporary directory is on another file
        // system. The error code overload reports that without throwing, and the copy below takes
        // over.
        fs::create_hard_link(built, Program(), error);
        if (error)
            fs::copy_file(built, Program());
        fs::copy(built.parent_path() / "data", program_->path() / "data",
                 fs::copy_options::recursive);
    }
    static void TearDownTestSuite() {
        delete program_;
        program_ = nullptr;
    }
    static fs::path Program() { return program_->path() / "quillane"; }

    // A copy of an example project in the test's directory.
    fs::path CopyExample(const std::string& name) {
        fs::copy(Examples / name, work / name, fs::copy_options::recursive);
        return work / name / (name + ".ppp");
    }

    // The working directory is the test's own, so a relative name such as out.png ends up in
    // `work` and a relative project path is looked up there.
    ProgramResult Render(const std::vector<std::string>& args) {
        return RunWithoutDisplay(Program().string(), args, work.path().string());
    }

    // New for each test, since gtest constructs a fresh fixture object every time.
    TempDir work;
    static TempDir* program_;
};

TempDir* RenderCommand::program_ = nullptr;

// A file that is missing or cannot be decoded gives a null image, which callers can test with
// isNull. Converting to one common format makes == compare colours, whatever pixel format each PNG
// was stored in.
QImage Pixels(const fs::path& png) {
    return QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
}

// The golden file's name also serves to name the test instance, through NameEach below.
struct GoldenCase {
    const char* project;
    const char* form;
    int zoom;
    const char* golden;
};

class RenderGolden : public RenderCommand, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(RenderGolden, WritesThePictureOfTheFormAsTheDesignerShowsIt) {
    const GoldenCase& c = GetParam();
    const fs::path project = CopyExample(c.project);
    const ProgramResult r =
        Render({project.string(), "--render", c.form, "out.png", "--zoom", std::to_string(c.zoom)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const QImage rendered = Pixels(work / "out.png");
    // 160 screen pixels with a margin of 4 on both sides are magnified, then 4 pixels that do not
    // grow with the zoom are added: 172 at zoom 1, 340 at zoom 2 and 508 at zoom 3.
    const int side = (2 * 4 + 160) * c.zoom + 4;
    ASSERT_EQ(rendered.width(), side);
    ASSERT_EQ(rendered.height(), side);
    const QImage golden = Pixels(Golden / c.golden);
    // A golden file that cannot be read is reported by name here, not as a difference between
    // pictures.
    ASSERT_FALSE(golden.isNull()) << c.golden;
    EXPECT_TRUE(rendered == golden) << "differs from " << c.golden;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RenderGolden,
    ::testing::Values(GoldenCase{"Hello", "Form1004", 2, "Hello-Form1004-zoom2.png"},
                      GoldenCase{"Gallery", "Form1004", 1, "Gallery-Form1004-zoom1.png"},
                      GoldenCase{"Gallery", "Form1004", 3, "Gallery-Form1004-zoom3.png"}),
    NameEach(&GoldenCase::golden));

// Rendering changes no file of the project. It opens the project as the IDE does, so the
// missing definition file is written and the settings remember the project.
TEST_F(RenderCommand, ChangesNothingOfTheProjectButWhatOpeningItDoes) {
    const fs::path project = CopyExample("Hello");
    const fs::path definition = project.parent_path() / "Hello.def";
    const std::string definitionText = ReadFile(definition);
    // Its text is saved first and the file removed before the listing is taken, so that the
    // program has to write it again.
    fs::remove(definition);
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(project.parent_path()))
        before[entry.path().filename().string()] = ReadFile(entry.path());

    const ProgramResult r = Render({project.string(), "--render", "Form1004", "out.png"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::map<std::string, std::string> after;
    for (const auto& entry : fs::directory_iterator(project.parent_path()))
        after[entry.path().filename().string()] = ReadFile(entry.path());
    // With the definition file added back, a single comparison of the maps catches changed, added
    // and deleted files alike. The picture does not disturb it, because out.png goes to `work`,
    // one level above the project's directory.
    before["Hello.def"] = definitionText;
    EXPECT_TRUE(before == after);
    const std::string settings = ReadFile(program_->path() / "quillane.ini");
    // Deleted before the expectation, using the text already read, so that the next test does not
    // start with this project remembered.
    fs::remove(program_->path() / "quillane.ini");
    EXPECT_NE(settings.find("Last=" + project.string()), std::string::npos) << settings;
}

TEST_F(RenderCommand, DrawsInTheDisplayColoursOfTheSettingsFile) {
    const fs::path project = CopyExample("Gallery");
    // 0x00BBGGRR: a green screen.
    WriteFile(program_->path() / "quillane.ini", "[Display]\r\nColor=65280\r\n");
    const ProgramResult r = Render({project.string(), "--render", "Form1004", "green.png"});
    // Deleted before the ASSERT, which would leave the test at once on failure and let the green
    // screen colour reach later tests.
    fs::remove(program_->path() / "quillane.ini");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Palm pixel (159, 100) of the screen, right of every control.
    const int at = 4 + 2 + 159;
    // No zoom is given and one Palm pixel is one picture pixel, so the sample is taken at x = 165,
    // y = 106, past the margin of 4 and the fixed edge of 2.
    EXPECT_EQ(Pixels(work / "green.png").pixel(at, 4 + 2 + 100), qRgb(0, 255, 0));
}

TEST_F(RenderCommand, ElementThatCannotBeDrawnIsNamedAndThePictureStillWritten) {
    const fs::path project = CopyExample("Gallery");
    std::string text = ReadFile(project);
    const std::string gadget = "1015,Gadget1015,6,4,124,16,16,1,";
    const std::size_t at = text.find(gadget);
    // The replacement below needs a valid position; std::string::replace throws when given npos.
    ASSERT_NE(at, std::string::npos);
    // One digit becomes a letter, which spoils this element alone. The message must then quote
    // both the element's line and the value that could not be read.
    text.replace(at, gadget.size(), "1015,Gadget1015,6,4,12X,16,16,1,");
    WriteFile(project, text);

    const ProgramResult r = Render({project.string(), "--render", "Form1004", "out.png"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("1015,Gadget1015,6,4,12X"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("'12X' is not a valid integer value"), std::string::npos) << r.err;
    EXPECT_FALSE(Pixels(work / "out.png").isNull());
}

// The project named relative to the working directory; its custom font resolves against
// the project's own directory, and a font that cannot be loaded makes the picture incomplete.
TEST_F(RenderCommand, MissingCustomFontIsNamedAndThePictureStillWritten) {
    fs::remove(CopyExample("Hello").parent_path() / "HelloFont.txt");
    const ProgramResult r = Render({"Hello/Hello.ppp", "--render", "Form1004", "out.png"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("HelloFont.txt"), std::string::npos) << r.err;
    EXPECT_FALSE(Pixels(work / "out.png").isNull());
}

// The name labels the case in failure messages.
struct FailureCase {
    const char* name;
    std::vector<std::string> args; // after the project path
    const char* named;             // what the message must name
};

class RenderFailure : public RenderCommand, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RenderFailure, ExitsWithOneAndNamesTheCauseWithoutWritingAPicture) {
    const FailureCase& c = GetParam();
    // The project path comes first and the case's own arguments follow it, as on a command line.
    std::vector<std::string> args = {CopyExample("Hello").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramResult r = Render(args);
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << c.name << ": " << r.err;
    EXPECT_FALSE(fs::exists(work / "out.png")) << c.name;
}

// Zoom 4 is the first value past the accepted range. The last case has a valid form but a target
// directory that does not exist, so it is the writing that fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderFailure,
    ::testing::Values(FailureCase{"no such resource",
                                  {"--render", "Form9", "out.png"},
                                  "no form, menu, string, alert or category \"Form9\""},
                      FailureCase{"zoom too large",
                                  {"--render", "Form1004", "out.png", "--zoom", "4"},
                                  "zoom must be 1, 2 or 3"},
                      FailureCase{"unwritable picture",
                                  {"--render", "Form1004", "missing/dir/out.png"},
                                  "\"missing/dir/out.png\" could not be written"}),
    CaseName);

// No example is copied here, so the relative name is looked up in an empty directory.
TEST_F(RenderCommand, MissingProjectIsNamed) {
    const ProgramResult r = Render({"Nowhere.ppp", "--render", "Form1004", "out.png"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Nowhere.ppp"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(work / "out.png"));
}

} // namespace
} // namespace quillane::test
