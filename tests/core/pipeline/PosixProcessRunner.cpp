/*
 * Starts a child with fork and execvp, its output and errors joined in one pipe, and reads that
 * pipe in bounded polls. start() returns only once the exec has worked or failed, which a second
 * pipe tells it. poll() then delivers bytes until the pipe closes, and after that waits for the
 * exit itself. reap() is the one place that collects the child and records its exit code; the
 * other methods rely on the flag it sets.
 */
#include "PosixProcessRunner.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillane::test {

PosixProcessRunner::~PosixProcessRunner() {
    kill();
    closePipe();
}

StartResult PosixProcessRunner::start(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      const std::string& workingDirectory, std::size_t pipeSize) {
    int output[2];
    int failure[2]; // carries errno when chdir or exec fails in the child
    // Close-on-exec shuts these ends when the exec succeeds; the copies dup2 makes on the standard
    // descriptors don't carry the flag and stay open.
    if (pipe2(output, O_CLOEXEC) != 0)
        return StartResult::PipeFailed;
    if (pipe2(failure, O_CLOEXEC) != 0) {
        close(output[0]);
        close(output[1]);
        return StartResult::PipeFailed;
    }
#ifdef F_SETPIPE_SZ
    fcntl(output[1], F_SETPIPE_SZ, static_cast<int>(pipeSize));
#endif
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        int input = open("/dev/null", O_RDONLY);
        dup2(input, STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        if (chdir(workingDirectory.c_str()) == 0)
            execvp(argv[0], argv.data());
        // Reached only when chdir or execvp failed, and saved at once before another call can
        // change errno.
        int error = errno;
        (void)!write(failure[1], &error, sizeof error);
        // Leaves without running the exit handlers or flushing the buffers inherited from the
        // parent.
        _exit(127);
    }
    // The parent must drop its write ends, or its reads would never see the end of either pipe.
    close(output[1]);
    close(failure[1]);
    if (pid_ < 0) {
        close(output[0]);
        close(failure[0]);
        return StartResult::ProcessFailed;
    }
    int childError = 0;
    // Blocks until the child has exec'd, which closes the pipe and gives 0, or has sent its errno,
    // which gives more than 0.
    ssize_t got = read(failure[0], &childError, sizeof childError);
    close(failure[0]);
    pipe_ = output[0];
    exited_ = false;
    if (got > 0) {
        reap(0);
        closePipe();
        return StartResult::ProcessFailed;
    }
    fcntl(pipe_, F_SETFL, fcntl(pipe_, F_GETFL) | O_NONBLOCK);
    return StartResult::Started;
}

ProcessOutput PosixProcessRunner::poll(std::size_t maxBytes, int timeoutMs) {
    ProcessOutput result;
    if (pipe_ < 0) {
        // The output is closed; the child may still take a moment to exit.
        reap(WNOHANG);
        if (!exited_) {
            usleep(static_cast<useconds_t>(timeoutMs) * 1000);
            reap(WNOHANG);
        }
        result.ended = exited_;
        result.exitCode = exitCode_;
        return result;
    }
    pollfd ready{pipe_, POLLIN, 0};
    // A timeout and a failed wait both return an empty result that is not ended, so the caller
    // simply polls again.
    if (::poll(&ready, 1, timeoutMs) <= 0)
        return result;
    std::string buffer(maxBytes, '\0');
    ssize_t got = read(pipe_, buffer.data(), buffer.size());
    if (got > 0) {
        buffer.resize(static_cast<std::size_t>(got));
        result.bytes = std::move(buffer);
    } else if (got == 0) {
        // A closed pipe does not mean the child has exited. If it has not, later polls take the
        // branch above until it does.
        closePipe();
        reap(WNOHANG);
        result.ended = exited_;
        result.exitCode = exitCode_;
    } else if (errno != EAGAIN && errno != EINTR) {
        result.error = std::strerror(errno);
    }
    return result;
}

bool PosixProcessRunner::running() {
    reap(WNOHANG);
    return !exited_;
}

void PosixProcessRunner::kill() {
    if (!running())
        return;
    ::kill(pid_, SIGKILL);
    // SIGKILL cannot be ignored, so this blocking wait ends and leaves no zombie.
    reap(0);
}

void PosixProcessRunner::closePipe() {
    if (pipe_ >= 0)
        close(pipe_);
    pipe_ = -1;
}

// Options of 0 wait for the exit, WNOHANG only looks. Once the child is collected nothing more is
// done, as its pid may be reused. ECHILD also counts as exited, since no child is left to wait
// for.
void PosixProcessRunner::reap(int options) {
    if (exited_)
        return;
    int status = 0;
    pid_t done = waitpid(pid_, &status, options);
    if (done == pid_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done == pid_ || (done < 0 && errno == ECHILD))
        exited_ = true;
}

} // namespace quillane::test
