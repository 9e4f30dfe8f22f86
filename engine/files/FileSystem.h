#pragma once
#include <string>
#include <string_view>

namespace engine {

// The few file operations the engine's own files need (the store, the log). Behind an interface so a
// test can make a write fail or stop the "process" between two steps, which it cannot do with file
// permissions when running as root.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    // The whole file into `out`. On failure returns false and says why in `error`.
    virtual bool Read(const std::string& path, std::string& out, std::string& error) = 0;
    // Replaces the file's content and flushes it to the device before returning.
    virtual bool Write(const std::string& path, std::string_view data, std::string& error) = 0;
    // Adds to the end of the file, creating it when missing (logs of records, one line each).
    virtual bool Append(const std::string& path, std::string_view data, std::string& error) = 0;
    // Atomic replacement of `to` when both are in the same directory.
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
    virtual bool CreateDirectories(const std::string& path, std::string& error) = 0;
};

}  // namespace engine
