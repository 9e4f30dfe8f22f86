/*
 * Opens or creates the lock file in the given directory and tries once, without blocking, to take
 * an exclusive flock on it; the descriptor stays open for as long as the lock is held.
 */
#include "engine/storage/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

DataDirLock::DataDirLock(const std::string& dir) {
    const std::string path = (std::filesystem::path(dir) / kFileName).string();
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = "cannot open '" + path + "': " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // Saved at once, since building the message and closing the file may change errno.
    const int why = errno;
    state_ = why == EWOULDBLOCK ? State::HeldElsewhere : State::Failed;
    error_ = "cannot lock '" + path + "': " + std::strerror(why);
    ::close(fd_);
    fd_ = -1;
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
