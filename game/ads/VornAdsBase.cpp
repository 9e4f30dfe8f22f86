/*
 * Keeps one shared ad settings record, loaded on demand or put in place by SetSetting; setting
 * null makes the next Setting call load again.
 */
#include "game/ads/VornAdsBase.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/resources/Reflect.h"

namespace game::Vorn {

ENGINE_REGISTER_COMPONENT(VornAdsBase);

std::shared_ptr<const AdsInfoSetting>& VornAdsBase::Cache() {
    static std::shared_ptr<const AdsInfoSetting> cache;
    return cache;
}

std::shared_ptr<const AdsInfoSetting> VornAdsBase::Setting() {
    if (!Cache()) LoadSetting();
    return Cache();
}

void VornAdsBase::SetSetting(std::shared_ptr<const AdsInfoSetting> setting) { Cache() = std::move(setting); }

void VornAdsBase::LoadSetting() {
    try {
        // When Load throws, the assignment never happens and the cache stays as it was.
        Cache() = engine::Resources::Load<AdsInfoSetting>(settingPath);
    } catch (const std::exception& e) {
        engine::Log::Info("Error Vorn Setting{}", e.what());
    }
}

}  // namespace game::Vorn
