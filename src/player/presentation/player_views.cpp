/*
 * Shows the player through animation and sound, and moves the body from keyboard axes on the
 * physics step. The animation view measures its pace each frame and takes pushes from the swipe
 * detector. The sound view polls its rigidbody for footsteps and gets its other cues from
 * listeners that it registers once it is linked to an entity. Both per-frame methods therefore
 * have to cope with running before that link exists.
 */
#include "player/presentation/player_views.h"

#include "common/sound/sound_random.h"
#include "common/utilities/scene_extensions.h"
#include "core/input/camera_service.h"
#include "core/input/swipe_detectors.h"
#include "core/state/game_state.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tweens.h"
#include "feedback/sound/sound_service.h"
#include "force/swipe/force_swipe_config.h"
#include "player/player_config.h"

namespace Pevrane {

using Common::ZqEngineExtensions::GetRandom;

void PlayerAnimationBehaviour::Describe(Description<PlayerAnimationBehaviour>& type) {
    InjectAll(type, &PlayerAnimationBehaviour::_swipeConfig, &PlayerAnimationBehaviour::_cameraService);
}

void PlayerAnimationBehaviour::OnCreate() {
    _animator = Object().FindInChildren<Animator>();
    SwipeDetectorContinuous::Swipe().Add(this, &PlayerAnimationBehaviour::OnSwipe);
}

void PlayerAnimationBehaviour::OnFrame() {
    // Measured ahead of the active check, so the pace keeps following the transform while the
    // animator is left alone.
    const float speed = _pace.Measure(GetTransform(), Time().Delta());
    if (IsActive()) _animator->SetFloat(speedParameter, speed);
}

bool PlayerAnimationBehaviour::IsActive() const {
    return _animator && _entity && !_entity->isDead() && IsGameplay(*_contexts);
}

// The stroke's x and y become x and z on the ground, are normalized so that its length does not
// matter, and are turned from camera space to world space. PushTrigger then compares the result
// with the body's right and forward axes.
void PlayerAnimationBehaviour::OnSwipe(Vector3 stroke) {
    if (!IsActive()) return;
    const Vector3 direction = _cameraService->TransformDirection(Normalized(Vector3(stroke.x, 0, stroke.y)));
    const Transform& body = GetTransform();
    _animator->SetTrigger(PushTrigger(direction, body.Right(), body.Forward(), _swipeConfig->animationDirectionDot));
}

void PlayerSoundBehaviour::Describe(Description<PlayerSoundBehaviour>& type) {
    InjectAll(type, &PlayerSoundBehaviour::_config, &PlayerSoundBehaviour::_sounds);
}

void PlayerSoundBehaviour::OnLinked(GameEntity& entity) {
    _body = &Object().Get<Rigidbody>();
    // Starting from the current position keeps the first frame from taking the distance to a
    // default position for a step.
    _lastPosition = _body->Position();
    _metaListener.Renew(_contexts->meta).AddAnyGameStateListener(this);
    entity.AddAnyForceSwipeCastedListener(this);
    entity.AddAnyFrenzyUsedListener(this);
    entity.AddAnyConfirmedGrabListener(this);
    entity.AddAnyConfirmedGrabRemovedListener(this);
    entity.AddAnyDamageTimestampListener(this);
}

void PlayerSoundBehaviour::OnFrame() {
    constexpr float leastSquaredMove = 1e-7f;
    if (!_body) return;
    // The exchange stores the new position every frame, even when no step sounds, so the
    // difference covers one frame of movement and does not pile up during the wait between steps.
    const Vector3 moved = _body->Position() - std::exchange(_lastPosition, _body->Position());
    if (LengthSquared(moved) <= leastSquaredMove || Time().Now() <= _lastStepTime + _config->timeBetweenSteps) return;
    _lastStepTime = Time().Now();
    const Vector2 loudness = _config->pitchRangeSteps;
    _sounds->PlayClip(GetRandom(_config->footsteps), Common::SoundRandom().Range(loudness.x, loudness.y));
}

void PlayerSoundBehaviour::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current != GameState::Gameplay) _sounds->Stop(_config->forceGrab);
}

void PlayerSoundBehaviour::OnAnyForceSwipeCasted(GameEntity&, Vector3) {
    _sounds->PlayClip(GetRandom(_config->forceSwipe));
}

void PlayerSoundBehaviour::OnAnyFrenzyUsed(GameEntity&, float, float) {
    _sounds->PlayClip(_config->forceFrenzy);
}

void PlayerSoundBehaviour::OnAnyConfirmedGrab(GameEntity&) {
    _sounds->PlayLoop(_config->forceGrab);
    // The loop can be fetched only once it has been started, and there may be none to fade. The
    // volume it has now is read as the end of the tween, which then begins from 0.
    AudioSource* loop = _sounds->GetLoop(_config->forceGrab);
    if (!loop) return;
    TweenProperty(*loop, &AudioSource::Volume, &AudioSource::SetVolume, loop->Volume(), _config->grabTurnOnTime)
        .From(0);
}

void PlayerSoundBehaviour::OnAnyConfirmedGrabRemoved(GameEntity&) {
    _sounds->Stop(_config->forceGrab);
    _sounds->PlayClip(GetRandom(_config->forceSwipe));
}

void PlayerSoundBehaviour::OnAnyDamageTimestamp(GameEntity& entity, float, Vector3, Ref<GameEntity>) {
    // The listener hears damage to any entity, so hits on others are sorted out by identity here.
    if (&entity == _entity.Get()) _sounds->PlayClip(GetRandom(_config->playerDamaged));
}

void KeyboardMovementSystem::Describe(Description<KeyboardMovementSystem>& type) {
    InjectAll(type, &KeyboardMovementSystem::_playerConfig, &KeyboardMovementSystem::_cameraService);
}

void KeyboardMovementSystem::OnPhysicsStep() {
    const Vector2 keys = GetRuntime().Input().Axes();
    const Vector3 direction = _cameraService->TransformDirection({keys.x, 0, keys.y});
    // Move takes a distance, hence speed times step: 5 metres per second over 0.02 s gives 0.1 m.
    Object().Get<CharacterController>().Move(direction * _playerConfig->characterSpeed * Time().FixedStep());
    GetTransform().SetRotation(LookRotation(_cameraService->TransformDirection(Axis::forward)));
}

}  // namespace Pevrane
