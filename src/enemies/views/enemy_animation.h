/*
 * Declares the views that keep an enemy's animator in step with its entity. The shared base holds
 * the animator and the punch, a middle layer adds walking on a navigation agent, and three final
 * classes subscribe to what their kind of enemy reacts to. Linking comes first and fills in the
 * animator, and for walkers the agent; OnStart then shows the armour where the kind has it.
 */
#pragma once

#include "core/entities/processors.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"

namespace Pevrane {

class EnemyConfig;

/// Drives the first animator below it from its entity.
class EnemyAnimationView : public EntityView, public IHitTimestampListener {
public:
    // The order matters: without an entity the view was not linked, and the animator may be null.
    bool IsEnemyActive() const { return _entity && !_entity->isDead() && _animator->IsLive(); }

    void OnHitTimestamp(GameEntity& entity, float value) override;

protected:
    void OnLinked(GameEntity& entity) override;
    void ShowArmour();

    // Null until OnLinked, which throws when it finds none, so the listeners registered there can
    // use it unchecked.
    Ref<Animator> _animator;
};

/// The same for an enemy that walks on an agent, whose speed it sets.
class WalkerAnimationView : public EnemyAnimationView {
public:
    static void Describe(Description<WalkerAnimationView>& type);

    void OnFrame() override;
    void OnHitTimestamp(GameEntity& entity, float value) override;

protected:
    // To be called from a subclass's OnLinked; without it the walker has no agent and its frames
    // do nothing.
    void SetBaseSpeed(float metresPerSecond);
    /// Reels, and stands still for a moment.
    void Stagger();

    // Injected through Describe and read by the subclasses when they choose their speed.
    const EnemyConfig* _config = nullptr;

private:
    Ref<NavAgent> _agent;
    float _baseSpeed = 0;
    float _staggeredUntil = 0;  ///< scaled time
};

// Walks at a random speed from the configured range, and reels when a layer of armour is to come
// off.
class EnemyAnimationBehaviour final : public WalkerAnimationView, public IArmourLayerRemovalRequestListener {
public:
    void OnStart() override { ShowArmour(); }
    void OnArmourLayerRemovalRequest(GameEntity& entity) override;

private:
    void OnLinked(GameEntity& entity) override;
};

// Walks at the sumo's fixed speed, and reels when its hit resistance changes while the animator is
// on.
class EnemySumoAnimationBehaviour final : public WalkerAnimationView, public IHitResistanceListener {
public:
    void OnHitResistance(GameEntity& entity, int value) override;

private:
    void OnLinked(GameEntity& entity) override;
};

// Has no agent and sets no speed; it builds on the plain view, so an impact plays without a pause
// in movement.
class EnemyShooterAnimationBehaviour final : public EnemyAnimationView,
                                             public IAggroListener,
                                             public IAwakeTimeStampListener,
                                             public IAnyShootListener,
                                             public IArmourLayerRemovalRequestListener,
                                             public IHealthListener {
public:
    static void Describe(Description<EnemyShooterAnimationBehaviour>& type);

    void OnStart() override { ShowArmour(); }
    void OnAggro(GameEntity& entity) override;
    void OnAwakeTimeStamp(GameEntity& entity, float) override { OnAggro(entity); }
    void OnAnyShoot(GameEntity& gun) override;
    void OnArmourLayerRemovalRequest(GameEntity& entity) override;
    void OnHealth(GameEntity& entity, float value) override;

    bool isBattleReady = false;  ///< waits for the player with its gun raised

private:
    void OnLinked(GameEntity& entity) override;
    Routine GetReady();
};

}  // namespace Pevrane
