#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

class EnemySounds;
class SoundService;

/// An enemy's voice, its punches and shots, and the knocks of its body.
class EnemySoundBehaviour : public EntityView,
                            public IDeadListener,
                            public IHealthListener,
                            public IHitResistanceListener,
                            public IArmourLayerRemovalRequestListener,
                            public IHitTimestampListener,
                            public IShootListener {
public:
    static void Describe(Description<EnemySoundBehaviour>& type);

    void OnStart() override { SetGunSounds(); }

    void OnDead(GameEntity&) override { PlayDamaged(); }
    void OnHealth(GameEntity&, float) override { PlayHurt(); }
    void OnHitResistance(GameEntity&, int) override { PlayHurt(); }
    void OnArmourLayerRemovalRequest(GameEntity&) override { PlayHurt(); }
    void OnHitTimestamp(GameEntity& entity, float value) override;
    void OnShoot(GameEntity& gun) override;

    Ref<EnemySounds> config;

private:
    void OnLinked(GameEntity& entity) override;
    /// Only bodies without a joint knock: one to a ragdoll, and the armour.
    void SetCollisionSounds();
    void SetGunSounds();
    void PlayDamaged();
    /// Silent outside Gameplay, when enemies get their first health and resistance.
    void PlayHurt();

    SoundService* _sounds = nullptr;
};

/// Thuds when its body hits something hard.
class EnemyHitSoundBehaviour final : public Behaviour {
public:
    void OnContactBegin(const Contact& contact) override;

    Ref<EnemySounds> config;
    SoundService* soundService = nullptr;

private:
    float _lastSoundTime = 0;  ///< scaled
};

}  // namespace Pevrane
