/*
 * Picks the next thing for a player to do by reading the live entity groups, the scene and the
 * camera. Choose asks a fixed list of considerations in order of urgency and returns the first
 * plan that any of them offers. Most of them find a target through Nearest, which tests range and
 * line of sight, and then decide between swiping it and throwing something at it. Nothing is
 * remembered between calls, so a plan reflects only the moment at which it was asked for.
 */
#include "lookout.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "force/frenzy/frenzy_config.h"
#include "force/grab/force_grab_config.h"
#include "force/swipe/force_swipe_config.h"
#include "force/targets.h"
#include "level_objects/doors/sliding_doors.h"
#include "level_objects/drawbridges/drawbridges.h"
#include "level_objects/obstacles/obstacle_config.h"

namespace Pevrane {
namespace {

// Metres from the player.
constexpr float danger = 4.5f;      ///< an enemy this near is about to punch
constexpr float sceneryRange = 14;  ///< for walls and switches
// Together with nearestGrab this leaves a band from 4 to 6.5 metres in which loose props are
// cleared away.
constexpr float clearingRange = 6.5f;
constexpr float nearestGrab = 4;  ///< a nearer prop is out of view before the finger is down
constexpr float firingRange = 20;
constexpr float wallSearch = 6;  ///< for a wall to throw a safe at

/// Metres to either side of the player's way.
constexpr float wayWidth = 1.3f;
/// Seconds. A bullet that arrives sooner cannot be answered.
constexpr float lastMoment = 0.4f;
// Also the weight of a single enemy within the danger range, so that one alone is reason enough.
constexpr int enemiesWorthAFrenzy = 3;
constexpr int enemiesWorthABarrel = 3;

// Enemies are aimed at by the chest, and everything else at its transform.
Mark MarkOf(const GameEntity& entity) {
    return {entity.transform().instance, entity.isEnemy() ? chestOffset.y : 0};
}

bool IsWholeWall(const GameEntity& prop) {
    return prop.isDestructible() && !prop.isTornApart();
}

// The speed limit of 1 m/s keeps props that are still flying or tumbling from being picked.
bool LiesLoose(const GameEntity& prop) {
    return !IsWholeWall(prop) && !prop.isGrabResistant() && Length(BodyOf(prop).Velocity()) < 1;
}

}  // namespace

Lookout::Lookout(Session& session)
    : _runtime(session.GetRuntime()),
      _contexts(session.GetContexts()),
      _swipe(session.Service<ForceSwipeConfig>()),
      _grab(session.Service<ForceGrabConfig>()),
      _frenzy(session.Service<FrenzyConfig>()),
      _obstacles(session.Service<ObstacleConfig>()),
      _enemies(_contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy).NoneOf(GameMatcher::Dead))),
      _bullets(_contexts.game.GetGroup(
          GameMatcher::AnyOf(GameMatcher::Bullet, GameMatcher::Rocket).NoneOf(GameMatcher::Ricochet))),
      _props(_contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Obstacle, GameMatcher::Swipeable))),
      _safes(_contexts.game.GetGroup(
          GameMatcher::AllOf(GameMatcher::ArmouredSafe, GameMatcher::Resource, GameMatcher::Swipeable))) {}

std::optional<Plan> Lookout::Choose() const {
    // This comes before the check for a player because it needs none. The considerations below
    // read the player entity without checking for it.
    if (_contexts.meta.isReviveRequest()) return Plan{Plan::Kind::Revive, {}, {}};
    if (!_contexts.game.isPlayer()) return {};

    // The order is the priority. A hostage comes even before an approaching bullet, and tidying
    // the way comes last, so a new entry's place decides what it can hold up.
    for (const auto consider : {&Lookout::CallFrenzy, &Lookout::FreeHostage, &Lookout::ReturnBullet,
                                &Lookout::BlowUpCrowd, &Lookout::SmashSafe, &Lookout::FightEnemy, &Lookout::BreakWall,
                                &Lookout::PressSwitch, &Lookout::LowerBridge, &Lookout::ClearWay}) {
        if (const std::optional<Plan> plan = (this->*consider)()) return plan;
    }
    return {};
}

const Camera& Lookout::View() const {
    return *_contexts.meta.mainCamera().camera;
}

