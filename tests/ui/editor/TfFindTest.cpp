/*
 * Drives the find dialog through its own widgets inside its modal event loop and checks what
 * reaches the host, the busy callback and the progress label. A test hands Harness::run a callback
 * that fills in the dialog and clicks OK, then compares the recorded calls once the dialog has
 * closed. The scope tests search a handful of files to the end, while the long-search tests share
 * one large tree and break off part way. Those need the OK click to return while the search is
 * still going, because their timers start only after it.
 */
#include "ui/editor/TfFind.h"

#include "core/editor/FindInFilesHost.h"
#include "core/pipeline/StopFlag.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "support/TestNames.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillane::ui {
namespace {

namespace fs = std::filesystem;
using test::WriteFile;
using Texts = std::vector<std::string>;

// Batches go into entries but not into calls, so a test can expect exactly begin and end however
// many batches the results arrive in.
class RecordingHost : public FindInFilesHost {
public:
    std::optional<std::string> searchTextAtCursor() const override { return atCursor; }
    std::vector<std::string> openPagePaths() const override { return pages; }
    void beginResults() override {
        calls.push_back("begin");
        entries.clear();
    }
    void addResults(const std::vector<std::string>& batch) override {
        // Latches: one batch delivered on another thread keeps this false, whatever thread the
        // later ones use.
        onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
        entries.insert(entries.end(), batch.begin(), batch.end());
    }
    void endResults() override { calls.push_back("end"); }

    std::optional<std::string> atCursor;
    Texts pages;
    Texts calls;
    Texts entries;
    bool onGuiThread = true;
};

// The dialog with the host and the busy switches it reports to.
struct Harness {
    explicit Harness(std::string projectFolder = {})
        : dialog(
              host, [folder = std::move(projectFolder)] { return folder; },
              [this](bool busy) { busySwitches.push_back(busy); }) {}

    // Shows the dialog modally and acts once it is up; a dialog left open fails the test
    // instead of hanging it.
    int run(const std::function<void()>& act, int timeoutMs = 20000) {
        // A zero timer fires only once exec has started its event loop, so act finds the dialog
        // already shown.
        QTimer::singleShot(0, &dialog, act);
        // Still pending when the dialog closes in time; with the dialog as its context, it goes
        // when the dialog is destroyed.
        QTimer::singleShot(timeoutMs, &dialog, [this] {
            ADD_FAILURE() << "the dialog stayed open";
            // Tells a search still running to end before the dialog closes. The -1 is neither
            // Accepted nor Rejected, so checks on the result fail too.
            RequestStop();
            dialog.done(-1);
        });
        return dialog.exec();
    }

    // Returns as soon as the OK click does, which can be before the search has ended; read the
    // results after run returns.
    void search(const QString& text, TfFind::WhereItem where, const QString& folder = {},
                bool subFolders = false) {
        dialog.findEdit()->setText(text);
        dialog.whereButton(where)->click();
        dialog.folderEdit()->setText(folder);
        dialog.subFolderBox()->setChecked(subFolders);
        dialog.okButton()->click();
    }

    // The dialog is declared last because it works with the host and its callback appends to
    // busySwitches: both exist before it and outlive it.
    RecordingHost host;
    std::vector<bool> busySwitches;
    TfFind dialog;
};

QString Path(const fs::path& path) {
    return QString::fromStdString(path.string());
}

struct ScopeCase {
    const char* name;
    TfFind::WhereItem where;
    bool subFolders;
    Texts files; // in the order listed
    const char* progress;
};

class TfFindScopes : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(TfFindScopes, FindsTheWordAndSkipsTheBinaryFile) {
    const ScopeCase& c = GetParam();
    test::TempDir project;
    for (const char* name : {"a.c", "b.c", "c.h", "sub/d.c"}) {
        fs::create_directories((project / name).parent_path());
        WriteFile(project / name, "/* unit */\nvoid Palm(void);\n");
    }
    // The explicit length of 17 is the 16 characters of text plus the zero byte, which a plain C
    // string would lose. The file holds the word, yet no result is expected from it.
    WriteFile(project / "app.prc", std::string("void Palm(void);\0", 17));
    // Contains "palm" only as the start of a longer word, so the whole-word box must keep it out.
    WriteFile(project / "notes.txt", "palmtop\n");

    Harness h(project.path().string());
    h.host.pages = {(project / "a.c").string(), (project / "app.prc").string(),
                    (project / "b.c").string(), (project / "c.h").string()};
    const int result = h.run([&] {
        h.dialog.wholeBox()->setChecked(true);
        // The folder is filled in for every scope. With OpenFiles the total is still 4, the open
        // pages, and not the 5 files directly in that folder.
        h.search("palm", c.where, Path(project.path()), c.subFolders);
    });

