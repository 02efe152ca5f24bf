// The source editor's commands on a generated C file of 1 MB and of 50 MB, each beside the
// same operation on QPlainTextEdit as the peer. Every case is named Operation/where/size/editor
// so the two rows of a pair sit side by side; only the operation itself is timed.

#include "SyntheticCSource.h"
#include "core/editor/SyntaxLineStates.h"
#include "core/editor/SyntaxTokenizer.h"
#include "core/editor/TextModel.h"
#include "core/shell/Settings.h"
#include "ui/editor/TEditor.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace quillane;
namespace fs = std::filesystem;

constexpr int PageColumns = 80;
constexpr int PageLines = 40;
// How far above the word a search starts.
constexpr int LinesAboveWord = 20;
// One byte in our storage and one character in the peer's document, so a keystroke makes either
// text longer by exactly 1.
constexpr char Typed = 'x';

// bytes is the real length, which can exceed the size asked for because the text ends with a whole
// unit. units is the number of generated functions, numbered from 0.
struct SourceFile {
    std::string path;
    std::size_t bytes = 0;
    int units = 0;
};

// The generated sources, written once per process into a directory removed at exit.
class SourceFiles {
public:
    SourceFiles() {
        // The process ID in the name keeps two runs at the same time out of each other's files.
        directory_ =
            fs::temp_directory_path() /
            ("quillane-editor-bench-" + std::to_string(QCoreApplication::applicationPid()));
        fs::create_directories(directory_);
    }
    ~SourceFiles() {
        // The form of remove_all that takes an error code reports a failed removal there instead
        // of throwing, which a destructor must not do.
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    // Writes the file on the first request for a size and returns the kept entry afterwards. The
    // reference stays good when other sizes are added, since a std::map does not move its
    // elements.
    const SourceFile& of(int megabytes) {
        auto found = files_.find(megabytes);
        if (found != files_.end()) {
            return found->second;
        }
        const std::string text = bench::SyntheticCSourceText(std::size_t(megabytes) << 20);
        SourceFile file;
        file.path = (directory_ / ("source" + std::to_string(megabytes) + "MB.c")).string();
        file.bytes = text.size();
        // Every line ends in LF and each unit has the same 15 lines, so the division leaves no
        // remainder: 150 line ends are 10 units.
        file.units = static_cast<int>(std::count(text.begin(), text.end(), '\n')) /
                     bench::SyntheticUnitLines;
        // Binary mode keeps each LF a single byte, so the file is as long as `bytes` says. The
        // stream is a temporary, closed at the end of this statement and so before an editor opens
        // the file.
        std::ofstream(file.path, std::ios::binary) << text;
        return files_.emplace(megabytes, file).first->second;
    }

private:
    fs::path directory_;
    std::map<int, SourceFile> files_;
};

// Set by main before the cases run; it points to a local of main, which outlives the run.
SourceFiles* Sources = nullptr;

// Our editor: the text model with the colouring's comment states.
class OurEditor {
public:
    static constexpr const char* Name = "ours";

    // The widget, coloured, sized to a page of PageColumns by PageLines cells.
    OurEditor() {
        // The settings come before the first resize, which is worked out from the character width
        // and line height.
        widget_.applySettings(Settings{}.editor);
        widget_.setColourSyntax(true);
        widget_.resize(widget_.gutterWidth() + (PageColumns - 1) * widget_.charWidth(),
                       (PageLines - 1) * widget_.lineHeight());
        widget_.show();
        QCoreApplication::processEvents();
        // Adds what the viewport lacks against the whole widget, so that the viewport gets the
        // size first given to the widget. With a widget 800 wide and a viewport of 780, the widget
        // becomes 820. The events are handled first so that the viewport's size is a settled one.
        widget_.resize(widget_.size() + widget_.size() - widget_.viewport()->size());
        QCoreApplication::processEvents();
        // Made once here, so that painting a page does not include allocating its picture.
        pixmap_ = QPixmap(widget_.viewport()->size());
    }

