/*
 * Checks the fault switches before passing a call on to the real disk. A simulated crash sets
 * crashed_, and the operations here then fail until Relaunch clears it. Only calls that succeed on
 * the disk are counted.
 */
#include "engine/testing/FaultyFileSystem.h"

namespace engine::testing {

// Clears the switch along with the crash, or the first rename after the relaunch would crash
// again.
void FaultyFileSystem::Relaunch() { crashBeforeRename = crashed_ = false; }

bool FaultyFileSystem::Dead(std::string& error) const {
    if (crashed_) error = "the process has crashed";
    return crashed_;
}

bool FaultyFileSystem::Exists(const std::string& path) { return !crashed_ && DiskFileSystem::Exists(path); }

bool FaultyFileSystem::Read(const std::string& path, std::string& out, std::string& error) {
    return !Dead(error) && DiskFileSystem::Read(path, out, error);
}

// True means the caller must not touch the disk, and error says why. A crash is tested first, so
// its message wins over the full disk.
bool FaultyFileSystem::WriteRefused(std::string& error) const {
    if (Dead(error)) return true;
    if (failWrites) error = "No space left on device";
    return failWrites;
}

bool FaultyFileSystem::Write(const std::string& path, std::string_view data, std::string& error) {
    if (WriteRefused(error) || !DiskFileSystem::Write(path, data, error)) return false;
    ++writes;
    return true;
}

bool FaultyFileSystem::Append(const std::string& path, std::string_view data, std::string& error) {
    if (WriteRefused(error) || !DiskFileSystem::Append(path, data, error)) return false;
    ++writes;
    return true;
}

bool FaultyFileSystem::Rename(const std::string& from, const std::string& to, std::string& error) {
    if (Dead(error)) return false;
    if (crashBeforeRename) {
        crashed_ = true;
        // Dead is true by now, so this fills error and returns false. The temporary file stays and
        // the target is untouched.
        return !Dead(error);
    }
    if (failRenames) {
        error = "Read-only file system";
        return false;
    }
    if (!DiskFileSystem::Rename(from, to, error)) return false;
    ++renames;
    return true;
}

bool FaultyFileSystem::CreateDirectories(const std::string& path, std::string& error) {
    return !Dead(error) && DiskFileSystem::CreateDirectories(path, error);
}

}  // namespace engine::testing
