/*
 * Forwards each static question to the facts of the current engine, reached through a pointer to
 * the engine's own unique_ptr. SetCurrent has to come first; the desktop facts are then made on
 * first use unless others were installed.
 */
#include "engine/platform/Platform.h"

#include "engine/log/Log.h"
#include "engine/platform/DesktopPlatformInfo.h"

namespace engine {
namespace {
// Points at the owner's slot and does not own it, so the slot must outlive its use here.
std::unique_ptr<PlatformInfo>* current = nullptr;
}  // namespace

std::string_view PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Linux: return "Linux";
        case RuntimePlatform::Windows: return "Windows";
        case RuntimePlatform::MacOS: return "macOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhone: return "iPhone";
    }
    return "unknown";
}

void Platform::SetCurrent(std::unique_ptr<PlatformInfo>* facts) { current = facts; }

std::unique_ptr<PlatformInfo>& Platform::Facts() {
    if (!current) Log::Fatal("no engine is running");
    if (!*current) *current = std::make_unique<DesktopPlatformInfo>();
    return *current;
}

const PlatformInfo& Platform::Info() { return *Facts(); }

NetworkReachability Platform::Reachability() { return Info().Reachability(); }

RuntimePlatform Platform::Runtime() { return Info().Platform(); }

std::chrono::system_clock::time_point Platform::UtcNow() { return Info().UtcNow(); }

Platform::LocalTime Platform::LocalNow() {
    const PlatformInfo& info = Info();
    // One reading serves both terms, so the offset fits the same instant: 23:30 UTC with +2 hours
    // gives 01:30 the next day.
    const auto utc = info.UtcNow();
    return LocalTime(utc.time_since_epoch() + info.UtcOffset(utc));
}

char Platform::DecimalSeparator() { return Info().DecimalSeparator(); }

std::unique_ptr<PlatformInfo> Platform::Install(std::unique_ptr<PlatformInfo> info) {
    // Null leaves the present facts in place.
    if (!info) return nullptr;
    std::swap(Facts(), info);
    return info;
}

}  // namespace engine
