/*
 * Turns a JSON settings file into an ad settings record and registers that record type as content
 * under the "Vorn" folder. Load parses the file, then passes each member through ReadMember, which
 * checks the type before it writes. One badly typed member rejects the whole record, while an
 * absent one leaves its default.
 */
#include "game/ads/AdsInfoSetting.h"

#include "engine/resources/ContentKinds.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Returns false only for a present member of the wrong type, null included. Any JSON number fits a
// non-string, non-bool target, so 30 and 30.5 both do for a float.
template <class T>
bool ReadMember(const nlohmann::json& record, const char* key, T& out, std::string& error) {
    auto it = record.find(key);
    if (it == record.end()) return true;
    const bool fits = std::is_same_v<T, std::string> ? it->is_string()
                      : std::is_same_v<T, bool>      ? it->is_boolean()
                                                     : it->is_number();
    if (!fits) {
        error = std::string("\"") + key + "\" has the wrong type: " + it->dump();
        return false;
    }
    out = it->template get<T>();
    return true;
}

}  // namespace

std::shared_ptr<game::Vorn::AdsInfoSetting> ResourceLoader<game::Vorn::AdsInfoSetting>::Load(
    const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    // With exceptions off, a missing or malformed file gives a discarded value, which the object
    // check below turns into an error.
    const nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    if (!record.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto setting = std::make_shared<game::Vorn::AdsInfoSetting>();
    // The && chain stops at the first bad member, so error names that one.
    const bool ok = ReadMember(record, "bannerId", setting->bannerId, error) &&
                    ReadMember(record, "interstitialId", setting->interstitialId, error) &&
                    ReadMember(record, "rewardId", setting->rewardId, error) &&
                    ReadMember(record, "appOpenId", setting->appOpenId, error) &&
                    ReadMember(record, "interstitialAdsCd", setting->interstitialAdsCd, error) &&
                    ReadMember(record, "forceAdsCd", setting->forceAdsCd, error) &&
                    ReadMember(record, "needAppOpenAdsProtection", setting->needAppOpenAdsProtection, error) &&
                    ReadMember(record, "appOpenAdsProtectionCd", setting->appOpenAdsProtectionCd, error) &&
                    ReadMember(record, "topBanner", setting->topBanner, error);
    return ok ? setting : nullptr;
}

}  // namespace engine

namespace game::Vorn {
ENGINE_REGISTER_CONTENT_FOLDER(AdsInfoSetting, "Vorn");
}  // namespace game::Vorn
