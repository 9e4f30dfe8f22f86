#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/Resources.h"

namespace engine::testing {

// Points resource loading at a scratch folder for one test and back at the game's assets afterwards.
class ScratchAssets {
public:
    explicit ScratchAssets(std::filesystem::path root) : root_(std::move(root)) {
        std::filesystem::create_directories(root_);
        Resources::SetRoot(root_);
    }
    ~ScratchAssets() { Resources::SetRoot(PARKLINE_ASSETS_DIR); }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    // Writes a file at a path relative to the scratch root.
    void Write(const std::string& relative, const std::string& bytes) const {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path root_;
};

}  // namespace engine::testing
