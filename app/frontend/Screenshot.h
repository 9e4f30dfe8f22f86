#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA pixels (rows from the top) as an opaque PNG. False, with an error logged, when it cannot.
class Screenshot {
public:
    static bool WritePng(const std::string& path, int width, int height, std::vector<std::uint8_t> rgba);
};

}  // namespace engine
