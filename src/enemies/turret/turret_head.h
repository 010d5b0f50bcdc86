#pragma once

#include "core/contacts/hit_buffer.h"
#include "core/entities/processors.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/wired_event.h"

namespace Engine {
class Joint;
}

namespace Pevrane {

class CameraService;
class EnemyConfig;
class FrameTimer;
struct TurretsConfig;

/// Keeps a turret's head upright on its base until a pull tears it off its joint. Then the player holds it as a
/// weapon and aims it with the finger, drawn toward the enemies in its sights.
///
/// The head's barrel lies along its own -x, so that righting its roll about z keeps the barrel level.
class TurretHeadBehaviour final : public EntityView {
public:
    static void Describe(Description<TurretHeadBehaviour>& type);

    void Init(const EnemyConfig& config);
    /// Refuses a level in which the head would have nowhere to go.
    void OnStart() override;
    void OnJointBroken(float force) override;
    void OnPhysicsStep() override;

    void AimAtPlayer();
    void AimAtEnemies();
    /// The way from the head to the enemy nearest to it along `direction`, or else its own up.
    Vector3 AimAssist(Vector3 direction);

    WiredEvent<> brokenOff;  ///< for the look and the sound of it

private:
    /// Turns the head a step of the way.
    void TurnToward(Quaternion rotation);

    const TurretsConfig* _config = nullptr;
    const CameraService* _camera = nullptr;
    const FrameTimer* _timer = nullptr;
    PhysicsWorld* _physics = nullptr;
    Ref<Joint> _joint;
    Ref<Rigidbody> _rigidbody;
    HitBuffer<CastHit> _hits{"The turret's aim assist", 10};
};

}  // namespace Pevrane
