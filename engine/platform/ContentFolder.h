#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// Where a program finds its content: the folder "assets" beside its executable, as installed, or as
// the link the build tree keeps to the sources' folder. The program runs the same from any checkout.
class ContentFolder {
public:
    static constexpr const char* kName = "assets";

    // The folder beside the running executable, when there is one.
    static std::optional<std::filesystem::path> BesideExecutable();
};

}  // namespace engine
