/*
 * Publishes the object's Camera to the meta context on injection, and holds the rig at a set
 * height straight above the player, in physics steps and late frames alike.
 */
#include "player/camera/camera_rig.h"

#include "core/loop/inject_all.h"
#include "core/state/game_state.h"
#include "engine/render/camera.h"
#include "player/camera/camera_config.h"

namespace Pevrane {

void AddMainCameraEntity::Describe(Description<AddMainCameraEntity>& type) {
    type.Inject(&AddMainCameraEntity::Init);
}

void AddMainCameraEntity::Init(Contexts& contexts) {
    contexts.meta.ReplaceMainCamera(&Object().Get<Camera>());
}

void CameraHardPosition::Describe(Description<CameraHardPosition>& type) {
    InjectAll(type, &CameraHardPosition::_contexts, &CameraHardPosition::_config, &CameraHardPosition::Init);
}

void CameraHardPosition::Init() {
    // Copied, so that SetCameraHeight can change the height while the config stays as it is.
    _cameraHeight = _config->cameraHeight;
}

void CameraHardPosition::Follow() {
    const Ref<GameEntity> player = _contexts->game.playerEntity();
    // Without a player, or once the game is over, the rig stays where it last stood.
    if (!player || StateOf(*_contexts) == GameState::GameOver) return;
    GetTransform().SetPosition(player->transform().instance->Position() + Axis::up * _cameraHeight);
}

}  // namespace Pevrane
