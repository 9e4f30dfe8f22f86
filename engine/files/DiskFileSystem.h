/*
 * Declares the disk-backed version of the FileSystem interface. It keeps no state, so each call
 * stands alone.
 */
#pragma once
#include "engine/files/FileSystem.h"

namespace engine {

// The real file system.
class DiskFileSystem : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    bool Read(const std::string& path, std::string& out, std::string& error) override;
    bool Write(const std::string& path, std::string_view data, std::string& error) override;
    // Hands the data to the operating system without forcing it to the device, as Write does.
    bool Append(const std::string& path, std::string_view data, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool CreateDirectories(const std::string& path, std::string& error) override;
};

}  // namespace engine
