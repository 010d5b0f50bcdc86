/*
 * Changes how enemies look as they are hit, die or come out of hiding. The base view picks its
 * renderers on linking and gives them the dead material at death. The sumo view slides their
 * texture offset to show damage, and must stop that tween before the base handles death. The group
 * view keeps its enemies switched off while its entity is hidden.
 */
#include "enemies/views/enemy_looks.h"

#include "core/combat/enemy_config.h"
#include "enemies/armour/armour_behaviours.h"
#include "engine/tween/tweens.h"

namespace Pevrane {

void EnemyRenderBehaviour::Describe(Description<EnemyRenderBehaviour>& type) {
    type.Field("baseMaterial", &EnemyRenderBehaviour::baseMaterial).Required();
    type.Field("deadMaterial", &EnemyRenderBehaviour::deadMaterial).Required();
    type.Field("detectionCollider", &EnemyRenderBehaviour::detectionCollider).Required();
    type.Field("died", &EnemyRenderBehaviour::died);
}

void EnemyRenderBehaviour::OnLinked(GameEntity& entity) {
    // Linking again would otherwise list the same renderers twice.
    _renderers.clear();
    for (Renderer* renderer : Object().FindAllInChildren<Renderer>(Inactive::Include)) {
        const bool isArmour = renderer->Object().FindInParents<AddArmourComponent>();
        // Only renderers that wear the base material and do not sit under armour are kept, so
        // armour and other parts keep their look at death.
        if (!isArmour && renderer->SharedMaterial() == baseMaterial) _renderers.emplace_back(renderer);
    }
    entity.AddDeadListener(this);
}

void EnemyRenderBehaviour::OnDead(GameEntity&) {
    for (const Ref<Renderer>& renderer : _renderers) renderer->SetMaterial(deadMaterial);
    detectionCollider->SetActive(false);
    died.Raise();
}

void SumoRendererBehaviour::Describe(Description<SumoRendererBehaviour>& type) {
    type.Base<EnemyRenderBehaviour>();
    type.Field("damageMaterialOffsetX", &SumoRendererBehaviour::damageMaterialOffsetX);
    type.Field("colorPunchTime", &SumoRendererBehaviour::colorPunchTime).Above(0);
    type.Field("colorPunchEase", &SumoRendererBehaviour::colorPunchEase);
    type.Inject(&SumoRendererBehaviour::_config);
}

void SumoRendererBehaviour::OnLinked(GameEntity& entity) {
    EnemyRenderBehaviour::OnLinked(entity);
    entity.AddHitResistanceListener(this);
}

void SumoRendererBehaviour::OnDead(GameEntity& entity) {
    // A running flash would go on writing texture offsets after the dead material is in place.
    _flash.Kill();
    EnemyRenderBehaviour::OnDead(entity);
}

void SumoRendererBehaviour::OnHitResistance(GameEntity& entity, int value) {
    const int full = _config->sumo.hitResistance;
    // A value at or above the full resistance is no damage, so setting it to full does not flash.
    if (value >= full || entity.isDead()) return;
    // The resting offset grows with the damage: with a full resistance of 10, a value of 7 and a
    // damage offset of 0.5, it is 0.5 * 0.3 = 0.15.
    const float rest = damageMaterialOffsetX * (1 - Clamp01(static_cast<float>(value) / full));
    // Two sequences would both write _offset, so the old one ends before the new one begins.
    _flash.Kill();
    _flash = TweenSequence(*this)
                 .Append(ShiftTo(damageMaterialOffsetX, colorPunchTime).WithEase(colorPunchEase))
                 .Append(ShiftTo(rest, colorPunchTime / 2));
}

TweenHandle SumoRendererBehaviour::ShiftTo(float offset, float seconds) {
    // _offset remembers the last shift for the tween to read back, so a flash that cuts another
    // short goes on from where that one stopped.
    const auto shift = [this](float x) {
        _offset = x;
        for (const Ref<Renderer>& renderer : _renderers) renderer->OwnMaterial().textureOffset = {x, 0};
    };
    return TweenWith<float>(
        *this, [this] { return _offset; }, shift, offset, seconds);
}

void EnemyGroupBehaviour::Describe(Description<EnemyGroupBehaviour>& type) {
    type.Field("enemies", &EnemyGroupBehaviour::enemies).Required();
}

void EnemyGroupBehaviour::OnStart() {
    if (_entity && _entity->isHidden()) enemies->SetActive(false);
}

void EnemyGroupBehaviour::OnHiddenRemoved(GameEntity&) {
    // With its own object switched off, the group leaves its enemies as they are.
    if (Object().IsActiveSelf()) enemies->SetActive(true);
}

}  // namespace Pevrane
