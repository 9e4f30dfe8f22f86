#pragma once
#include <chrono>
#include <memory>

#include "engine/platform/FixedPlatformInfo.h"
#include "engine/platform/Platform.h"

namespace game::testing {

// Puts in device facts whose clock stands at 2026-06-01 00:00 UTC until a test moves it; the
// running engine owns them.
inline engine::FixedPlatformInfo* InstallStillDevice() {
    auto info = std::make_unique<engine::FixedPlatformInfo>();
    info->now = std::chrono::sys_days{std::chrono::year{2026} / 6 / 1};
    engine::FixedPlatformInfo* installed = info.get();
    engine::Platform::Install(std::move(info));
    return installed;
}

}  // namespace game::testing
