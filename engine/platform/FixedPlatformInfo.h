#pragma once
#include "engine/platform/PlatformInfo.h"

namespace engine {

// Platform facts as a test sets them: a clock that stands still until moved, a set network, a set zone.
class FixedPlatformInfo final : public PlatformInfo {
public:
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    RuntimePlatform platform = RuntimePlatform::Linux;
    std::chrono::system_clock::time_point now{};  // UTC
    std::chrono::seconds utcOffset{0};
    char decimalSeparator = '.';

    NetworkReachability Reachability() const override { return reachability; }
    RuntimePlatform Platform() const override { return platform; }
    std::chrono::system_clock::time_point UtcNow() const override { return now; }
    std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point) const override { return utcOffset; }
    char DecimalSeparator() const override { return decimalSeparator; }
};

}  // namespace engine
