#pragma once
#include <chrono>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IPhone };

std::string_view PlatformName(RuntimePlatform platform);

// The facts about the device that the game asks for. The engine reads the machine's by default; tests
// and scripted runs put in their own (FixedPlatformInfo).
class PlatformInfo {
public:
    virtual ~PlatformInfo() = default;
    virtual NetworkReachability Reachability() const = 0;
    virtual RuntimePlatform Platform() const = 0;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // How far the device's own time zone is ahead of UTC at that moment (negative west of it).
    virtual std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point at) const = 0;
    // The device locale's decimal separator: '.' or ','.
    virtual char DecimalSeparator() const = 0;
};

}  // namespace engine
