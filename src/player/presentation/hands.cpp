/*
 * Acts out the force with the player's hands in two separate parts. In the first, events set
 * triggers on an animator, which also gets the speed at which the hands are carried; while there
 * is no animator, triggers are dropped. Its state and signal listeners are set up in Init, the
 * force listeners at each entry into Gameplay. The second part reads the contexts in every late
 * frame and eases the pivot's local rotation toward the grab, the finger's steering or rest.
 */
#include "player/presentation/hands.h"

#include "core/loop/inject_all.h"
#include "core/signals/signal.h"
#include "core/state/game_state.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/tasks/waits.h"
#include "force/grab/force_grab_config.h"
#include "force/hold/force_hold_config.h"
#include "force/level/incremental_config.h"
#include "force/swipe/force_swipe_config.h"

namespace Pevrane {
namespace {

const Transform& Eye(const Contexts& contexts) {
    return contexts.meta.mainCamera().camera->GetTransform();
}

/// Limits a rotation about x and about y, in degrees, and drops its roll.
Quaternion ClampTilt(Quaternion rotation, Vector3 limits) {
    const auto clamped = [&](float part, float limit) {
        // For a turn about one axis, part / w is the tangent of half the angle, hence half the
        // limit. A turn of 60 degrees with a limit of 40 gives atan(0.577) = 30, is held to 20,
        // and comes out as 40. The test for zero avoids 0 / 0 when w is zero too.
        const float half = Radians(limit) / 2;
        return part == 0 ? 0 : std::tan(std::clamp(std::atan(part / rotation.w), -half, half));
    };
    return Normalized(Quaternion(1, clamped(rotation.x, limits.x), clamped(rotation.y, limits.y), 0));
}

}  // namespace

void HandsAnimationBehaviour::Describe(Description<HandsAnimationBehaviour>& type) {
    using Self = HandsAnimationBehaviour;
    type.Field("upgradeDelay", &Self::upgradeDelay).AtLeast(0);
    // Init comes after the pointers because it uses _contexts.
    InjectAll(type, &Self::_contexts, &Self::_swipeConfig, &Self::_incrementalConfig, &Self::Init);
}

void HandsAnimationBehaviour::Init() {
    _metaListener.Renew(_contexts->meta).AddAnyGameStateListener(this);
    _metaListener->AddAnySignalListener(this);
}

void HandsAnimationBehaviour::OnCreate() {
    if (auto* animator = Object().FindInChildren<Animator>()) ChangeAnimator(*animator);
}

void HandsAnimationBehaviour::OnFrame() {
    // The pace gains at most 20 m/s per second, so in a frame of 1/60 s the parameter changes by
    // no more than about 0.33.
    if (_animator) _animator->SetFloat(speedParameter, _pace.Measure(GetTransform(), Time().Delta()));
}

void HandsAnimationBehaviour::ChangeAnimator(Animator& animator) {
    _animator = &animator;
    // The particles belong to the hands being replaced, so they are collected anew from under the
    // new animator. Each marker must share its object with a particle system.
    _upgradeParticles.clear();
    for (const auto* marker : animator.Object().FindAllInChildren<HandUpgradeParticle>())
        _upgradeParticles.emplace_back(&marker->Object().Get<ParticleSystem>());
}

void HandsAnimationBehaviour::OnAnyGameState(MetaEntity&, GameState current, GameState previous) {
    if (current == GameState::Gameplay) ListenToLevel();
    // A level that ends in the middle of a grab takes the listener with it before the release is heard.
    if (current == GameState::MainMenu && previous != GameState::MainMenu && _animator) _animator->Rebind();
}

void HandsAnimationBehaviour::ListenToLevel() {
    // This listener does not outlive its level, unlike the one for the meta context, so it has to
    // be renewed for the next.
    GameEntity& listener = _gameListener.Renew(_contexts->game);
    listener.AddAnyForceSwipeCastedListener(this);
    listener.AddAnyFrenzyUsedListener(this);
    listener.AddAnyConfirmedGrabListener(this);
    listener.AddAnyConfirmedGrabRemovedListener(this);
    listener.AddAnyHoldForceListener(this);
    listener.AddAnyHoldForceRemovedListener(this);
}

void HandsAnimationBehaviour::OnAnySignal(MetaEntity&, Ref<Signal> value) {
    if (value == _incrementalConfig->forceUpgraded) Start(ShowUpgrade());
}

void HandsAnimationBehaviour::OnAnyForceSwipeCasted(GameEntity&, Vector3 dir) {
    const Ref<GameEntity> player = _contexts->game.playerEntity();
    if (!IsGameplay(*_contexts) || !player || player->isDead() || player->isUncontrolled()) return;
    // During a confirmed grab the hands stay with it, and its end has a trigger of its own.
    if (_contexts->game.isConfirmedGrab()) return;
    const Transform& eye = Eye(*_contexts);
    // The eye's axes are levelled and brought back to length 1, so that looking up or down does
    // not weaken the dot products. With a limit of 0.7, a level swipe 60 degrees to the right
    // gives 0.87 and is PushRight; at 30 degrees it gives 0.5 and is PushForward.
    Trigger(PushTrigger(dir, Normalized(Flattened(eye.Right())), Normalized(Flattened(eye.Forward())),
                        _swipeConfig->animationDirectionDot));
}

void HandsAnimationBehaviour::OnAnyConfirmedGrab(GameEntity&) {
    // A release that the animator has not used yet could otherwise cut the new grab short.
    if (_animator) _animator->ResetTrigger("ReleaseGrab");
    Trigger("Grab");
}

void HandsAnimationBehaviour::Trigger(ParameterId name) {
    if (_animator) _animator->SetTrigger(name);
}

Routine HandsAnimationBehaviour::ShowUpgrade() {
    co_await Seconds(upgradeDelay);
    Trigger("Upgrade");
    // The list is read after the wait, so hands changed in the meantime play their own particles.
    for (const Ref<ParticleSystem>& particles : _upgradeParticles) {
        if (particles) particles->Play();
    }
}

void HandsRotationBehaviour::Describe(Description<HandsRotationBehaviour>& type) {
    using Self = HandsRotationBehaviour;
    InjectAll(type, &Self::_contexts, &Self::_grabConfig, &Self::_holdConfig);
}

void HandsRotationBehaviour::OnLateFrame() {
    Transform& pivot = GetTransform();
    const Ref<GameEntity> grab = _contexts->game.forceGrabEntity();
    const bool isPlaying = IsGameplay(*_contexts);
    if (isPlaying && grab && grab->isConfirmedGrab()) {
        // Each frame covers half of the turn that is left: 40 degrees become 20, then 10. A
        // confirmed grab takes precedence over a hold.
        pivot.SetLocalRotation(Slerp(pivot.LocalRotation(), Toward(grab->transform().instance->Position()), 0.5f));
    } else if (isPlaying && _contexts->game.isHoldForce()) {
        // The hands steer what they hold with the finger, and keep their pose while it is up.
        if (!_contexts->input.hasDirectionInput()) return;
        const float share = Time().Delta() * _holdConfig->handsRotationSpeed;
        pivot.SetLocalRotation(Slerp(pivot.LocalRotation(), Steering(_contexts->input.directionInput().value), share));
    } else {
        // Outside gameplay, or with nothing grabbed or held, the hands ease back to their rest
        // pose.
        pivot.SetLocalRotation(Slerp(pivot.LocalRotation(), Quaternion(), 0.5f));
    }
}

/// Rolls the hands with the finger's sideways deflection and tilts them with its deflection up and down.
Quaternion HandsRotationBehaviour::Steering(Vector2 deflection) const {
    const Vector2 limits = _holdConfig->handsRotationMaxAngles;
    // The limits are the angles at a deflection of 1: with limits of 30 and 20, a deflection of
    // (1, 0.5) rolls by -30 degrees and tilts by -10.
    return AngleAxis(limits.x * -deflection.x, Axis::forward) * AngleAxis(limits.y * -deflection.y, Axis::right);
}

// The turn is taken in the pivot's own space, so that it is the same whichever way the track runs.
Quaternion HandsRotationBehaviour::Toward(Vector3 grabbed) const {
    constexpr float dip = 30;
    const Quaternion sight = LookRotation(Normalized(grabbed - Eye(*_contexts).Position()));
    // The dip turns about the sight's own right axis, as it is multiplied in last. The clamp comes
    // after it, so the limit covers the dip as well.
    return ClampTilt(Inverse(GetTransform().Rotation()) * sight * AngleAxis(dip, Axis::right),
                     _grabConfig->maxHandsGrabAngle);
}

}  // namespace Pevrane
