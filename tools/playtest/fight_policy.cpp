#include "fight_policy.h"

#include "core/state/game_state.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "force/frenzy/frenzy_controls.h"
#include "force/grab/force_grab_config.h"
#include "player/health/revive_popup.h"

namespace Pevrane {
namespace {

// Real seconds.
constexpr double glance = 0.05;  ///< between looks at a level in which nothing is to be done
constexpr float strokeTime = 0.09f;
constexpr float grabPatience = 0.3f;  ///< beyond the grab's own delay
constexpr float aimingTime = 0.25f;

constexpr float strokeLength = 0.7f;  ///< inches
constexpr float handShake = 0.04f;    ///< inches by which a stroke's end may miss
constexpr float farthestDrag = 4;     ///< metres
/// Metres ahead of the player from which to swipe at what is out of view.
constexpr float blindSwipeDistance = 3;
/// Metres by which a throw is aimed high, since it drops on the way.
constexpr float throwAllowance = 0.7f;

}  // namespace

Routine FightPolicy::PlayLevel() {
    _finger.SetLimits(_skill.pace);
    co_await StartLevel();
    while (IsGameplay(_contexts)) {
        const std::optional<Plan> plan = _lookout.Choose();
        if (!plan) {
            co_await RealSeconds(glance);
            continue;
        }
        co_await _finger.React();
        co_await CarryOut(*plan);
    }
}

Routine FightPolicy::CarryOut(Plan plan) {
    switch (plan.kind) {
        case Plan::Kind::Revive: return AcceptRevive();
        case Plan::Kind::Frenzy: return PressFrenzy();
        case Plan::Kind::Swipe: return Swipe(plan.touched, plan.goal);
        case Plan::Kind::Throw: break;
    }
    return Throw(plan.touched, plan.goal);
}

Routine FightPolicy::AcceptRevive() {
    for (const Button* button : ButtonsInReach()) {
        if (!button->Object().Find<ReviveRVButton>()) continue;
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
    Vector3 way = goal.transform ? goal.Position() - start : start - player;
    if (!_lookout.IsOnScreen(start)) {
        start = player + Normalized(Flattened(_lookout.View().GetTransform().Forward())) * blindSwipeDistance;
        way = touched.Position() - start;
    }

    if (_skill.aimError > 0) way = AngleAxis(_random.Range(-_skill.aimError, _skill.aimError), Axis::up) * way;

    const Vector2 from = PixelOf(Missed(start));
    const Vector2 shake{_random.Range(-handShake, handShake), _random.Range(-handShake, handShake)};
    const Vector2 to = from + (Normalized(AlongView(way)) * strokeLength + shake) * DotsPerInch();
    co_await _finger.Swipe(from, to, strokeTime);
}

Routine FightPolicy::Throw(Mark touched, Mark goal) {
    if (!touched.transform || !_lookout.IsOnScreen(touched.Position())) co_return;
    co_await _finger.Press(PixelOf(Missed(touched.Position())));

    const Clock& clock = _session.GetRuntime().Time();
    const float giveUp = clock.Now() + _session.Service<ForceGrabConfig>().grabDetectionDuration + grabPatience;
    while (!_contexts.game.isConfirmedGrab() && !_contexts.meta.isReviveRequest() && clock.Now() < giveUp) {
        co_await NextFrame();
    }

    if (_contexts.game.isConfirmedGrab() && goal.transform) {
        co_await _finger.React();
        if (goal.transform) co_await _finger.DragTo(PixelToLineUpWith(Missed(goal.Position())), aimingTime);
        co_await RealSeconds(aimingTime);
    }
    co_await _finger.Release();
}

Vector2 FightPolicy::PixelToLineUpWith(Vector3 goal) const {
    const Vector3 offset = goal - _contexts.game.forceGrabEntity()->transform().instance->Position();
    const Vector2 metres = ClampLength(Vector2(AlongView(offset).x, offset.y + throwAllowance), farthestDrag);
    return _finger.Position() + metres / _session.Service<ForceGrabConfig>().grabDisplacementSpeed * DotsPerInch();
}

Vector2 FightPolicy::PixelOf(Vector3 point) const {
    return Vector2(_lookout.View().WorldToScreenPoint(point));
}

Vector3 FightPolicy::Missed(Vector3 point) {
    if (_skill.aimError == 0) return point;
    const Transform& eye = _lookout.View().GetTransform();
    const Vector2 miss = _random.InsideUnitCircle() * _skill.aimError;
    return eye.Position() + AngleAxis(miss.x, eye.Up()) * AngleAxis(miss.y, eye.Right()) * (point - eye.Position());
}

Vector2 FightPolicy::AlongView(Vector3 offset) const {
    const Vector3 ahead = Normalized(Flattened(_lookout.View().GetTransform().Forward()));
    return {Dot(offset, Cross(Axis::up, ahead)), Dot(offset, ahead)};
}

float FightPolicy::DotsPerInch() const {
    return _session.GetRuntime().Screen().DotsPerInch();
}

}  // namespace Pevrane
