#pragma once

#include "core/entities/processors.h"

namespace Engine {
class ParticleSystem;
class RandomSource;
class Template;
}  // namespace Engine

namespace Pevrane {

namespace Common {
class IObjectPoolService;
}

/// Answers its entity's Shoot with projectiles from the pool, `shootDelay` later, unless the owner has fallen by then.
class GunView : public EntityView, public IShootListener {
public:
    static void Describe(Description<GunView>& type);

    /// Reports a gun that nobody owns.
    void OnStart() override;
    void OnShoot(GameEntity&) override { Start(ShootAfterDelay()); }

    Ref<ParticleSystem> shootParticles;  ///< optional

protected:
    virtual const GunConfig& Config() const;
    virtual bool CanShoot(const GameEntity& owner) const { return !owner.isGrabbed(); }
    virtual void Shoot() = 0;
    /// Tells a projectile where it came from.
    virtual void Sign(GameEntity& projectile) const;

    void ShootAtPlayer(const Transform& barrel);
    void Launch(Template& original, Vector3 position, Vector3 direction, float speed);

private:
    void OnLinked(GameEntity& entity) override;
    Routine ShootAfterDelay();
    Routine InitBulletEntity(Ref<SceneObjectEntity> link);

    Common::IObjectPoolService* _pool = nullptr;
    RandomSource* _random = nullptr;
    const GunConfig* _defaultConfig = nullptr;
};

class GunBehaviour final : public GunView {
public:
    static void Describe(Description<GunBehaviour>& type);

    Ref<Transform> gunPoint;  ///< the muzzle; it must lie outside its owner's detector

private:
    void Shoot() override { ShootAtPlayer(*gunPoint); }
};

/// Fires all its barrels at once.
class BarreledGunBehaviour final : public GunView {
public:
    static void Describe(Description<BarreledGunBehaviour>& type);

    std::vector<Ref<Transform>> gunPoints;

private:
    void Shoot() override;
};

/// Fires at the player, or along its barrel while the player holds the turret.
class TurretBehaviour final : public GunView {
public:
    static void Describe(Description<TurretBehaviour>& type);

    Ref<Transform> gunPoint;

private:
    const GunConfig& Config() const override;
    bool CanShoot(const GameEntity&) const override { return true; }
    void Shoot() override;
    void Sign(GameEntity& projectile) const override;
};

}  // namespace Pevrane