    bool load(const std::string& path) { return model_.LoadFromFile(path); }
    // Readies a loaded text for its first page.
    void settle() { findCommentStates(); }
    // Every line's comment state, as a text freshly loaded needs it: from the first line on.
    void findCommentStates() {
        model_.markStatesFresh(0);
        // Whether a line starts inside a comment depends on the lines above it, so asking for the
        // last line covers the whole text.
        benchmark::DoNotOptimize(StartsInComment(model_, model_.lineCount() - 1));
    }
    std::size_t size() const { return model_.storage().size(); }

    void moveToStart() {
        command([&] { model_.MoveCaret(0, 0); });
    }
    void moveToEnd() {
        const int last = model_.lineCount() - 1;
        command([&] { model_.MoveCaret(last, model_.lineColumns(last)); });
    }
    void placeCaret(int line) {
        command([&] { model_.MoveCaret(line, 0); });
    }
    void type(char c) {
        command([&] { model_.TypeChar(c); });
    }
    void undo() {
        command([&] { model_.Undo(); });
    }
    // The line the word was found on, or -1.
    int find(const std::string& word) {
        const bool found = model_.FindText(word, true, false);
        // Takes what the search left to repaint, as the other commands do, so it is not left over
        // for the next one.
        model_.TakeDirty();
        return found ? model_.caretLine() : -1;
    }

    void repaintPage() { widget_.viewport()->render(&pixmap_); }
    QSize pageCells() const { return {model_.visibleColumns(), model_.visibleLines()}; }

    // The runs of every line of the page, as the painter asks for them.
    std::size_t colourPage() {
        std::size_t runCount = 0;
        // Near the end of the text fewer than PageLines lines may be left, so the page stops at
        // the last line.
        const int end = std::min(model_.topLine() + PageLines, model_.lineCount());
        for (int line = model_.topLine(); line < end; ++line) {
            // runs_ is a member so that its memory is used again from line to line and page to
            // page.
            TokenizeLine(model_.lineText(line), StartsInComment(model_, line), runs_);
            runCount += runs_.size();
        }
        return runCount;
    }

private:
    // A command as the widget gives it: the model's work and taking what to repaint.
    template <class Command> void command(Command&& run) {
        run();
        // Also leaves the next command to start with nothing waiting to be repainted.
        benchmark::DoNotOptimize(model_.TakeDirty());
    }

    ui::TEditor widget_;
    // Bound to the widget's own model, so it has to be declared after widget_: members are
    // initialised in the order of their declaration.
    TextModel& model_ = widget_.model();
    QPixmap pixmap_;
    std::vector<SyntaxRun> runs_;
};

// The peer: QPlainTextEdit with a fixed-pitch font, its viewport PageColumns by PageLines
// characters, shown on the offscreen platform.
class PeerEditor {
public:
    static constexpr const char* Name = "peer";

    PeerEditor() {
        edit_.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        edit_.setLineWrapMode(QPlainTextEdit::NoWrap);
        // Scroll bars that come and go with the text would change the page.
        edit_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        const QFontMetrics metrics(edit_.font());
        const int margin = pageMargin();
        // The document keeps a margin on both sides of the text, so it is added to the size of the
        // cells; without it the page would show less than the 80 by 40 meant.
        const QSize page(PageColumns * metrics.horizontalAdvance('x') + margin,
                         PageLines * metrics.lineSpacing() + margin);
        edit_.resize(page);
        edit_.show();
        QCoreApplication::processEvents();
        // The frame and the scroll bars take their share of the widget, known once it is shown.
        // That share is added here, so the viewport itself has the size of the page.
        edit_.resize(page + edit_.size() - edit_.viewport()->size());
        QCoreApplication::processEvents();
        pixmap_ = QPixmap(edit_.viewport()->size());
    }

    bool load(const std::string& path) {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) {
            return false;
        }
        // Latin-1 turns each byte into one character, so the document's length can be compared
        // with the file's bytes.
        edit_.setPlainText(QString::fromLatin1(file.readAll()));
        return true;
    }
    // Handles what the load left in the event queue, so that the first case timed does not pay for
    // it.
    void settle() { QCoreApplication::processEvents(); }
    std::size_t size() const {
        // Qt counts one paragraph separator more than the text has, so an empty document has a
        // count of 1 and a size of 0.
        return static_cast<std::size_t>(edit_.document()->characterCount() - 1);
    }

