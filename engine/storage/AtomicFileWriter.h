#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/files/FileSystem.h"

namespace engine {

// Replaces whole files atomically (a temporary file flushed to the device, then renamed over the old
// one) on a thread of its own: flushing to the device takes milliseconds, far more than a frame may
// spend. A text submitted while an older one still waits replaces it. Outcomes are collected by the
// owner on its own thread, so nothing is logged from the writer.
class AtomicFileWriter {
public:
    // What happened since the last TakeOutcome.
    struct Outcome {
        int written = 0;
        int failed = 0;
        bool lastFailed = false;
        std::string error;  // why the latest failure failed
    };

    explicit AtomicFileWriter(FileSystem& files) : files_(files) {}
    // Finishes what was submitted, then stops.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Submit(std::string path, std::string text);
    // Waits until everything submitted is on disk or has failed; false if that took longer than `limit`.
    bool WaitIdle(std::chrono::milliseconds limit);
    Outcome TakeOutcome();

private:
    struct Job {
        std::string path;
        std::string text;
    };
    void Work();

    FileSystem& files_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    bool busy_ = false;
    bool stop_ = false;
    Outcome outcome_;
    std::thread thread_;  // started with the first job
};

}  // namespace engine
