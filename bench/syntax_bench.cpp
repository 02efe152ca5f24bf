// Colouring a C source: tokenizing every line with the comment state carried from line to
// line, finding every line's start state, and rescanning after an edit opens a comment.

#include "SyntheticCSource.h"
#include "core/editor/SyntaxCommentStates.h"
#include "core/editor/SyntaxTokenizer.h"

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

LineTextSource SourceText(const std::vector<std::string>& lines) {
    return [&lines](int line) { return std::string_view(lines[static_cast<std::size_t>(line)]); };
}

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
    const std::vector<std::string>& lines = Source();
    SyntaxCommentStates states;
    for (auto _ : state) {
        states.rebuild(static_cast<int>(lines.size()), SourceText(lines));
        benchmark::DoNotOptimize(states.startsInComment(states.lineCount() - 1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SourceBytes()));
}
BENCHMARK(BM_CommentStatesOfWholeFile)->Unit(benchmark::kMillisecond);

// Typing a letter on a line in the middle: the rescan stops at the next line.
void BM_EditWithinALine(benchmark::State& state) {
    std::vector<std::string> lines = Source();
    SyntaxCommentStates states;
    states.rebuild(static_cast<int>(lines.size()), SourceText(lines));
    const int middle = static_cast<int>(lines.size() / 2);
    for (auto _ : state) {
        lines[static_cast<std::size_t>(middle)] += 'x';
        benchmark::DoNotOptimize(states.replaceLines(middle, 1, 1, SourceText(lines)));
        lines[static_cast<std::size_t>(middle)].pop_back();
    }
}
BENCHMARK(BM_EditWithinALine);

// Opening a comment on the first line flips every line's state up to the next opening pair.
void BM_OpenCommentAtTop(benchmark::State& state) {
    std::vector<std::string> lines = Source();
    SyntaxCommentStates states;
    states.rebuild(static_cast<int>(lines.size()), SourceText(lines));
    const std::string original = lines.front();
    for (auto _ : state) {
        lines.front() = "/*" + original;
        benchmark::DoNotOptimize(states.replaceLines(0, 1, 1, SourceText(lines)));
        lines.front() = original;
        benchmark::DoNotOptimize(states.replaceLines(0, 1, 1, SourceText(lines)));
    }
}
BENCHMARK(BM_OpenCommentAtTop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