    void moveToStart() { moveTo(QTextCursor::Start); }
    void moveToEnd() { moveTo(QTextCursor::End); }
    void placeCaret(int line) {
        // Without wrapping or folding, a block is a line, and both are numbered from 0 as in our
        // editor.
        edit_.setTextCursor(QTextCursor(edit_.document()->findBlockByNumber(line)));
    }
    void type(char c) {
        // Qt's key code for a letter is that of its capital, here X, while the text of the event,
        // "x", is what gets inserted.
        QKeyEvent press(QEvent::KeyPress, QChar(c).toUpper().unicode(), Qt::NoModifier,
                        QString(QLatin1Char(c)));
        // sendEvent returns only when the widget has handled the key, so the insertion falls
        // within the time taken.
        QApplication::sendEvent(&edit_, &press);
    }
    void undo() { edit_.document()->undo(); }
    int find(const std::string& word) {
        // The search starts at the widget's caret but does not move it; the match is only
        // returned.
        const QTextCursor found = edit_.document()->find(
            QString::fromStdString(word), edit_.textCursor(), QTextDocument::FindCaseSensitively);
        return found.isNull() ? -1 : found.blockNumber();
    }

    void repaintPage() { edit_.viewport()->render(&pixmap_); }
    // The viewport in character cells, to show the page is the size meant.
    QSize pageCells() const {
        const QFontMetrics metrics(edit_.font());
        return {(edit_.viewport()->width() - pageMargin()) / metrics.horizontalAdvance('x'),
                (edit_.viewport()->height() - pageMargin()) / metrics.lineSpacing()};
    }

private:
    int pageMargin() const { return static_cast<int>(2 * edit_.document()->documentMargin()); }
    void moveTo(QTextCursor::MoveOperation where) {
        // textCursor returns a copy, so moving it does nothing to the widget until it is set back.
        QTextCursor cursor = edit_.textCursor();
        cursor.movePosition(where);
        edit_.setTextCursor(cursor);
    }

    QPlainTextEdit edit_;
    QPixmap pixmap_;
};

// One loaded editor of each kind, kept from case to case while the size stays the same;
// every case leaves its text as it found it.
template <class Editor> std::unique_ptr<Editor>& Kept() {
    // A static of a template function: each editor type has its own, and main empties both.
    static std::unique_ptr<Editor> editor;
    return editor;
}

template <class Editor> Editor* Loaded(benchmark::State& state, int megabytes) {
    // One for each editor type as well, so loading another size into one editor leaves the other
    // as it is.
    static int keptSize = 0;
    std::unique_ptr<Editor>& editor = Kept<Editor>();
    if (!editor || keptSize != megabytes) {
        // Frees the old editor before the new one is made, so that two texts of one kind are not
        // in memory together.
        editor.reset();
        editor = std::make_unique<Editor>();
        if (!editor->load(Sources->of(megabytes).path)) {
            // An empty pointer makes the next case try the load again, whatever keptSize says.
            editor.reset();
            state.SkipWithError("the source did not load");
            return nullptr;
        }
        editor->settle();
        keptSize = megabytes;
    }
    return editor.get();
}

// Wall time from a clock that is not set back or forward while it runs.
template <class Operation> double Seconds(Operation&& operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

enum class Where { End, Start, StartAfterEditAtEnd };

// Gives the middle part of a case's name, as in "Type/end/50MB/ours".
const char* WhereName(Where where) {
    switch (where) {
    case Where::End:
        return "end";
    case Where::Start:
        return "start";
    case Where::StartAfterEditAtEnd:
        return "start_after_edit_at_end";
    }
    return "";
}

// Each way ends with the caret placed and the text unchanged, since the one keystroke made here is
// undone. The callers run it outside the timed part.
template <class Editor> void MoveTo(Editor& editor, Where where) {
    if (where == Where::End) {
        editor.moveToEnd();
        return;
    }
    if (where == Where::StartAfterEditAtEnd) {
        // Leaves the storage's gap at the far end of the text from the keystroke.
        editor.moveToEnd();
        editor.type(Typed);
        editor.undo();
    }
    editor.moveToStart();
}

template <class Editor> void BM_Load(benchmark::State& state, int megabytes) {
    // Asked for before the loop, so that generating and writing the file is not counted as
    // loading.
    const SourceFile& source = Sources->of(megabytes);
    for (auto _ : state) {
        // Every pass loads into a new editor. Making and destroying it falls outside Seconds, and
        // settle is not called, so the load stands alone.
        auto editor = std::make_unique<Editor>();
        bool loaded = false;
        state.SetIterationTime(Seconds([&] { loaded = editor->load(source.path); }));
        if (!loaded || editor->size() != source.bytes) {
            state.SkipWithError("the source did not load whole");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.bytes));
}

// What colouring needs before the first page of a loaded text: whether each line starts
// inside a block comment.
template <class Editor> void BM_CommentStates(benchmark::State& state, int megabytes) {
    Editor* editor = Loaded<Editor>(state, megabytes);
    if (!editor) {
        return;
    }
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] { editor->findCommentStates(); }));
    }
}

