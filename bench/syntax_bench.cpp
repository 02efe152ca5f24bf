// Colouring a C source: tokenizing every line with the comment state carried from line to
// line, finding every line's start state as the editor keeps it, and finding the states a
// page needs again after an edit, within a line or opening a comment.

#include "SyntheticCSource.h"
#include "core/editor/SyntaxLineStates.h"
#include "core/editor/SyntaxTokenizer.h"
#include "core/editor/TextModel.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace quillane;

constexpr std::size_t OneMegabyte = 1 << 20;

const std::vector<std::string>& Source() {
    static const std::vector<std::string> lines = bench::SyntheticCSourceLines(OneMegabyte);
    return lines;
}

std::size_t SourceBytes() {
    std::size_t bytes = 0;
    for (const std::string& line : Source()) {
        bytes += line.size() + 1;
    }
    return bytes;
}

// The source in an editor's text model, every line's state found once.
TextModel& Model() {
    static TextModel model = [] {
        TextModel loaded;
        loaded.SetText(bench::SyntheticCSourceText(OneMegabyte));
        return loaded;
    }();
    StartsInComment(model, model.lineCount() - 1);
    return model;
}

// The lines of a page, whose states painting it asks for.
constexpr int PageLines = 40;

void BM_TokenizeWholeFile(benchmark::State& state) {
    const std::vector<std::string>& lines = Source();
    std::vector<SyntaxRun> runs;
    for (auto _ : state) {
        bool inComment = false;
        std::size_t runCount = 0;
        for (const std::string& line : lines) {
            inComment = TokenizeLine(line, inComment, runs);
            runCount += runs.size();
        }
        benchmark::DoNotOptimize(runCount);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SourceBytes()));
}
BENCHMARK(BM_TokenizeWholeFile)->Unit(benchmark::kMillisecond);

void BM_CommentStatesOfWholeFile(benchmark::State& state) {
    TextModel& model = Model();
    for (auto _ : state) {
        model.markStatesFresh(0);
        benchmark::DoNotOptimize(StartsInComment(model, model.lineCount() - 1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SourceBytes()));
}
BENCHMARK(BM_CommentStatesOfWholeFile)->Unit(benchmark::kMillisecond);

// Typing a letter on a line in the middle, then the states of the page below it.
void BM_EditWithinALine(benchmark::State& state) {
    TextModel& model = Model();
    const int middle = model.lineCount() / 2;
    const std::size_t at = model.storage().lineStart(static_cast<std::size_t>(middle));
    for (auto _ : state) {
        model.InsertText(at, "x");
        benchmark::DoNotOptimize(StartsInComment(model, middle + PageLines));
        model.DeleteText(at, 1);
        benchmark::DoNotOptimize(StartsInComment(model, middle + PageLines));
    }
}
BENCHMARK(BM_EditWithinALine);

// Opening a comment on the first line and closing it again, with the first page's states.
void BM_OpenCommentAtTop(benchmark::State& state) {
    TextModel& model = Model();
    for (auto _ : state) {
        model.InsertText(0, "/*");
        benchmark::DoNotOptimize(StartsInComment(model, PageLines));
        model.DeleteText(0, 2);
        benchmark::DoNotOptimize(StartsInComment(model, PageLines));
    }
}
BENCHMARK(BM_OpenCommentAtTop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
