/*
 * Holds the tuning of a boss and, when the object's entity is created, gives that entity its Boss
 * and Health components.
 */
#include "enemies/boss/boss_config.h"

namespace Pevrane {

void BossConfig::Describe(Description<BossConfig>& type) {
    type.Field("immuneTimeAfterHit", &BossConfig::immuneTimeAfterHit).AtLeast(0);
    // Must stay above 0, because the boss's health bar divides by the starting health.
    type.Field("health", &BossConfig::health).Above(0);
}

void AddBossComponent::Describe(Description<AddBossComponent>& type) {
    type.Field("config", &AddBossComponent::config).Required();
}

void AddBossComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    link.Entity()->AddBoss(config);
    link.Entity()->AddHealth(static_cast<float>(config->health));
}

}  // namespace Pevrane
