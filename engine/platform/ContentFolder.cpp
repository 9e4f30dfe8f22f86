/*
 * Looks for the content folder next to the real executable, which Linux names through the link
 * /proc/self/exe; failures give nullopt, not exceptions.
 */
#include "engine/platform/ContentFolder.h"

namespace engine {

std::optional<std::filesystem::path> ContentFolder::BesideExecutable() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    std::filesystem::path folder = exe.parent_path() / kName;
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    return folder;
}

}  // namespace engine