    EXPECT_EQ(result, QDialog::Accepted);
    Texts expected;
    for (const std::string& file : c.files)
        expected.push_back((project / file).string() + ":2: void Palm(void);");
    EXPECT_EQ(h.host.entries, expected);
    EXPECT_EQ(h.host.calls, (Texts{"begin", "end"}));
    EXPECT_TRUE(h.host.onGuiThread);
    EXPECT_EQ(h.busySwitches, (std::vector<bool>{true, false}));
    EXPECT_EQ(h.dialog.foundLabel()->text(), c.progress);
    EXPECT_FALSE(h.dialog.isVisible());
    // The stop flag is expected to be up after a search that ran to its end, not just after a
    // cancelled one.
    EXPECT_TRUE(StopRequested());
}

// The second number counts files searched, including those without a hit. The folder itself holds
// 5: three sources, app.prc and notes.txt; sub/d.c makes 6 for FolderTree. Project stays at 5
// although its sub-folder box is checked.
INSTANTIATE_TEST_SUITE_P(
    Where, TfFindScopes,
    ::testing::Values(
        ScopeCase{
            "Project", TfFind::WhereProject, true, {"a.c", "b.c", "c.h"}, "Files found: 3 of 5"},
        ScopeCase{"OpenFiles",
                  TfFind::WhereOpenFiles,
                  false,
                  {"a.c", "b.c", "c.h"},
                  "Files found: 3 of 4"},
        ScopeCase{
            "Folder", TfFind::WhereFolders, false, {"a.c", "b.c", "c.h"}, "Files found: 3 of 5"},
        ScopeCase{"FolderTree",
                  TfFind::WhereFolders,
                  true,
                  {"a.c", "b.c", "c.h", "sub/d.c"},
                  "Files found: 4 of 6"}),
    test::CaseName);

TEST(TfFind, EmptyTextGivesTheMessageAndKeepsTheDialogOpen) {
    test::RecordingReporter reporter;
    Harness h;
    bool openAfterOk = false;
    const int result = h.run([&] {
        h.search("", TfFind::WhereProject);
        // Looked at before Cancel is clicked, since afterwards the dialog is closed whatever OK
        // did.
        openAfterOk = h.dialog.isVisible() && h.dialog.okButton()->isEnabled();
        h.dialog.cancelButton()->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(reporter.plainMessages, (Texts{"Enter text to find"}));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_TRUE(h.host.calls.empty());
    EXPECT_TRUE(h.busySwitches.empty());
}

TEST(TfFind, ShowingTakesTheTextAtTheCursorAndFollowsWhere) {
    Harness h;
    auto showAndLook = [&](const std::function<void()>& look) {
        h.run([&] {
            look();
            h.dialog.cancelButton()->click();
        });
    };
    h.dialog.findEdit()->setText("typed");
    // Left over from an earlier search; showing the dialog must reset it to "...".
    h.dialog.foundLabel()->setText("Files found: 1 of 2");
    h.dialog.setFolderChooser([](QWidget*, const QString& start) { return start + "/chosen"; });
    showAndLook([&] {
        // The host has no text at the cursor yet, so what was typed stays.
        EXPECT_EQ(h.dialog.findEdit()->text(), "typed");
        EXPECT_EQ(h.dialog.foundLabel()->text(), "...");
        EXPECT_FALSE(h.dialog.folderEdit()->isEnabled());
        EXPECT_FALSE(h.dialog.browseButton()->isEnabled());
        EXPECT_FALSE(h.dialog.subFolderBox()->isEnabled());
        h.dialog.whereButton(TfFind::WhereFolders)->click();
        EXPECT_TRUE(h.dialog.folderEdit()->isEnabled());
        EXPECT_TRUE(h.dialog.subFolderBox()->isEnabled());
        h.dialog.folderEdit()->setText("/src");
        // The chooser is given the folder typed just above, so "/src" comes back as "/src/chosen".
        h.dialog.browseButton()->click();
    });
    EXPECT_EQ(h.dialog.folderEdit()->text(), "/src/chosen");

    // Palm text from the page, shown as its characters.
    h.host.atCursor = "caf\xE9";
    showAndLook([&] {
        // The single byte E9 must arrive as one é; read as UTF-8 it would be an incomplete
        // sequence.
        EXPECT_EQ(h.dialog.findEdit()->text(), QString::fromUtf8("café"));
        EXPECT_TRUE(h.dialog.browseButton()->isEnabled()) << "the choice is kept";
    });
}

// A tree large enough that no machine searches it before the test reacts.
class TfFindLongSearch : public ::testing::Test {
protected:
    static constexpr int Folders = 20;
    static constexpr int FilesPerFolder = 100;

    // Built once for the suite, as writing 2000 files of just over 32 KB each, some 62 MB, would
    // be slow to repeat. The tests only read it.
    static void SetUpTestSuite() {
        tree_ = std::make_unique<test::TempDir>();
        std::string content;
        for (int line = 0; content.size() < 32 * 1024; ++line)
            content += "static int value" + std::to_string(line) + " = " +
                       std::to_string(line * 7) + ";\n";
        // The match is on the last line, so a file has to be read to its end to find it.
        content += "void Needle(void);\n";
        for (int folder = 0; folder < Folders; ++folder) {
            const fs::path dir = tree_->path() / ("folder" + std::to_string(folder));
            fs::create_directory(dir);
            for (int file = 0; file < FilesPerFolder; ++file)
                WriteFile(dir / ("unit" + std::to_string(file) + ".c"), content);
        }
    }
    static void TearDownTestSuite() { tree_.reset(); }

    // Takes the word after the last space: "Files found: 3 of 5" gives 5, and the initial "..."
    // gives 0.
    static int SearchedOf(const QString& progress) { return progress.section(' ', -1).toInt(); }

    void startLongSearch(Harness& h) {
        h.search("needle", TfFind::WhereFolders, Path(tree_->path()), true);
    }

    static std::unique_ptr<test::TempDir> tree_;
};

std::unique_ptr<test::TempDir> TfFindLongSearch::tree_;

TEST_F(TfFindLongSearch, CancelStopsTheSearchPromptlyAndCloses) {
    Harness h;
    QElapsedTimer sinceCancel;
    // Declared after everything its handler uses, so it is destroyed first and cannot fire into
    // dead objects.
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Waits for the first progress text, so the cancel hits a search under way. Once the clock
        // is started it is valid, which keeps later ticks from clicking again.
        if (!sinceCancel.isValid() && h.dialog.foundLabel()->text() != "...") {
            sinceCancel.start();
            h.dialog.cancelButton()->click();
        }
    });
    const int result = h.run([&] {
        startLongSearch(h);
        watch.start();
    });
    ASSERT_TRUE(sinceCancel.isValid());
    // The clock started just before the click and is read after exec returned, so this covers
    // stopping the search and closing the dialog.
    EXPECT_LT(sinceCancel.elapsed(), 2000);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(h.dialog.isVisible());
    EXPECT_LT(SearchedOf(h.dialog.foundLabel()->text()), Folders * FilesPerFolder);
    EXPECT_EQ(h.host.calls, (Texts{"begin", "end"}));
    EXPECT_EQ(h.busySwitches, (std::vector<bool>{true, false}));
    EXPECT_TRUE(StopRequested());
}

TEST_F(TfFindLongSearch, EventsAreHandledWhileItSearches) {
    Harness h;
    int ticksWhileSearching = 0;
    bool onlyCancelEnabled = true;
    QTimer tick;
    tick.setInterval(2);
    // Ticks arrive only if the event loop keeps turning. Those outside a search are not counted,
    // so a blocked window would leave the count short of ten.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!h.dialog.searching())
            return;
        onlyCancelEnabled = onlyCancelEnabled && h.dialog.cancelButton()->isEnabled() &&
                            !h.dialog.okButton()->isEnabled() &&
                            !h.dialog.findEdit()->isEnabled() && !h.dialog.caseBox()->isEnabled() &&
                            !h.dialog.whereButton(TfFind::WhereProject)->isEnabled() &&
                            !h.dialog.folderEdit()->isEnabled();
        if (++ticksWhileSearching == 10)
            h.dialog.cancelButton()->click();
    });
    h.run([&] {
        startLongSearch(h);
        tick.start();
    });
    // At least ten, not exactly: more ticks may come between the cancel and the end of the search.
    EXPECT_GE(ticksWhileSearching, 10);
    EXPECT_TRUE(onlyCancelEnabled);
    EXPECT_TRUE(h.host.onGuiThread);
}

TEST_F(TfFindLongSearch, StopFromTheMainWindowEndsItToo) {
    Harness h;
    const int result = h.run([&] {
        startLongSearch(h);
        // Sets the stop flag without touching the dialog, which must then close by itself. Unlike
        // Cancel, this ends as Accepted, with the results still closed by end.
        QTimer::singleShot(20, [] { RequestStop(); });
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_LT(SearchedOf(h.dialog.foundLabel()->text()), Folders * FilesPerFolder);
    EXPECT_EQ(h.host.calls, (Texts{"begin", "end"}));
}

} // namespace
} // namespace quillane::ui
