#pragma once

#include "core/pipeline/ErrorEntries.h"
#include "core/pipeline/OutputSink.h"
#include "core/project/Project.h"
#include "core/shell/Messages.h"
#include "support/RecordingReporter.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quillane::test {

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
    void write(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;
    // Moves the file's modification time `age` into the past from now.
    void age(const std::string& name, std::chrono::seconds age) const;

private:
    std::string path_;
};

class LineOutput : public OutputSink {
public:
    void appendLine(const std::string& line) override { lines_.push_back(line); }
    void appendWarning(const std::string& line) override {
        lines_.push_back(line);
        warnings.push_back(line);
    }
    std::vector<std::string> warnings;
    void clear() override { lines_.clear(); }
    std::vector<std::string> lines() const override { return lines_; }

private:
    std::vector<std::string> lines_;
};

// The event loop: counts its turns and runs what the user does meanwhile.
class CountingEvents : public EventPump {
public:
    void processEvents() override {
        ++count;
        if (userAction)
            userAction();
    }
    int count = 0;
    std::function<void()> userAction;
};

// The editor's error panel: records what it shows and jumps as GotoError does.
class RecordingErrorView : public ErrorView {
public:
    explicit RecordingErrorView(std::string directory) : directory_(std::move(directory)) {}
    void clearErrors() override { shown.clear(); }
    void showErrors(const ErrorList& list) override {
        shown = list.entries();
        panelHeight = list.panelHeight();
    }
    bool gotoError(std::size_t index) override {
        tried.push_back(index);
        return IsNavigable(ResolveErrorEntry(shown.at(index), directory_));
    }

    std::vector<std::string> shown;
    int panelHeight = 0;
    std::vector<std::size_t> tried;

private:
    std::string directory_;
};

// An open project named `name` in `directory` with the given units and extern files.
void MakeProject(Project& project, const std::string& directory, const std::string& name,
                 const std::vector<std::string>& units,
                 const std::vector<std::string>& externs = {});

// The directory of the stand-in tool chain.
std::string StandInToolDirectory();

} // namespace quillane::test
