#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

/// The tuning of one kind of boss. What all bosses share is in `EnemyConfig::bosses`.
class BossConfig final : public Record {
public:
    static void Describe(Description<BossConfig>& type);

    float immuneTimeAfterHit = 2;  ///< seconds of scaled time for which a hit leaves it unharmed by the next
    int health = 1;
};

/// Makes its object the level's boss, with the health of its kind.
class AddBossComponent final : public Linker {
public:
    static void Describe(Description<AddBossComponent>& type);

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;

    Ref<BossConfig> config;
};

}  // namespace Pevrane
