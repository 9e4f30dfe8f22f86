#include "engine/services/AdTypes.h"

namespace engine {

// Maps enum values to fixed names; the views point at string literals, so they stay valid for the
// whole run.
std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Banner";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::AppOpen: return "AppOpen";
    }
    // Reached only by a value outside the enum.
    return "?";
}

std::string_view AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

std::string_view AdapterStateName(AdapterState state) { return state == AdapterState::Ready ? "Ready" : "NotReady"; }

}  // namespace engine
