/*
 * Passes whole-file writes from the caller to one worker thread through a single pending slot
 * guarded by a mutex. Submit fills the slot, Work empties it and writes with the lock released,
 * and results add up in an outcome that TakeOutcome reads and resets. wake_ signals a job or the
 * stop, idle_ a finished job.
 */
#include "engine/storage/AtomicFileWriter.h"

namespace engine {

AtomicFileWriter::~AtomicFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void AtomicFileWriter::Submit(std::string path, std::string text) {
    {
        std::lock_guard lock(mutex_);
        pending_ = Job{std::move(path), std::move(text)};
        if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
    }
    wake_.notify_all();
}

bool AtomicFileWriter::WaitIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return !pending_ && !busy_; });
}

AtomicFileWriter::Outcome AtomicFileWriter::TakeOutcome() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, Outcome{});
}

void AtomicFileWriter::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || pending_; });
        if (!pending_) return;  // stopping, and everything is written
        Job job = std::move(*pending_);
        pending_.reset();
        // Set before the lock is released: pending_ is already empty here, so without it WaitIdle
        // would report idle in the middle of a write.
        busy_ = true;
        lock.unlock();

        // Readers only ever see the old file or the new one: a crash before the rename leaves the old whole.
        const std::string temporary = job.path + ".tmp";
        std::string error;
        // A failed write skips the rename, so a half-written temporary never replaces the file.
        const bool ok = files_.Write(temporary, job.text, error) && files_.Rename(temporary, job.path, error);

        lock.lock();
        busy_ = false;
        outcome_.lastFailed = !ok;
        if (ok) {
            ++outcome_.written;
        } else {
            ++outcome_.failed;
            outcome_.error = std::move(error);
        }
        idle_.notify_all();
    }
}

}  // namespace engine
