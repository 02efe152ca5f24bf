#pragma once

#include "core/pipeline/ProcessRunner.h"

#include <sys/types.h>

namespace quillane::test {

// The process runner of the tests: fork and exec with one pipe for standard output and
// standard error, read without blocking.
class PosixProcessRunner : public ProcessRunner {
public:
    ~PosixProcessRunner() override;

    StartResult start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingDirectory, std::size_t pipeSize) override;
    ProcessOutput poll(std::size_t maxBytes, int timeoutMs) override;
    bool running() override;
    void kill() override;

private:
    void closePipe();
    void reap(int options);

    pid_t pid_ = -1;
    int pipe_ = -1;
    bool exited_ = true;
    int exitCode_ = 0;
};

class PosixProcessLauncher : public ProcessLauncher {
public:
    std::unique_ptr<ProcessRunner> create() override {
        return std::make_unique<PosixProcessRunner>();
    }
};

} // namespace quillane::test
