/*
 * Starts a program as a child process, waits for it up to a deadline and returns its exit code and
 * what it wrote. The two public functions share `run` and differ in the environment they prepare
 * and the time they allow. Output goes to temporary files, not pipes, so a child that writes a lot
 * cannot block on a full pipe while the parent is only waiting.
 */
#include "RunProgram.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quillane::test {

namespace {

// Reads from the current offset to the end and closes the descriptor, so the caller must rewind
// first and not use it afterwards.
std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

ProgramResult run(const std::string& program, const std::vector<std::string>& args,
                  const std::string& workingDirectory, const std::function<void()>& environment,
                  int timeoutSeconds) {
    char outName[] = "/tmp/quillane-out-XXXXXX";
    char errName[] = "/tmp/quillane-err-XXXXXX";
    int outFd = mkstemp(outName);
    int errFd = mkstemp(errName);
    ProgramResult result;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outFd, 1);
        dup2(errFd, 2);
        // _exit leaves the child without running exit handlers or flushing buffers that were
        // copied from the test process by fork.
        if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0)
            _exit(126);
        // Called after the fork, so the changes reach the program but not the test process.
        environment();
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails, since on success it does not return.
        _exit(127);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // With WNOHANG, waitpid returns 0 while the child is still running.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // This wait blocks until the killed child is reaped. Its status is then not a normal
            // exit, so exitCode becomes -1.
            waitpid(pid, &status, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The child wrote through the same open files and shares their offsets, which now stand after
    // its output.
    lseek(outFd, 0, SEEK_SET);
    lseek(errFd, 0, SEEK_SET);
    result.out = readAll(outFd);
    result.err = readAll(errFd);
    unlink(outName);
    unlink(errName);
    return result;
}

// Long enough for any command of the tests under the sanitizers.
constexpr int NoDisplayTimeoutSeconds = 600;

} // namespace

ProgramResult RunWithoutDisplay(const std::string& program, const std::vector<std::string>& args,
                                const std::string& workingDirectory) {
    return run(
        program, args, workingDirectory,
        [] {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("QT_QPA_PLATFORM");
        },
        NoDisplayTimeoutSeconds);
}

ProgramResult RunWithDisplay(const std::string& program, const std::vector<std::string>& args,
                             const std::string& workingDirectory, int timeoutSeconds) {
    return run(
        program, args, workingDirectory,
        [] {
            setenv("DISPLAY", ":0", 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        },
        timeoutSeconds);
}

} // namespace quillane::test
