#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quillane::test {

// A named pipe that notices being opened for reading. A watcher keeps trying to open its
// writing end, which succeeds only while a reader has the other end open, and closes it at
// once: a reader stuck in open or read then sees the end of the file, so a test that opens
// the pipe by mistake fails instead of hanging.
class WatchedFifo {
public:
    explicit WatchedFifo(std::filesystem::path path) : path_(std::move(path)) {
        created_ = mkfifo(path_.c_str(), 0600) == 0;
        watcher_ = std::thread([this] { watch(); });
    }
    ~WatchedFifo() {
        stop_ = true;
        watcher_.join();
    }
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool created() const { return created_; }
    bool wasOpened() const { return opened_; }

private:
    void watch() {
        while (!stop_) {
            const int end = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (end >= 0) {
                opened_ = true;
                ::close(end);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::filesystem::path path_;
    bool created_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread watcher_;
};

} // namespace quillane::test
