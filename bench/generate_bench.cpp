// Generating the script and header of a large project against a plain buffered write of the
// same number of bytes, the floor any generator has to pay to put its output on disk.

#include "SyntheticProject.h"
#include "core/rcpgen/DuplicateIds.h"
#include "core/rcpgen/GenerateResources.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>

namespace {

using namespace quillane;

Project& syntheticProject() {
    static Project project;
    static bool built = false;
    if (!built) {
        bench::BuildSyntheticProject(project, "Synthetic");
        project.name = "Synthetic";
        project.path = "/tmp/Synthetic/Synthetic.ppp";
        built = true;
    }
    return project;
}

const DateTimeText Now{"22/12/2026", "01:02:03"};

void BM_GenerateResourceText(benchmark::State& state) {
    Project& project = syntheticProject();
    std::size_t bytes = 0;
    for (auto _ : state) {
        GeneratedText text = GenerateResourceText(project, GeneratorOptions{}, Now, {});
        if (!text.error.empty())
            state.SkipWithError(text.error.c_str());
        bytes = text.script.size() + text.header.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GenerateResourceText)->Unit(benchmark::kMillisecond);

// The floor: the same bytes written line by line through a buffered stream.
void BM_PlainBufferedWrite(benchmark::State& state) {
    GeneratedText text = GenerateResourceText(syntheticProject(), GeneratorOptions{}, Now, {});
    const std::string content = text.script + text.header;
    const auto path = std::filesystem::temp_directory_path() / "generate_bench_plain.txt";
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.string().c_str(), "wb");
        for (std::size_t start = 0; start < content.size();) {
            std::size_t end = content.find('\n', start);
            end = end == std::string::npos ? content.size() : end + 1;
            std::fwrite(content.data() + start, 1, end - start, file);
            start = end;
        }
        std::fclose(file);
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * content.size()));
    state.counters["bytes"] = static_cast<double>(content.size());
}
BENCHMARK(BM_PlainBufferedWrite)->Unit(benchmark::kMillisecond);

// The look for shared IDs that every build starts with, on the same project.
void BM_FindDuplicateIds(benchmark::State& state) {
    Project& project = syntheticProject();
    for (auto _ : state) {
        std::vector<DuplicateId> found = FindDuplicateIds(project.tree, GeneratorOptions{});
        if (!found.empty())
            state.SkipWithError(found.front().message.c_str());
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindDuplicateIds)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
