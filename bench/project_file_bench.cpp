// Opening and saving a large project against a plain read of the same bytes, and the peak
// memory of an open against the file size.

#include "SyntheticProject.h"
#include "core/project/FileOps.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectLines.h"
#include "core/project/TerminalProjectHost.h"
#include "core/shell/Messages.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace quillane;

// Times a plain read, an open and a save of one generated project, and on Linux measures the
// resident memory an open adds. projectPath() writes the project to the temporary directory on its
// first call, and all the benchmarks share that file. Opens and saves go through the
// ProjectSession of a Fixture, whose message reporter answers at once and whose fonts load
// nothing, so neither waiting for a user nor font work enters the figures.
class SilentReporter : public MessageReporter {
public:
    int report(int, const std::string&) override { return ResultNo; }
    void plain(const std::string&) override {}
};

class NullFonts : public ProjectFonts {
public:
    bool load(int, const std::string&) override { return true; }
    void unloadAll() override {}
};

// Without backups, as a save in the benchmark loop would otherwise pile them up.
IniFile& benchSettings() {
    // One settings object serves every Fixture and outlives them all, so references to it stay
    // valid.
    static IniFile settings = [] {
        IniFile file(std::filesystem::temp_directory_path() / "quillane-bench-settings.ini");
        file.writeString(OptionsSection, BackupProjectKey, "0");
        return file;
    }();
    return settings;
}

// The synthetic project, written once per run.
const std::string& projectPath() {
    // The lambda runs on the first call only. Callers ask for the path before timing starts, which
    // keeps the building of the project out of the results.
    static const std::string path = [] {
        const auto dir = std::filesystem::temp_directory_path() / "quillane-bench-project";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / "Synthetic.ppp").string();
        Project project;
        bench::BuildSyntheticProject(project, "Synthetic");
        WriteFileAtomically(file, WriteProjectText(project.tree));
        return file;
    }();
    return path;
}

// Counts in units of 1,048,576 bytes, so a file of 3,145,728 bytes gives 3.0.
double fileMegabytes() {
    return static_cast<double>(std::filesystem::file_size(projectPath())) / (1024.0 * 1024.0);
}

// The session is built from the members above it and so must stay last: members are constructed in
// order of declaration and destroyed in reverse. The reporter is installed globally and withdrawn
// before it is destroyed. As the destructor sets it to null, two fixtures should not overlap.
struct Fixture {
    SilentReporter reporter;
    TerminalProjectHost host;
    NullFonts fonts;
    Project project;
    RecentLists recent;
    ProjectSession session{project, host, benchSettings(), fonts, recent};
    Fixture() { SetMessageReporter(&reporter); }
    ~Fixture() { SetMessageReporter(nullptr); }
};

void BM_PlainRead(benchmark::State& state) {
    const std::string& path = projectPath();
    for (auto _ : state) {
        auto text = ReadWholeFile(path);
        benchmark::DoNotOptimize(text->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    state.counters["file_MB"] = fileMegabytes();
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& state) {
    const std::string& path = projectPath();
    Fixture fixture;
    for (auto _ : state) {
        if (!OpenProject(fixture.session, path))
            state.SkipWithError("open failed");
        // Closing is needed so that the next round opens into an empty session, but it is not part
        // of the measured time.
        state.PauseTiming();
        CloseProject(fixture.session, false);
        state.ResumeTiming();
    }
    state.counters["file_MB"] = fileMegabytes();
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state) {
    Fixture fixture;
    if (!OpenProject(fixture.session, projectPath()))
        state.SkipWithError("open failed");
    // Saves go to a file of their own, so the shared project stays as the other benchmarks expect
    // it.
    fixture.project.path = projectPath() + ".save.ppp";
    for (auto _ : state) {
        // Marked in each round so that no save depends on the state the one before it left behind.
        fixture.project.markChanged();
        if (!SaveProject(fixture.session))
            state.SkipWithError("save failed");
    }
    std::filesystem::remove(fixture.project.path);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

#ifdef __linux__
#include <malloc.h>

// Finds a line such as "VmRSS:   5120 kB" and returns 5120; stol skips the blanks and stops at the
// unit. The colon in the comparison keeps a name from matching a longer one. A field that is not
// there gives 0.
long statusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

// Peak resident memory of one open, above what the process held before it.
void BM_OpenPeakMemory(benchmark::State& state) {
    const std::string& path = projectPath();
    for (auto _ : state) {
        Fixture fixture;
        // Freed heap would otherwise be reused unseen by the resident-size figures.
        malloc_trim(0);
        // Writing 5 resets the kernel's peak resident size to the current one; without it VmHWM
        // would still hold the peak of earlier benchmarks. The temporary stream closes at the end
        // of the statement, so the reset is done before the next line reads the status.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKilobytes("VmRSS");
        OpenProject(fixture.session, path);
        const long peak = statusKilobytes("VmHWM");
        // The status figures are in kilobytes: a rise of 20480 is reported as 20.
        state.counters["peak_MB"] = static_cast<double>(peak - before) / 1024.0;
        state.counters["peak_over_file"] =
            static_cast<double>(peak - before) / 1024.0 / fileMegabytes();
    }
    state.counters["file_MB"] = fileMegabytes();
}
// The counters are assigned, not summed, so further rounds would only overwrite the first.
BENCHMARK(BM_OpenPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

} // namespace

BENCHMARK_MAIN();