bool Lookout::IsOnScreen(Vector3 point) const {
    const Vector3 shown = View().WorldToScreenPoint(point);
    const Vector2 size = View().ViewSize();
    // A point behind the camera can still project to pixels within the view, so the depth must be
    // positive too.
    return shown.z > 0 && shown.x > 0 && shown.x < size.x && shown.y > 0 && shown.y < size.y;
}

Vector3 Lookout::PlayerPosition() const {
    return _contexts.game.playerEntity()->transform().instance->Position();
}

std::optional<Mark> Lookout::Quarry() const {
    const GameEntity* enemy = Nearest(_enemies, firingRange, [this](const GameEntity& candidate) {
        // An enemy in the force's hold is no target.
        return !candidate.isHold() && IsOnScreen(MarkOf(candidate).Position());
    });
    if (!enemy) return {};
    return MarkOf(*enemy);
}

template <class Test>
const GameEntity* Lookout::Nearest(const GameGroup& group, float range, Test test) const {
    const GameEntity* nearest = nullptr;
    for (const GameEntity& entity : group) {
        if (!IsInSight(MarkOf(entity), range) || !test(entity)) continue;
        nearest = &entity;
        // The range shrinks to the best distance so far, so later candidates must be at least as
        // near. From a range of 20, one at 12 is taken, one at 15 is then refused, and one at 8
        // replaces the first.
        range = DistanceTo(MarkOf(entity));
    }
    return nearest;
}

std::optional<Plan> Lookout::CallFrenzy() const {
    const GameContext& game = _contexts.game;
    if (!_frenzy.buttonInput || !game.hasFrenzyLevel() || game.frenzyLevel().value < 1) return {};

    int worth = 0;
    for (const GameEntity& enemy : _enemies) {
        if (!IsInSight(MarkOf(enemy), _frenzy.attackRange.y - 1)) continue;
        // An enemy nearer than 4.5 metres counts as three and any other as one: one at 3 metres is
        // enough, while two at 6 metres are not.
        worth += DistanceTo(MarkOf(enemy)) < danger ? enemiesWorthAFrenzy : 1;
    }
    if (worth < enemiesWorthAFrenzy) return {};
    return Plan{Plan::Kind::Frenzy, {}, {}};
}

std::optional<Plan> Lookout::ReturnBullet() const {
    const GameEntity* bullet = Nearest(_bullets, _swipe.playerRange, [this](const GameEntity& candidate) {
        const Vector3 way = PlayerPosition() + chestOffset - MarkOf(candidate).Position();
        // The part of the velocity that points at the player's chest. A bullet flying away or past
        // gives a small or negative value and is ignored. At 10 m/s, one 6 metres off has 0.6 s
        // left and is answered, while one 3 metres off has 0.3 s and is not.
        const float closing = Dot(BodyOf(candidate).Velocity(), Normalized(way));
        return closing > 1 && Length(way) > closing * lastMoment;
    });
    if (!bullet) return {};

    const Ref<SceneObjectEntity> shooter = bullet->hasEnemyId() ? bullet->enemyId().value : nullptr;
    // Without a known shooter the goal stays empty, and the bullet is merely sent away from the
    // player.
    return Plan{Plan::Kind::Swipe, MarkOf(*bullet), {shooter ? &shooter->GetTransform() : nullptr}};
}

std::optional<Plan> Lookout::FreeHostage() const {
    // The longer of the two reaches, since Attack may answer with either a swipe or a grab and
    // checks the exact range itself.
    const float reach = std::max(_swipe.playerRange, _grab.grabRange);
    const GameEntity* abductor = Nearest(_enemies, reach, [this](const GameEntity& candidate) {
        return candidate.hasHostageTimestamp() && Attack(candidate).has_value();
    });
    return abductor ? Attack(*abductor) : std::nullopt;
}

std::optional<Plan> Lookout::BlowUpCrowd() const {
    const float reach = _obstacles.explodingRange;
    for (const GameEntity& enemy : _enemies) {
        const Mark mark = MarkOf(enemy);
        // The extra metre keeps the player outside the blast. The far limit is a prop's grab range
        // plus the blast's own reach.
        if (DistanceTo(mark) < reach + 1 || !IsInSight(mark, _grab.grabRange + reach)) continue;
        const auto crowd = std::ranges::count_if(_enemies, [&](const GameEntity& other) {
            return Distance(MarkOf(other).Position(), mark.Position()) < reach * 0.7f;
        });
        // The count includes the enemy at the centre, so a crowd is that one and two others near
        // it. The first crowd with an explosive at hand is taken, not the largest.
        if (crowd < enemiesWorthABarrel) continue;
        if (std::optional<Plan> plan = ThrowPropAt(mark, true)) return plan;
    }
    return {};
}

