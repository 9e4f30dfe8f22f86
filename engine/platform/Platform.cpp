#include "engine/platform/Platform.h"

#include "engine/platform/DesktopPlatformInfo.h"

namespace engine {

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

Platform::Platform(Engine&) : info_(std::make_unique<DesktopPlatformInfo>()) {}

const PlatformInfo& Platform::Info() { return *Engine::Get().Service<Platform>().info_; }

NetworkReachability Platform::Reachability() { return Info().Reachability(); }

RuntimePlatform Platform::Runtime() { return Info().Platform(); }

std::chrono::system_clock::time_point Platform::UtcNow() { return Info().UtcNow(); }

Platform::LocalTime Platform::LocalNow() {
    const PlatformInfo& info = Info();
    const auto utc = info.UtcNow();
    return LocalTime(utc.time_since_epoch() + info.UtcOffset(utc));
}

char Platform::DecimalSeparator() { return Info().DecimalSeparator(); }

std::unique_ptr<PlatformInfo> Platform::Install(std::unique_ptr<PlatformInfo> info) {
    if (!info) return nullptr;
    auto& self = Engine::Get().Service<Platform>();
    std::swap(self.info_, info);
    return info;
}

}  // namespace engine
