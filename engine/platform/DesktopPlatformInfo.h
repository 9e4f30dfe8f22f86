#pragma once
#include "engine/platform/PlatformInfo.h"

namespace engine {

// The facts of the desktop this runs on. Reachability is judged from the network interfaces: one
// that is up, not a loopback, and has an address counts as a local area network; a desktop has no
// carrier network. The platform is the desktop's, never a phone's.
class DesktopPlatformInfo final : public PlatformInfo {
public:
    NetworkReachability Reachability() const override;
    RuntimePlatform Platform() const override;
    std::chrono::system_clock::time_point UtcNow() const override;
    std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point at) const override;
    char DecimalSeparator() const override;
};

}  // namespace engine
