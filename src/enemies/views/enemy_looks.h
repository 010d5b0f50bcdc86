#pragma once

#include "core/entities/processors.h"
#include "engine/render/renderer.h"
#include "engine/scene/wired_event.h"
#include "engine/tween/tween_handle.h"

namespace Pevrane {

class EnemyConfig;

/// Gives a dead enemy its dead look. Armour, and whatever has another material, keeps its own.
class EnemyRenderBehaviour : public EntityView, public IDeadListener {
public:
    static void Describe(Description<EnemyRenderBehaviour>& type);

    void OnDead(GameEntity& entity) override;

    Ref<Material> baseMaterial;
    Ref<Material> deadMaterial;
    Ref<SceneObject> detectionCollider;  ///< switched off at death
    WiredEvent<> died;                   ///< for the rest of the look, such as the face

protected:
    void OnLinked(GameEntity& entity) override;

    std::vector<Ref<Renderer>> _renderers;
};

/// Also shows lost resistance by shifting the skin's texture: a flash at each hit, which settles at the damage so far.
class SumoRendererBehaviour final : public EnemyRenderBehaviour, public IHitResistanceListener {
public:
    static void Describe(Description<SumoRendererBehaviour>& type);

    void OnDead(GameEntity& entity) override;
    void OnHitResistance(GameEntity& entity, int value) override;

    float damageMaterialOffsetX = 0.3f;  ///< the shift at full damage
    float colorPunchTime = 0.4f;         ///< seconds
    Ease colorPunchEase = Ease::OutQuint;

private:
    void OnLinked(GameEntity& entity) override;
    TweenHandle ShiftTo(float offset, float seconds);

    const EnemyConfig* _config = nullptr;
    float _offset = 0;
    TweenHandle _flash;
};

/// Keeps a hidden group's enemies inactive until the group is revealed.
class EnemyGroupBehaviour final : public EntityView, public IHiddenRemovedListener {
public:
    static void Describe(Description<EnemyGroupBehaviour>& type);

    void OnStart() override;
    void OnHiddenRemoved(GameEntity& entity) override;

    Ref<SceneObject> enemies;

private:
    void OnLinked(GameEntity& entity) override { entity.AddHiddenRemovedListener(this); }
};

}  // namespace Pevrane
