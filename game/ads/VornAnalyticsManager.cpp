/*
 * Ties the analytics session to the application's lifecycle callbacks. Awake initializes the
 * service before opening the first session, and Start then sends the start-up events. The
 * sessionOpen flag lets pause and quit both ask for a close.
 */
#include "game/ads/VornAnalyticsManager.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/ads/VornAnalytics.h"

namespace game::Vorn {

ENGINE_REGISTER_COMPONENT(VornAnalyticsManager);

void VornAnalyticsManager::Awake() {
    engine::Services::Analytics().Initialize();
    OpenSession();
    GetObject().MarkSurvivesSceneLoad();
}

void VornAnalyticsManager::Start() {
    VornAnalytics::LogNetworkType();
    VornAnalytics::LogTimestamp();
}

void VornAnalyticsManager::OnApplicationPause(bool paused) {
    if (paused)
        CloseSession();
    else
        OpenSession();
}

void VornAnalyticsManager::OnApplicationQuit() { CloseSession(); }

void VornAnalyticsManager::OpenSession() {
    engine::Services::Analytics().StartSession();
    sessionOpen = true;
}

void VornAnalyticsManager::CloseSession() {
    if (!sessionOpen) return;
    sessionOpen = false;
    auto& analytics = engine::Services::Analytics();
    // Sent before EndSession, while the session is still open to receive it. The floor drops the
    // fraction, so 125.8 seconds go out as 125.
    analytics.DesignEvent(playtimeEvent, static_cast<float>(std::floor(engine::Time::ScaledSeconds())));
    analytics.EndSession();
}

}  // namespace game::Vorn
