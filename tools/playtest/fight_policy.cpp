/*
 * Plays a level by itself with one simulated finger. PlayLevel loops while the game runs: it asks
 * the lookout for a plan, waits out a reaction time and awaits the gesture that carries the plan
 * out, so gestures do not overlap. Swipe, Throw and Wield work out their points in the world and
 * convert them to pixels, with errors that depend on the skill. Game state can change at each
 * wait, so they look at it again before they act on it.
 */
#include "fight_policy.h"

#include "core/combat/enemy_config.h"
#include "core/combat/owner.h"
#include "core/input/camera_service.h"
#include "core/state/game_state.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "force/frenzy/frenzy_controls.h"
#include "force/grab/force_grab_config.h"
#include "force/hold/force_hold_config.h"
#include "player/health/revive_popup.h"

namespace Pevrane {
namespace {

// Real seconds.
constexpr double glance = 0.05;  ///< between looks at a level in which nothing is to be done
constexpr float strokeTime = 0.09f;
constexpr float grabPatience = 0.3f;  ///< beyond the grab's own delay
constexpr float aimingTime = 0.25f;
constexpr float longestHold = 5;

constexpr float strokeLength = 0.7f;  ///< inches
constexpr float handShake = 0.04f;    ///< inches by which a stroke's end may miss
constexpr float farthestDrag = 4;     ///< metres
constexpr float farthestAim = 1.5f;   ///< inches of drag
/// Metres ahead of the player from which to swipe at what is out of view.
constexpr float blindSwipeDistance = 3;
/// Metres by which a throw is aimed high, since it drops on the way.
constexpr float throwAllowance = 0.7f;

}  // namespace

Routine FightPolicy::PlayLevel() {
    _finger.SetLimits(_skill.pace);
    co_await StartLevel();
    while (IsGameplay(_contexts)) {
        // A clip pauses the game until it is closed, which its button allows after a moment.
        if (_contexts.game.isPaused()) {
            // The button may not be there yet; the loop then looks again after a glance.
            if (const Button* close = ClipCloseButton()) co_await Press(*close);
            co_await RealSeconds(glance);
            continue;
        }
        const std::optional<Plan> plan = _lookout.Choose();
        if (!plan) {
            co_await RealSeconds(glance);
            continue;
        }
        // The world moves on during this delay, which is why Swipe and Throw test their mark once
        // more.
        co_await _finger.React();
        co_await CarryOut(*plan);
    }
}

// This is no coroutine; it returns the routine of the chosen gesture. Swipe and Throw take their
// marks by value, so their frames keep copies after the plan is gone.
Routine FightPolicy::CarryOut(Plan plan) {
    switch (plan.kind) {
        case Plan::Kind::Revive: return AnswerRevive();
        case Plan::Kind::Frenzy: return PressFrenzy();
        case Plan::Kind::Swipe: return Swipe(plan.touched, plan.goal);
        case Plan::Kind::Throw: break;
    }
    return Throw(plan.touched, plan.goal);
}

// Looks for the video button or the decline button, depending on the skill. If neither is in
// reach, nothing is pressed and PlayLevel chooses again.
Routine FightPolicy::AnswerRevive() {
    for (const Button* button : ButtonsInReach()) {
        const bool isAnswer = _skill.watchesVideos ? button->Object().Find<ReviveRVButton>() != nullptr
                                                   : button->Object().Find<ReviveDeclineButton>() != nullptr;
        if (!isAnswer) continue;
        co_await Press(*button);
        co_return;
    }
}

Routine FightPolicy::PressFrenzy() {
    const auto* button = _session.GetRuntime().Scenes().Find<FrenzyButton>();
    if (!button) throw Error("the play screen has no frenzy button");
    return _finger.Tap(ScreenCentreOf(button->Object()));
}

Routine FightPolicy::Swipe(Mark touched, Mark goal) {
    if (!touched.transform) co_return;
    const Vector3 player = _lookout.PlayerPosition();
    Vector3 start = touched.Position();
    // Without a goal the stroke pushes the target straight away from the player.
    Vector3 way = goal.transform ? goal.Position() - start : start - player;
    if (!_lookout.IsOnScreen(start)) {
        // A target out of view cannot be touched, so the stroke begins at a point ahead of the
        // player and leads towards the target; the goal is then ignored.
        start = player + Normalized(Flattened(_lookout.View().GetTransform().Forward())) * blindSwipeDistance;
        way = touched.Position() - start;
    }

    if (_skill.aimError > 0) way = AngleAxis(_random.Range(-_skill.aimError, _skill.aimError), Axis::up) * way;

    const Vector2 from = PixelOf(Missed(start));
    const Vector2 shake{_random.Range(-handShake, handShake), _random.Range(-handShake, handShake)};
    // The stroke's length does not depend on the distance in the world: at 100 dots per inch it is
    // 70 pixels, with up to 4 of shake on each axis.
    const Vector2 to = from + (Normalized(AlongView(way)) * strokeLength + shake) * DotsPerInch();
    co_await _finger.Swipe(from, to, strokeTime);
}

Routine FightPolicy::Throw(Mark touched, Mark goal) {
    if (!touched.transform || !_lookout.IsOnScreen(touched.Position())) co_return;
    co_await _finger.Press(PixelOf(Missed(touched.Position())));

    const Clock& clock = _session.GetRuntime().Time();
    // With a detection time of 0.5 the wait ends 0.8 after the press at the latest.
    const float giveUp = clock.Now() + _session.Service<ForceGrabConfig>().grabDetectionDuration + grabPatience;
    const auto isHolding = [this] { return _contexts.game.isConfirmedGrab() || _contexts.game.isHoldForce(); };
    while (!isHolding() && !_contexts.meta.isReviveRequest() && clock.Now() < giveUp) {
        co_await NextFrame();
    }
    if (_contexts.game.isHoldForce()) {
        // The finger is still down here, and Wield lifts it.
        co_await Wield();
        co_return;
    }

    if (_contexts.game.isConfirmedGrab() && goal.transform) {
        co_await _finger.React();
        // The goal may have vanished during the reaction, so it is tested again.
        if (goal.transform) co_await _finger.DragTo(PixelToLineUpWith(Missed(goal.Position())), aimingTime);
        co_await RealSeconds(aimingTime);
    }
    // Reached without a grab too, so the finger does not stay down.
    co_await _finger.Release();
}

// Expects the finger to be down. It follows the nearest target with the held turret until the hold
// ends, a gun is spent, no target is left or longestHold has passed.
Routine FightPolicy::Wield() {
    const Clock& clock = _session.GetRuntime().Time();
    const float giveUp = clock.Now() + longestHold;
    const GameGroup held = _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Hold, GameMatcher::TurretHead));
    while (IsGameplay(_contexts) && _contexts.game.isHoldForce() && clock.Now() < giveUp) {
        const std::optional<Mark> quarry = _lookout.Quarry();
        // The test for an empty group comes first, as there is no first entity to read otherwise.
        if (held.IsEmpty() || IsSpent(*held.begin()) || !quarry) break;
        co_await _finger.DragTo(PixelToAimAt(*held.begin(), quarry->Position()), aimingTime);
    }

    // Lifting the finger throws what is held, or else a swipe does; either way the throw seeks the nearest enemy.
    const std::optional<Mark> quarry = _lookout.Quarry();
    if (quarry && !held.IsEmpty()) co_await _finger.DragTo(PixelToAimAt(*held.begin(), quarry->Position()), aimingTime);
    co_await _finger.Release();
    // Still holding after the release means that lifting the finger did not throw, so a swipe has
    // to. On a 1000 by 2000 screen it starts at (500, 600).
    if (_contexts.game.isHoldForce() && !_session.Service<ForceHoldConfig>().holdAtInput) {
        co_await _finger.React();
        const Vector2 from = Vector2(_session.GetRuntime().Screen().Size()) * Vector2(0.5f, 0.3f);
        co_await _finger.Swipe(from, from + Vector2(0, strokeLength * DotsPerInch()), strokeTime);
    }
}

