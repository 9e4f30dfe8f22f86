#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// One fuzz input as a file the loaders can read, in a folder of this process's own; quiet logs, and
// the shipped content as the content folder, so that references to other resources resolve.
class FuzzInput {
public:
    // Written anew for every input; `extension` with its dot (".json").
    static std::filesystem::path Write(const std::uint8_t* data, std::size_t size, const std::string& extension);
    // A fresh, empty folder for this process, cleared for every input.
    static const std::filesystem::path& Folder();
};

}  // namespace fuzz
