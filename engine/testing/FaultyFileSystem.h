#pragma once
#include <atomic>
#include <string>

#include "engine/files/DiskFileSystem.h"

namespace engine::testing {

// The real disk, with faults a test can switch on: failing writes or renames (a full disk, a read-only
// directory: running as root, permissions stop nothing), and a crash between writing a file and
// renaming it, after which every operation fails as if the process had died.
// Safe to use from the store's writer thread while a test flips the switches.
class FaultyFileSystem : public DiskFileSystem {
public:
    std::atomic<bool> failWrites = false;
    std::atomic<bool> failRenames = false;
    std::atomic<bool> crashBeforeRename = false;

    std::atomic<int> writes = 0;   // successful Write and Append calls
    std::atomic<int> renames = 0;  // successful Rename calls

    // The next launch after a crash: the disk works again; the other switches stay as they are.
    void Relaunch();
    bool Crashed() const { return crashed_; }

    bool Exists(const std::string& path) override;
    bool Read(const std::string& path, std::string& out, std::string& error) override;
    bool Write(const std::string& path, std::string_view data, std::string& error) override;
    bool Append(const std::string& path, std::string_view data, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool CreateDirectories(const std::string& path, std::string& error) override;

private:
    bool Dead(std::string& error) const;
    bool WriteRefused(std::string& error) const;
    std::atomic<bool> crashed_ = false;
};

}  // namespace engine::testing