Vector2 FightPolicy::PixelToAimAt(const GameEntity& held, Vector3 goal) const {
    const Vector3 head = held.turretHead().instance->Position();
    const Vector3 way = _session.Service<CameraService>().InverseDirection(goal - head);
    const Vector2 strength = _session.Service<EnemyConfig>().turrets.aimStrength;
    // Converts the direction to inches of drag from the rest position. With way (2, 0, 10) and
    // strength 0.2 that is 2 / 10 / 0.2 = 1 inch. The lower bound on z keeps the division sound
    // for a target beside or behind the camera.
    const Vector2 wanted = ClampLength(Vector2(way.x, way.y) / std::max(way.z, 1.0f) / strength, farthestAim);
    const InputContext& input = _contexts.input;
    const Vector2 now = input.hasDisplacementInput() ? input.displacementInput().value : Vector2(0);
    // Moves by the difference from the present drag: 1 inch wanted and 0.4 already made is 60
    // pixels at 100 dots per inch.
    return _finger.Position() + (wanted - now) * DotsPerInch();
}

// One empty gun is enough. Guns are matched to the held entity by address, and a gun without an
// ammo component does not count as empty.
bool FightPolicy::IsSpent(const GameEntity& held) const {
    for (const GameEntity& gun : _contexts.game.GetGroup(GameMatcher::TurretGun)) {
        if (&OwnerOf(gun) == &held && gun.hasAmmo() && gun.ammo().value <= 0) return true;
    }
    return false;
}

Vector2 FightPolicy::PixelToLineUpWith(Vector3 goal) const {
    const Vector3 offset = goal - _contexts.game.forceGrabEntity()->transform().instance->Position();
    // Sideways distance comes from the view and height from the world; depth is left out. A goal 2
    // metres aside and 1.3 up gives (2, 2), which at a speed of 4 is half an inch on each axis.
    const Vector2 metres = ClampLength(Vector2(AlongView(offset).x, offset.y + throwAllowance), farthestDrag);
    return _finger.Position() + metres / _session.Service<ForceGrabConfig>().grabDisplacementSpeed * DotsPerInch();
}

Vector2 FightPolicy::PixelOf(Vector3 point) const {
    return Vector2(_lookout.View().WorldToScreenPoint(point));
}

// Turns the line from the eye to the point by a random angle, so near and far points are missed by
// a like amount on the screen.
Vector3 FightPolicy::Missed(Vector3 point) {
    if (_skill.aimError == 0) return point;
    const Transform& eye = _lookout.View().GetTransform();
    const Vector2 miss = _random.InsideUnitCircle() * _skill.aimError;
    return eye.Position() + AngleAxis(miss.x, eye.Up()) * AngleAxis(miss.y, eye.Right()) * (point - eye.Position());
}

// Splits an offset into its parts across and along the view on level ground. Swipe uses the second
// as the screen's vertical, so a way that leads away from the camera becomes a stroke towards
// larger y.
Vector2 FightPolicy::AlongView(Vector3 offset) const {
    const Vector3 ahead = Normalized(Flattened(_lookout.View().GetTransform().Forward()));
    return {Dot(offset, Cross(Axis::up, ahead)), Dot(offset, ahead)};
}

float FightPolicy::DotsPerInch() const {
    return _session.GetRuntime().Screen().DotsPerInch();
}

}  // namespace Pevrane
