/*
 * Registers itself with the game manager on waking, if there is one.
 */
#include "game/core/MainScene.h"

#include "game/core/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainScene);

void MainScene::Awake() {
    if (GameManager* manager = GameManager::Instance()) manager->SetUI(this);
}

}  // namespace game
