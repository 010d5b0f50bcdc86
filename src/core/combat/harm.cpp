/*
 * Records death, wounds and wear as changes to the entity's own components.
 */
#include "core/combat/harm.h"

#include "generated/contexts.h"

namespace Pevrane {

void Kill(GameEntity& victim, Alarm alarm) {
    victim.isDead(true);
    if (alarm == Alarm::Group) victim.isAggro(true);
}

void Damage(GameEntity& victim, float amount, HealthFloor floor) {
    const float left = victim.health().value - amount;
    // With 10 health and a blow of 25, Zero stores 0 and None stores -15.
    victim.ReplaceHealth(floor == HealthFloor::Zero ? std::max(left, 0.0f) : left);
}

void WearDown(GameEntity& entity, float damage) {
    const float left = static_cast<float>(entity.hitResistance().value) - damage;
    if (left > 0) {
        // The cast drops the fraction: 5 less 1.5 is stored as 3.
        entity.ReplaceHitResistance(static_cast<int>(left));
    } else {
        entity.RemoveHitResistance();
    }
}

}  // namespace Pevrane
