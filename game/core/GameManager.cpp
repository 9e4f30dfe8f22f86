#include "game/core/GameManager.h"

#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/ObjectPoolManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameManager);

void GameManager::Awake() {
    logSubscription = engine::Log::Subscribe(
        [this](const std::string& text, const std::string& stackTrace, engine::LogKind kind) {
            OnLogMessage(text, stackTrace, kind);
        });
    vipRT = std::make_shared<engine::RenderTexture>();
    vipRT->width = kVipTextureSize;
    vipRT->height = kVipTextureSize;
    vipRT->depthBits = 24;
}

void GameManager::OnDestroy() { engine::Log::Unsubscribe(logSubscription); }

void GameManager::Store(engine::Handle<engine::Component>& slot, engine::Component* value) {
    slot = value;
    CheckGameStart();
}

game::ObjectPoolManager* GameManager::ObjectPoolManager() const {
    return static_cast<game::ObjectPoolManager*>(objectPoolManager.Get());
}

void GameManager::SetObjectPoolManager(game::ObjectPoolManager* value) { Store(objectPoolManager, value); }

void GameManager::SetFacilityCount(int value) {
    facilityCount = value;
    CheckGameStart();
}

void GameManager::CheckGameStart() {
    const bool complete = player && cameraPark && ui && park && busManager && objectPoolManager &&
                          facilityCount == GameConstants::kFacilities;
    if (!complete) return;
    if (EventManager* events = EventManager::Instance()) events->PostNotification(GameEvent::OnGameStart, this);
}

void GameManager::Clear() {
    // Each step empties a slot before the check, so none of the checks posts.
    for (auto* slot : {&player, &cameraPark, &ui, &park, &busManager, &objectPoolManager}) Store(*slot, nullptr);
    SetFacilityCount(0);
}

void GameManager::OnLogMessage(const std::string& /*text*/, const std::string& /*stackTrace*/, engine::LogKind kind) {
    if (debugType == 0) return;
    if (kind != engine::LogKind::Error && kind != engine::LogKind::Exception) return;
    // debugType 1 shows the text and stack trace on the debug page, 2 offers a restart there; the
    // page hooks in here when it is built.
}

}  // namespace game
