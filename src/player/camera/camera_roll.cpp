/*
 * Rolls virtual cameras about their view axis, either toward the lean of a reached checkpoint or
 * with the player's sideways input. Both behaviours collect the cameras below them once, at
 * injection, and then write the roll frame by frame through RollToward.
 */
#include "player/camera/camera_roll.h"

#include "core/loop/inject_all.h"
#include "player/camera/camera_config.h"
#include "player/player_config.h"

namespace Pevrane {
namespace {

std::vector<Ref<VirtualCamera>> CamerasUnder(const SceneObject& object) {
    const std::vector<VirtualCamera*> found = object.FindAllInChildren<VirtualCamera>();
    return {found.begin(), found.end()};
}

void RollToward(std::span<const Ref<VirtualCamera>> cameras, float degrees, float share) {
    for (const Ref<VirtualCamera>& camera : cameras) camera->roll = Lerp(camera->roll, degrees, share);
}

}  // namespace

void LeanCameraBehaviour::Describe(Description<LeanCameraBehaviour>& type) {
    InjectAll(type, &LeanCameraBehaviour::_config, &LeanCameraBehaviour::Init);
}

void LeanCameraBehaviour::Init(Contexts& contexts) {
    _contexts = &contexts;
    _cameras = CamerasUnder(Object());
    _metaListener.Renew(contexts.meta).AddAnyGameStateListener(this);
}

void LeanCameraBehaviour::OnFrame() {
    // The exponential makes the approach independent of the frame rate: at a leanSpeed of 5, a
    // frame of 0.02 s covers 1 - e^-0.1, about 9.5% of what is left.
    RollToward(_cameras, _lean, 1 - std::exp(-_config->leanSpeed * Time().Delta()));
}

void LeanCameraBehaviour::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current == GameState::MainMenu) _lean = 0;
    // Renewed on each entry into play, so that the listener belongs to the current game context.
    if (current == GameState::Gameplay) _gameListener.Renew(_contexts->game).AddAnyReachedListener(this);
}

void LeanCameraBehaviour::OnAnyReached(GameEntity& entity) {
    // A checkpoint without a lean keeps the previous one; levelling the view takes a checkpoint
    // whose lean is 0.
    if (entity.hasLeanCamera()) _lean = entity.leanCamera().value;
}

void NoGravityConfig::Describe(Description<NoGravityConfig>& type) {
    type.Field("maxCameraDutch", &NoGravityConfig::maxCameraDutch).Range(0, 180);
    type.Field("dutchSpeed", &NoGravityConfig::dutchSpeed).AtLeast(0);
}

void NoGravityCameraBehaviour::Describe(Description<NoGravityCameraBehaviour>& type) {
    using Self = NoGravityCameraBehaviour;
    InjectAll(type, &Self::_config, &Self::_playerConfig, &Self::Init);
}

void NoGravityCameraBehaviour::Init(Contexts& contexts) {
    _contexts = &contexts;
    _cameras = CamerasUnder(Object());
}

void NoGravityCameraBehaviour::OnFrame() {
    if (_playerConfig->IsAutoMovement()) return;
    // A share of 1 puts the roll at zero in a single frame, without easing.
    if (!_contexts->game.isNoGravity() || _contexts->game.isHoldForce()) return RollToward(_cameras, 0, 1);
    // With no input the roll is held, not levelled.
    if (!_contexts->input.hasDirectionInput()) return;
    const float sideways = _contexts->input.directionInput().value.x;
    // The sign is turned because positive roll leans left: with a maximum of 30, an x of 0.5 aims
    // at -15 degrees.
    RollToward(_cameras, -sideways * _config->maxCameraDutch, Time().Delta() * _config->dutchSpeed);
}

}  // namespace Pevrane
