/*
 * Requests the main scene on waking, with no completion callback.
 */
#include "game/core/InitScene.h"

#include "game/core/Loading.h"

namespace game {

ENGINE_REGISTER_COMPONENT(InitScene);

void InitScene::Awake() {
    if (Loading* loading = Loading::Instance()) loading->LoadToScene(mainScene, nullptr);
}

}  // namespace game
