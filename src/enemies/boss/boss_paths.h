#pragma once

#include "core/entities/listener_entity.h"
#include "core/entities/processors.h"
#include "engine/tween/tween_path.h"

namespace Pevrane {

/// Waits on a boss's path until both the level and the boss's attack have begun.
class BossPathView : public EntityView, public IAggroListener, public IDeadListener, public IAnyGameStateListener {
public:
    void OnAggro(GameEntity&) override;
    void OnDead(GameEntity&) override;
    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override { _stateListener.Destroy(); }

protected:
    TweenPath& Path() const { return *_path; }

private:
    void OnLinked(GameEntity& entity) override;
    virtual void Begin() = 0;
    void TryStart();

    Ref<TweenPath> _path;
    MetaListener _stateListener;
    bool _isGameplay = false;
    bool _isAggro = false;
    bool _started = false;
};

/// Flies the boss round and round its path from the second waypoint on, banking at the end of each round.
class BossPathBehaviour final : public BossPathView {
public:
    static void Describe(Description<BossPathBehaviour>& type);

    Ref<Transform> rotationParent;  ///< what banks

private:
    void Begin() override;
    void Arrive();
    void OnLoop();
    void Bank(float degrees);
};

/// Turns the boss to face its way, and then sends it along its path.
class BossSimplePathBehaviour final : public BossPathView {
public:
    static void Describe(Description<BossSimplePathBehaviour>& type);

    Vector3 startRotation;   ///< local Euler angles
    float startRotTime = 0;  ///< seconds

private:
    void Begin() override;
};

/// Keeps its object heading along a path, as the hull of a tank does.
class TankLookAtPathBehaviour final : public Behaviour {
public:
    static void Describe(Description<TankLookAtPathBehaviour>& type);

    void OnFrame() override;

    Ref<TweenPath> path;
    float addAngle = 0;  ///< degrees about the world's up, on top
};

/// Keeps its object turned from the player, as a tank's turret is; `addAngle` 180 faces the player.
class TankLookAtPlayerBehaviour final : public Behaviour {
public:
    static void Describe(Description<TankLookAtPlayerBehaviour>& type);

    void OnFrame() override;

    float addAngle = 0;  ///< degrees about the world's up, on top

private:
    Contexts* _contexts = nullptr;
};

}  // namespace Pevrane
