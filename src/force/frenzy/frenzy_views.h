#pragma once

#include "core/entities/listener_entity.h"
#include "force/level/force_level_behaviour.h"

// Both listen in the Game context, so they belong in the level, on the player.

namespace Pevrane {

class FrenzyConfig;

/// Scales a ring of one metre's radius to the frenzy's reach.
class FrenzyRangeBehaviour final : public Behaviour, public IAnyFrenzyUsedListener {
public:
    static void Describe(Description<FrenzyRangeBehaviour>& type);

    void Init(Contexts& contexts);
    void OnFrame() override;
    void OnAnyFrenzyUsed(GameEntity& entity, float range, float timestamp) override;

private:
    Contexts* _contexts = nullptr;
    const FrenzyConfig* _config = nullptr;
    GameListener _listener;
    float _heldUntil = 0;  ///< scaled seconds; after an attack it shows for a moment how far that went
};

class FrenzyAttackBehaviour final : public ForceLevelBehaviour, public IAnyFrenzyUsedListener {
public:
    static void Describe(Description<FrenzyAttackBehaviour>& type);

    void Init(Contexts& contexts);
    void OnStart() override { SetCurrentForce(); }
    void OnAnyFrenzyUsed(GameEntity&, float, float) override { ShowForce(); }

private:
    GameListener _listener;
};

}  // namespace Pevrane
