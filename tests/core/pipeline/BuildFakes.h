/*
 * Gives build tests fakes that append each request to a public log or command list, which the test
 * compares afterwards, next to a fixed clock and a saver that uses the real project code.
 * RecordingGenerator also writes small files, so that later steps and date checks find something
 * on disk. The savers keep references, so the project or session must outlive them.
 */
#pragma once

#include "core/pipeline/BuildHost.h"
#include "core/project/Project.h"
#include "core/project/ProjectFile.h"
#include "core/rcpgen/Clock.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quillane::test {

namespace fs = std::filesystem;

// Stand-ins for the windows and services around a build, each recording what it was told.

class RecordingGenerator : public ScriptGenerator {
public:
    std::vector<std::string> progressLines(bool writeHeader) const override {
        if (writeHeader)
            return {"--- Generate Resources...", "--- Generate Resources Header..."};
        return {"--- Generate Resources..."};
    }
    std::optional<ScriptLineMap> generate(const std::string& script, const std::string& header,
                                          bool writeHeader) override {
        // Logged before the success check, so a failed attempt shows up in the calls as well.
        calls.push_back(fs::path(script).filename().string() + (writeHeader ? " with header" : ""));
        if (!succeeds)
            return std::nullopt;
        std::ofstream(script) << "generated\n";
        // A missing header is written even when none was asked for; an existing one is left
        // untouched unless writeHeader is set.
        if (writeHeader || !fs::exists(header))
            std::ofstream(header) << "generated\n";
        return ScriptLineMap();
    }
    // Accepts just the text generate() writes. An empty or missing file fails in getline and a
    // hand-written one differs in its first line, so both count as not generated.
    bool holdsGenerated(const std::string& path, bool) const override {
        std::ifstream in(path);
        std::string first;
        return std::getline(in, first) && first == "generated";
    }
    std::vector<std::string> calls;
    bool succeeds = true;
};

class ClearingSaver : public ProjectSaver {
public:
    explicit ClearingSaver(Project& project) : project_(project) {}
    void saveModifiedPages() override { log.push_back("pages"); }
    // Both change flags are false after this call, so a builder that decides by them must read
    // them before it saves. It also keeps one build's changes from leaking into the next.
    void saveProject() override {
        log.push_back("project");
        project_.resourcesChanged = false;
        project_.idsChanged = false;
    }
    std::vector<std::string> log;

private:
    Project& project_;
};

class FixedClock : public Clock {
public:
    DateTimeText now() const override { return {"22.12.2026", "01:20:00"}; }
};

// Saves as the IDE does before a build: the project file through the project code.
class SessionSaver : public ProjectSaver {
public:
    explicit SessionSaver(ProjectSession& session) : session_(session) {}
    void saveModifiedPages() override {}
    void saveProject() override { SaveProject(session_); }

private:
    ProjectSession& session_;
};

class RecordingFeedback : public BuildFeedback {
public:
    void setStopEnabled(bool enabled) override { log.push_back(enabled ? "stop on" : "stop off"); }
    void setBusy(bool busy) override { log.push_back(busy ? "busy" : "idle"); }
    // Reports a minimised window every time, so a caller that hands this state back to
    // restoreOutput leaves "restore minimised" in the log, while one that loses it leaves
    // "restore".
    OutputState unminimiseOutput() override {
        log.push_back("unminimise");
        return OutputState::Minimised;
    }
    void restoreOutput(OutputState state) override {
        log.push_back(state == OutputState::Minimised ? "restore minimised" : "restore");
    }
    void beep() override { log.push_back("beep"); }
    void buildFinished(bool noErrors, const std::string& script, const std::string&) override {
        log.push_back(std::string(noErrors ? "finished clean " : "finished with errors ") +
                      fs::path(script).filename().string());
    }
    std::vector<std::string> log;
};

class RecordingConsole : public ConsoleRunner {
public:
    // The console's result is Unseen, for which StepFailureLine gives no failure, so a console
    // command cannot fail a build here.
    CommandResult runAndWait(const ToolCommand& command, const std::string&) override {
        commands.push_back(command.display);
        return {CommandResult::End::Unseen};
    }
    std::vector<std::string> commands;
};

} // namespace quillane::test