std::optional<Plan> Lookout::SmashSafe() const {
    for (const GameEntity& enemy : _enemies) {
        if (IsInSight(MarkOf(enemy), danger)) return {};
    }
    const GameEntity* safe = Nearest(_safes, _grab.grabRange - 1, [this](const GameEntity& candidate) {
        const Mark mark = MarkOf(candidate);
        return candidate.resource().value.amount > 0 && LiesLoose(candidate) && DistanceTo(mark) > nearestGrab &&
               IsOnScreen(mark.Position());
    });
    if (!safe) return {};

    // The nearer of the walls to either side, or else the floor ahead.
    const Vector3 from = MarkOf(*safe).Position();
    const Vector3 side = View().GetTransform().Right();
    // Stays without a transform when neither side has a wall within reach, which makes a plan
    // without a goal.
    Mark wall;
    float nearest = wallSearch;
    for (const Vector3& way : {side, -side}) {
        const auto hit = _runtime.Get<PhysicsWorld>().CastLine(from, from + way * wallSearch, _swipe.forceBlockLayer);
        // Once one side has been hit, the other wins only if it is strictly nearer.
        if (!hit || hit->distance >= nearest) continue;
        nearest = hit->distance;
        wall = {&hit->collider->GetTransform(), 0.3f};
    }
    return Plan{Plan::Kind::Throw, MarkOf(*safe), wall};
}

std::optional<Plan> Lookout::FightEnemy() const {
    const bool isMoving = _contexts.game.playerEntity()->isMoving();
    // A standing player can take on enemies farther off. The setting holds a squared distance,
    // hence the root.
    const float range = isMoving ? _swipe.playerRange : std::sqrt(_grab.minSqrDistanceToAssist);
    const GameEntity* enemy =
        Nearest(_enemies, range, [this](const GameEntity& candidate) { return Attack(candidate).has_value(); });
    return enemy ? Attack(*enemy) : std::nullopt;
}

// Tries, in order: taking a turret's head, throwing a prop, swiping, and grabbing the enemy
// itself. Returns nothing when none of these would work now, and callers use that as their test
// for a worthwhile target.
std::optional<Plan> Lookout::Attack(const GameEntity& enemy) const {
    const Mark mark = MarkOf(enemy);
    // A turret's head is worth more held than swiped.
    const bool canWield = enemy.isTurret() && !enemy.isGrabResistant() && !_contexts.game.isHoldForce();
    if (canWield && DistanceTo(mark) < _grab.grabRange && IsOnScreen(mark.Position())) {
        return Plan{Plan::Kind::Throw, {&enemy.turretHead().instance->GetTransform()}, {}};
    }
    const bool canSwipe = enemy.isSwipeable() && !enemy.isSwipeResistant() && DistanceTo(mark) < _swipe.playerRange;

    // Props glance off armour and off an abductor's hostage, and those who have not noticed the player take no
    // harm from them.
    const bool isHurtByProps = (enemy.hasHitResistance() || enemy.isAggro()) && !enemy.hasHostageTaken();
    // An enemy that can be swiped and has no hit resistance skips this and is swiped directly. One
    // with resistance gets a prop first, and a swipe only if no prop is at hand.
    if ((!canSwipe || enemy.hasHitResistance()) && isHurtByProps && !enemy.hasArmoured()) {
        if (const std::optional<Plan> plan = ThrowPropAt(mark)) return plan;
    }
    if (canSwipe) return Plan{Plan::Kind::Swipe, mark, {}};

    if (enemy.isRunner() && !enemy.isSwipeResistant()) return {};  // It will come within reach.

    const bool canGrab = !enemy.isGrabResistant() && DistanceTo(mark) < _grab.grabRange && IsOnScreen(mark.Position());
    if (canGrab) return Plan{Plan::Kind::Throw, mark, {}};
    return {};
}

