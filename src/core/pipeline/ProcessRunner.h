#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quillane {

enum class StartResult { Started, PipeFailed, ProcessFailed };

// What one poll of a running child brought.
struct ProcessOutput {
    std::string bytes;
    bool ended = false; // the child has exited and everything it wrote has been read
    std::string error;  // the system's text when reading failed
    int exitCode = 0;   // with `ended`: the child's exit status, -1 when a signal ended it
};

// How one command ended, as far as its runner could see.
struct CommandResult {
    enum class End {
        Exited,     // with its exit status
        NotStarted, // the program could not be started, or the pipe settings are unusable
        Abandoned,  // the wait ended early (Stop, a failed read); the child may still run
        Unseen,     // it ran where the user watched it, which tells no status
    };
    End end = End::Unseen;
    int exitCode = 0;
};

// One child process whose standard output and standard error share one pipe. The
// windowed program implements it with its process class, the tests with POSIX calls.
// Destroying a runner ends a child that still runs.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Starts `program` with `arguments` (each one word, no shell) in `workingDirectory`,
    // without standard input; `pipeSize` is a hint for the pipe's capacity.
    virtual StartResult start(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingDirectory, std::size_t pipeSize) = 0;
    // Waits at most `timeoutMs` for output or the end and returns at most `maxBytes`
    // of what arrived; with 0 it only takes what is already there.
    virtual ProcessOutput poll(std::size_t maxBytes, int timeoutMs) = 0;
    virtual bool running() = 0;
    virtual void kill() = 0;
};

// Makes a fresh runner for every command, so that two runs never share a pipe.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    virtual std::unique_ptr<ProcessRunner> create() = 0;
};

} // namespace quillane
