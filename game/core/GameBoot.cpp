/*
 * Enters the game by loading the boot scene.
 */
#include "game/core/GameBoot.h"

#include "engine/resources/SceneManager.h"

namespace game {

bool GameBoot::Start() { return engine::SceneManager::LoadScene(bootBuildIndex); }

}  // namespace game