std::optional<Plan> Lookout::BreakWall() const {
    const GameEntity* brick = Nearest(_props, sceneryRange, [this](const GameEntity& prop) {
        return IsWholeWall(prop) && DistanceFromWay(MarkOf(prop)) < wayWidth;
    });
    if (!brick) return {};
    if (const std::optional<Plan> plan = ThrowPropAt(MarkOf(*brick))) return plan;
    // Walls are noticed from 14 metres, but without a prop to throw, the plan waits until one is
    // close enough to swipe.
    if (DistanceTo(MarkOf(*brick)) > _swipe.playerRange) return {};
    return Plan{Plan::Kind::Swipe, MarkOf(*brick), {}};
}

std::optional<Plan> Lookout::PressSwitch() const {
    for (const DoorSwitchBehaviour* plate : _runtime.Scenes().FindAll<DoorSwitchBehaviour>()) {
        const Mark mark{&plate->GetTransform(), 0.5f};
        // A switch is only ever hit with a thrown prop, so with none at hand the search goes on to
        // the next switch.
        if (plate->IsPressed() || !IsInSight(mark, sceneryRange) || !IsOnScreen(mark.Position())) continue;
        if (const std::optional<Plan> plan = ThrowPropAt(mark)) return plan;
    }
    return {};
}

std::optional<Plan> Lookout::LowerBridge() const {
    for (const DrawbridgeBehaviour* bridge : _runtime.Scenes().FindAll<DrawbridgeBehaviour>()) {
        const Rigidbody& deck = *bridge->Object().FindInParents<Rigidbody>();
        const Mark mark{&deck.GetTransform(), 1};
        // A deck that is no longer kinematic has been handed to the physics and is left alone.
        const bool stands = deck.IsKinematic() && !bridge->IsLowered();
        if (stands && IsInSight(mark, _swipe.playerRange) && IsOnScreen(mark.Position()))
            return Plan{Plan::Kind::Swipe, mark, {}};
    }
    return {};
}

std::optional<Plan> Lookout::ClearWay() const {
    // A prop ahead is in the way only while the player walks.
    if (!_contexts.game.playerEntity()->isMoving()) return {};
    const GameEntity* prop = Nearest(_props, clearingRange, [this](const GameEntity& candidate) {
        const Mark mark = MarkOf(candidate);
        return LiesLoose(candidate) && DistanceTo(mark) > nearestGrab && DistanceFromWay(mark) < wayWidth;
    });
    if (!prop) return {};
    return Plan{Plan::Kind::Swipe, MarkOf(*prop), {}};
}

std::optional<Plan> Lookout::ThrowPropAt(const Mark& goal, bool explosive) const {
    if (DistanceTo(goal) < _grab.pullOffset + 2 || !IsOnScreen(goal.Position())) return {};
    const GameEntity* prop = Nearest(_props, _grab.grabRange - 1, [&](const GameEntity& candidate) {
        const Mark mark = MarkOf(candidate);
        // The comparison works both ways: it demands an explosive or refuses one. Safes are left
        // to SmashSafe.
        return LiesLoose(candidate) && candidate.isExploding() == explosive && !candidate.isArmouredSafe() &&
               DistanceTo(mark) > nearestGrab && IsOnScreen(mark.Position());
    });
    if (!prop) return {};
    return Plan{Plan::Kind::Throw, MarkOf(*prop), goal};
}

float Lookout::DistanceTo(const Mark& mark) const {
    return Distance(PlayerPosition(), mark.Position());
}

// The line runs from the player's chest and is stopped only by the force's blocking layer. The
// cheap checks come first to spare a cast.
bool Lookout::IsInSight(const Mark& mark, float range) const {
    if (!mark.transform->Object().IsActive() || DistanceTo(mark) > range) return false;
    return !_runtime.Get<PhysicsWorld>().CastLine(PlayerPosition() + chestOffset, mark.Position(),
                                                  _swipe.forceBlockLayer);
}

float Lookout::DistanceFromWay(const Mark& mark) const {
    const Transform& player = *_contexts.game.playerEntity()->transform().instance;
    const Vector3 offset = player.DirectionToLocal(mark.Position() - player.Position());
    // In the player's own axes x is sideways and z ahead: (0.8, 0, 5) gives 0.8, within the way's
    // 1.3 metres, while (0.8, 0, -5) gives infinity and fails any limit.
    return offset.z > 0 ? std::abs(offset.x) : std::numeric_limits<float>::infinity();
}

}  // namespace Pevrane
