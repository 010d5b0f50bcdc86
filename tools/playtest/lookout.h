#pragma once

#include <optional>

#include "session/session.h"

namespace Engine {
class Camera;
}

namespace Pevrane {

class ForceGrabConfig;
class ForceSwipeConfig;
class FrenzyConfig;
class ObstacleConfig;

/// Something to aim at, which may move or vanish while the finger is on its way.
struct Mark {
    Vector3 Position() const { return transform->Position() + Axis::up * height; }

    Ref<Transform> transform;
    float height = 0;  ///< metres above the transform
};

/// What to do next.
struct Plan {
    enum class Kind { Revive, Frenzy, Swipe, Throw };

    Kind kind;
    Mark touched;  ///< what is swiped or grabbed
    Mark goal;     ///< where it should fly; without one, away from the player
};

/// Reads the level as a player would, and says what is most urgent.
class Lookout {
public:
    explicit Lookout(Session& session);

    /// Only in Gameplay. Nothing when all is well.
    std::optional<Plan> Choose() const;

    const Camera& View() const;
    bool IsOnScreen(Vector3 point) const;
    Vector3 PlayerPosition() const;
    /// The nearest enemy in view for a held turret's head to fire at.
    std::optional<Mark> Quarry() const;

private:
    std::optional<Plan> CallFrenzy() const;
    std::optional<Plan> ReturnBullet() const;
    /// An abductor is struck first, before the player walks too close to it.
    std::optional<Plan> FreeHostage() const;
    /// Throws an explosive into a crowd that stands together.
    std::optional<Plan> BlowUpCrowd() const;
    std::optional<Plan> FightEnemy() const;
    std::optional<Plan> Attack(const GameEntity& enemy) const;
    std::optional<Plan> BreakWall() const;
    std::optional<Plan> PressSwitch() const;
    std::optional<Plan> LowerBridge() const;
    std::optional<Plan> ClearWay() const;
    /// Throws a safe with coins in it against the nearest wall, when no enemy is at hand.
    std::optional<Plan> SmashSafe() const;
    /// Nothing when there is no prop at hand, or no room to hold it in front of the goal. Only explosives will do for
    /// `explosive`, and no explosive will do otherwise, since one thrown near the player would do little good.
    std::optional<Plan> ThrowPropAt(const Mark& goal, bool explosive = false) const;

    /// Of those in the group that the force can get at within `range` metres and that pass the test.
    template <class Test>
    const GameEntity* Nearest(const GameGroup& group, float range, Test test) const;
    float DistanceTo(const Mark& mark) const;
    bool IsInSight(const Mark& mark, float range) const;
    /// Metres between the mark and the line along which the player is heading; infinite when it lies behind.
    float DistanceFromWay(const Mark& mark) const;

    Runtime& _runtime;
    Contexts& _contexts;
    const ForceSwipeConfig& _swipe;
    const ForceGrabConfig& _grab;
    const FrenzyConfig& _frenzy;
    const ObstacleConfig& _obstacles;
    const GameGroup _enemies;
    const GameGroup _bullets;  ///< and rockets
    const GameGroup _props;
    const GameGroup _safes;
};

}  // namespace Pevrane
