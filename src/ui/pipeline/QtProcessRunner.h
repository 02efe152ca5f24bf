#pragma once

#include "core/pipeline/ProcessRunner.h"

#include <QProcess>

namespace quillane::ui {

// One tool run through Qt's process class. The process keeps reading into its own buffer,
// so a child never blocks on a full pipe however much it writes; the pipe size hint is not
// needed for that.
class QtProcessRunner : public ProcessRunner {
public:
    QtProcessRunner();
    ~QtProcessRunner() override;

    StartResult start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingDirectory, std::size_t pipeSize) override;
    ProcessOutput poll(std::size_t maxBytes, int timeoutMs) override;
    bool running() override;
    void kill() override;

private:
    QProcess process_;
};

class QtProcessLauncher : public ProcessLauncher {
public:
    std::unique_ptr<ProcessRunner> create() override { return std::make_unique<QtProcessRunner>(); }
};

} // namespace quillane::ui
