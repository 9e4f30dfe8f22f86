/*
 * Gives the process a temp folder named by its process id, made on first use, and puts the current
 * input there as one file, which the next input with the same extension replaces.
 */
#include "fuzz/FuzzInput.h"

#include <unistd.h>

#include <fstream>

#include "engine/log/Log.h"

namespace fuzz {

const std::filesystem::path& FuzzInput::Folder() {
    static const std::filesystem::path folder = [] {
        // Runs on the first call only, so a caller that wants logs turns them on after calling
        // Folder.
        engine::Log::SetEnabled(false);
        auto dir = std::filesystem::temp_directory_path() / ("parkline-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return folder;
}

std::filesystem::path FuzzInput::Write(const std::uint8_t* data, std::size_t size, const std::string& extension) {
    const std::filesystem::path file = Folder() / ("input" + extension);
    // The temporary stream closes as this statement ends, so the file is complete before its path
    // is returned.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzz
