#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "game/ads/AdsInfoSetting.h"

namespace game::Vorn {

// Holds the ad settings record, loaded on first use and kept for the process.
class VornAdsBase : public engine::Component {
public:
    static constexpr const char* settingPath = "Vorn/AdsSetting";

    // The record, loading it when none is held yet; none when the resource is missing (the next call
    // tries again).
    static std::shared_ptr<const AdsInfoSetting> Setting();
    static void SetSetting(std::shared_ptr<const AdsInfoSetting> setting);

private:
    static void LoadSetting();
    static std::shared_ptr<const AdsInfoSetting>& Cache();
};

}  // namespace game::Vorn