template <class Editor> void BM_MoveToEnd(benchmark::State& state, int megabytes) {
    Editor* editor = Loaded<Editor>(state, megabytes);
    if (!editor) {
        return;
    }
    for (auto _ : state) {
        // Back to the start, untimed; otherwise every pass after the first would move from the end
        // to the end.
        editor->moveToStart();
        state.SetIterationTime(Seconds([&] { editor->moveToEnd(); }));
    }
}

template <class Editor> void BM_Type(benchmark::State& state, int megabytes, Where where) {
    Editor* editor = Loaded<Editor>(state, megabytes);
    if (!editor) {
        return;
    }
    const std::size_t size = editor->size();
    for (auto _ : state) {
        MoveTo(*editor, where);
        state.SetIterationTime(Seconds([&] { editor->type(Typed); }));
        // Shows that the keystroke arrived. It also catches an undo that failed in the pass
        // before, since the size would then be 2 above the first one; the undo of the last pass is
        // checked after the loop.
        if (editor->size() != size + 1) {
            state.SkipWithError("the keystroke typed nothing");
            return;
        }
        editor->undo();
    }
    if (editor->size() != size) {
        state.SkipWithError("the undo did not restore the text");
    }
}

template <class Editor> void BM_Undo(benchmark::State& state, int megabytes, Where where) {
    Editor* editor = Loaded<Editor>(state, megabytes);
    if (!editor) {
        return;
    }
    const std::size_t size = editor->size();
    for (auto _ : state) {
        MoveTo(*editor, where);
        // Gives the undo exactly one keystroke to take back. It is typed outside the timed part.
        editor->type(Typed);
        state.SetIterationTime(Seconds([&] { editor->undo(); }));
        if (editor->size() != size) {
            state.SkipWithError("the undo did not restore the text");
            return;
        }
    }
}

// The function name of the last unit (or of the second), from a caret some lines above it.
template <class Editor> void BM_Find(benchmark::State& state, int megabytes, Where where) {
    Editor* editor = Loaded<Editor>(state, megabytes);
    if (!editor) {
        return;
    }
    // Units count from 0, so units - 1 is the last one and 1 the second.
    const int unit = where == Where::End ? Sources->of(megabytes).units - 1 : 1;
    // For unit 1 this is 1 * 15 + 3 = 18, counting lines from 0.
    const int wordLine = unit * bench::SyntheticUnitLines + bench::SyntheticFunctionLine;
    const std::string word = bench::SyntheticFunctionName(unit);
    for (auto _ : state) {
        editor->placeCaret(std::max(wordLine - LinesAboveWord, 0));
        int foundLine = -1;
        state.SetIterationTime(Seconds([&] { foundLine = editor->find(word); }));
        if (foundLine != wordLine) {
            state.SkipWithError("the word was not found on its line");
            return;
        }
    }
}

template <class Editor> void BM_ColourPage(benchmark::State& state, int megabytes) {
    Editor* editor = Loaded<Editor>(state, megabytes);
    if (!editor) {
        return;
    }
    // Brings the last page into view; it is done once, as colouring does not move the page.
    editor->moveToEnd();
    std::size_t runs = 0;
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] { runs = editor->colourPage(); }));
    }
    // The count of the last pass; the text does not change between passes, so it holds for each of
    // them.
    state.counters["runs_per_page"] = static_cast<double>(runs);
}

