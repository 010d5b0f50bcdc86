#pragma once

#include "core/entities/processors.h"

namespace Engine {
class ParticleSystem;
}

namespace Pevrane {

namespace Common {
class IObjectPoolService;
}
class ArmouredSafeConfig;
class CollectibleConfig;

class AddArmouredSafeComponent final : public FlagLinker<&GameEntity::isArmouredSafe> {};

/// Scatters the coins that an impact knocks out of its safe, and shows the safe open once it is empty.
class ArmouredSafeBehaviour final : public EntityView, public IAnyBurstMoneyListener {
public:
    static void Describe(Description<ArmouredSafeBehaviour>& type);

    void OnAnyBurstMoney(GameEntity& entity, int value, Ref<GameEntity> instance) override;
    /// The coins show as pick-ups, or in the purse, so the safe itself plays nothing for them.
    void PlayMoneyParticles(int, float) {}

    Ref<ParticleSystem> explosionParticle;  ///< as it opens
    Ref<SceneObject> doorsClosed;
    Ref<SceneObject> doorsOpened;  ///< falls away on its own once it is shown
    Ref<SceneObject> rayOfLight;   ///< the glow of the coins inside, which goes with them

private:
    void OnLinked(GameEntity& entity) override;
    void Open();

    const ArmouredSafeConfig* _config = nullptr;
    const CollectibleConfig* _collectibles = nullptr;
    Common::IObjectPoolService* _pool = nullptr;
};

}  // namespace Pevrane
