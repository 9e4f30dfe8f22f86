#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The attribution service's stand-in. The desktop has no install to attribute, so starting it only
// writes what the real one's wrapper would: its log lines, gathered in one static text (each line
// followed by a line feed) that a debug label shows. Safe from any thread.
class Attribution {
public:
    // Starting again says so and changes nothing.
    static void Start();
    static bool IsStarted();

    static void AppendLog(std::string_view line);
    static std::string LogText();
    // The text only grows, so a label can skip a copy while the length stays the same.
    static std::size_t LogLength();
};

}  // namespace engine
