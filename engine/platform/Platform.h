#pragma once
#include <chrono>
#include <memory>

#include "engine/platform/PlatformInfo.h"

namespace engine {

// The running engine's platform facts: network reachability, the platform, the clocks and the decimal
// separator. Each engine starts with the machine's own (DesktopPlatformInfo); Install puts in others.
class Platform final {
public:
    using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;

    static NetworkReachability Reachability();
    static RuntimePlatform Runtime();
    static std::chrono::system_clock::time_point UtcNow();
    // The wall clock of the device's own time zone, counted from 1970-01-01 00:00 of that zone.
    static LocalTime LocalNow();
    static char DecimalSeparator();

    // Replaces the current engine's facts (tests, scripted runs); returns the ones it had.
    static std::unique_ptr<PlatformInfo> Install(std::unique_ptr<PlatformInfo> info);

    // Where the running engine keeps its facts (empty until first asked for); the engine sets it.
    static void SetCurrent(std::unique_ptr<PlatformInfo>* facts);

private:
    static std::unique_ptr<PlatformInfo>& Facts();
    static const PlatformInfo& Info();
};

}  // namespace engine
