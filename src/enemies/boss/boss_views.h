#pragma once

#include "enemies/views/enemy_looks.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/tween/tween_player.h"

namespace Pevrane {

/// Shakes the helicopter at each hit, lets its hull swing once it attacks, and drops the hull when it dies.
class BossHelicopterAnimationBehaviour final : public EntityView,
                                               public IHealthListener,
                                               public IDeadListener,
                                               public IAggroListener {
public:
    static void Describe(Description<BossHelicopterAnimationBehaviour>& type);

    void OnHealth(GameEntity& entity, float value) override;
    void OnAggro(GameEntity& entity) override;
    void OnDead(GameEntity& entity) override;

    Ref<TweenPlayer> hitAnimation;
    Ref<ParticleSystem> deadParticle;
    Ref<Rigidbody> ragdoll;  ///< the hull, hung from the flying body by a joint

private:
    void OnLinked(GameEntity& entity) override;

    Ref<Joint> _joint;
};

/// Rolls the tank's tracks while it attacks, recoils at its shots and hits, and leaves its wreck in its place.
class BossTankAnimationBehaviour final : public EntityView,
                                         public IHealthListener,
                                         public IDeadListener,
                                         public IAggroListener,
                                         public IAnyShootListener {
public:
    static void Describe(Description<BossTankAnimationBehaviour>& type);

    void OnFrame() override;
    void OnHealth(GameEntity& entity, float value) override;
    void OnAggro(GameEntity& entity) override;
    void OnDead(GameEntity& entity) override;
    void OnAnyShoot(GameEntity& gun) override;

    Ref<TweenPlayer> hitAnimation;
    Ref<ParticleSystem> deadParticle;
    Ref<Material> tireMaterial;     ///< shared by the tracks, whose texture it scrolls
    Ref<SceneObject> activeParent;  ///< the tank as it fights
    Ref<SceneObject> destroParent;  ///< its wreck
    float tireMaterialSpeed = 1;    ///< texture lengths per second

private:
    void OnLinked(GameEntity& entity) override;
    Routine BecomeWreck();

    Ref<Animator> _animator;
    bool _tiresRolling = false;
};

/// Paints a mech in its dead colours, all of it but its armour, and takes away what bullets find.
class MechRenderBehaviour final : public EnemyRenderBehaviour {
public:
    void OnCreate() override;
    void OnDead(GameEntity& entity) override;

private:
    void OnLinked(GameEntity& entity) override { entity.AddDeadListener(this); }
};

}  // namespace Pevrane
