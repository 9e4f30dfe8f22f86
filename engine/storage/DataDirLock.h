#pragma once
#include <string>

namespace engine {

// Claims a data directory for this process, so that two running games never write one store at
// once. The claim is an advisory lock on a file in the directory; it ends with the process, even a
// killed one, and when the lock goes.
class DataDirLock {
public:
    static constexpr const char* kFileName = "instance.lock";

    enum class State { Held, HeldElsewhere, Failed };

    explicit DataDirLock(const std::string& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    State GetState() const { return state_; }
    // Why the claim failed, for State::Failed.
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Failed;
    std::string error_;
};

}  // namespace engine