template <class Editor> void BM_RepaintPage(benchmark::State& state, int megabytes) {
    Editor* editor = Loaded<Editor>(state, megabytes);
    if (!editor) {
        return;
    }
    editor->moveToEnd();
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] { editor->repaintPage(); }));
    }
    // Reported with the times, so that a reader can see whether both editors painted a page of the
    // same size.
    const QSize cells = editor->pageCells();
    state.counters["page_columns"] = cells.width();
    state.counters["page_lines"] = cells.height();
}

template <class Case, class... Arguments>
benchmark::internal::Benchmark* Register(const std::string& operation, const char* editorName,
                                         int megabytes, Case&& run, Arguments... arguments) {
    const std::string name =
        operation + "/" + std::to_string(megabytes) + "MB/" + std::string(editorName);
    // The case runs long after this function has returned, so the lambda keeps copies of the size,
    // the arguments and the name's pointer, which points to a string literal.
    benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(
        name.c_str(), [run, megabytes, arguments..., editorName](benchmark::State& state) {
            state.SetLabel(editorName);
            run(state, megabytes, arguments...);
        });
    // With manual time only what a case passes to SetIterationTime counts, which leaves out moving
    // the caret, undoing and checking. The unit set here can be replaced on the pointer returned,
    // as the load cases do.
    return registered->UseManualTime()->Unit(benchmark::kMicrosecond);
}

// A command short enough to repeat for a steady figure.
template <class Case, class... Arguments>
void RegisterCommand(const std::string& operation, const char* editorName, int megabytes,
                     Case&& run, Arguments... arguments) {
    // Passes are added until the time they report comes to about 0.2 seconds.
    Register(operation, editorName, megabytes, run, arguments...)->MinTime(0.2);
}

// Registers the same cases for either editor. Those that need findCommentStates, colourPage or
// repaintPage are compiled only for an editor that has the method, so the peer gets no
// CommentStates or ColourPage row.
template <class Editor> void RegisterCases(int megabytes) {
    const char* name = Editor::Name;
    // A 50 MB load takes long enough that a few give a steady figure.
    Register("Load", name, megabytes, BM_Load<Editor>)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(megabytes > 1 ? 3 : 20);
    if constexpr (requires(Editor editor) { editor.findCommentStates(); }) {
        Register("CommentStates", name, megabytes, BM_CommentStates<Editor>)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(megabytes > 1 ? 3 : 20);
    }
    RegisterCommand("MoveToEnd", name, megabytes, BM_MoveToEnd<Editor>);
    for (Where where : {Where::End, Where::Start, Where::StartAfterEditAtEnd}) {
        RegisterCommand(std::string("Type/") + WhereName(where), name, megabytes, BM_Type<Editor>,
                        where);
    }
    for (Where where : {Where::End, Where::Start}) {
        RegisterCommand(std::string("Undo/") + WhereName(where), name, megabytes, BM_Undo<Editor>,
                        where);
        RegisterCommand(std::string("Find/") + WhereName(where), name, megabytes, BM_Find<Editor>,
                        where);
    }
    if constexpr (requires(Editor editor) { editor.colourPage(); }) {
        RegisterCommand("ColourPage/end", name, megabytes, BM_ColourPage<Editor>);
    }
    if constexpr (requires(Editor editor) { editor.repaintPage(); }) {
        RegisterCommand("RepaintPage/end", name, megabytes, BM_RepaintPage<Editor>);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform when it is made. The 0 keeps a
    // value already set in the environment, so a run on a real display stays possible.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Declared after the application and so destroyed before it, once the cases no longer need the
    // files.
    SourceFiles sources;
    Sources = &sources;
    for (int megabytes : {1, 50}) {
        RegisterCases<OurEditor>(megabytes);
        RegisterCases<PeerEditor>(megabytes);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The kept editors are statics and would otherwise live on after main, past the end of the
    // QApplication that widgets need.
    Kept<OurEditor>().reset();
    Kept<PeerEditor>().reset();
    return 0;
}
