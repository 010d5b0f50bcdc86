#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// What bullets and flying objects do to an enemy that has neither armour nor resistance.
class EnemyHitSystems final : public InjectableFeature {
public:
    explicit EnemyHitSystems(Contexts& contexts);
};

/// The rules of special kinds of enemy.
class EnemyTypesSystem final : public InjectableFeature {
public:
    explicit EnemyTypesSystem(Contexts& contexts);
};

}  // namespace Pevrane
