/*
 * Implements the engine's file operations on the real disk, turning system errors into a false
 * result and a message instead of exceptions. Write is the durable path: it loops until all bytes
 * are taken, then syncs. It truncates the target first, so a caller who must keep the old content
 * writes to another name and calls Rename afterwards.
 */
#include "engine/files/DiskFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

bool DiskFileSystem::Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool DiskFileSystem::Read(const std::string& path, std::string& out, std::string& error) {
    std::error_code code;
    // Opening a directory as a stream can succeed on POSIX systems, so it is ruled out first.
    if (std::filesystem::is_directory(path, code)) {
        error = "it is a directory";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, and so still reads as an empty string
    // with success.
    text << in.rdbuf();
    if (in.bad()) {
        error = "read error";
        return false;
    }
    out = std::move(text).str();
    return true;
}

bool DiskFileSystem::Write(const std::string& path, std::string_view data, std::string& error) {
    // POSIX calls rather than streams: the data must be on the device (fsync) before the rename that
    // publishes it, or a power cut could leave an empty file under the final name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* at = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // The system may take fewer bytes than offered: of 10000, a write of 4096 leaves 5904 for
        // the next round.
        const ssize_t n = ::write(fd, at, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Taken before close, which may change errno.
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool DiskFileSystem::Append(const std::string& path, std::string_view data, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // The stream buffers, so a full disk may show only at the flush; the test has to follow it.
    // Unlike Write, this does not sync to the device.
    out.flush();
    if (!out) {
        error = "write error";
        return false;
    }
    return true;
}

bool DiskFileSystem::Rename(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool DiskFileSystem::CreateDirectories(const std::string& path, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    // The code is tested, not the return value, which is also false when the directory already
    // exists.
    if (code) {
        error = code.message();
        return false;
    }
    return true;
}

}  // namespace engine
