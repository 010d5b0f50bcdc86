#pragma once

#include "core/entities/processors.h"
#include "enemies/ragdoll/bones.h"
#include "enemies/views/enemy_looks.h"
#include "engine/scene/wired_event.h"

namespace Pevrane {

struct Flight;
class EnemyConfig;
class ForceGrabConfig;

/// Passes a turret's pushes and pulls on to its head alone, and sets the head on its base again half a stun after a
/// push. Gives the entity its Ragdoll, of which the head is the main bone, so that a thrown head strikes at its own
/// speed.
class TurretRagdollBehaviour final : public EntityView,
                                     public IDeadListener,
                                     public IForceListener,
                                     public IForceToTargetListener,
                                     public IGrabbedListener {
public:
    static void Describe(Description<TurretRagdollBehaviour>& type);

    void OnDead(GameEntity&) override { FreeRagdoll(); }
    void OnGrabbed(GameEntity&) override { FreeRagdoll(); }
    void OnForce(GameEntity& entity, Vector3 value, ForceMode forceMode, bool useGravity, bool resetVelocity,
                 bool useRandomization) override;
    void OnForceToTarget(GameEntity& entity, Vector3 target) override;

    void FreeRagdoll();
    /// Pushes the head alone; the base stays put.
    void AddForce(GameEntity& entity, Vector3 force, Flight flight);
    /// The sines of three random angles, in degrees.
    Vector3 AddNoiseOnAngle(float min, float max) const;

    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Swept;
    Ref<Rigidbody> staticBaseRigidbody;
    Ref<Rigidbody> headRigidbody;
    WiredEvent<> stunned;  ///< a push has shaken the head of a live turret loose

private:
    void OnLinked(GameEntity& entity) override;
    Routine ActivateHead();

    const ForceGrabConfig* _grabConfig = nullptr;
    const EnemyConfig* _enemyConfig = nullptr;
    Ref<Rigidbody> _mainBody;
    Bones _bones;
};

/// Also takes away what finds hits as soon as the turret is grabbed.
class TurretRendererBehaviour final : public EnemyRenderBehaviour, public IGrabbedListener {
public:
    static void Describe(Description<TurretRendererBehaviour>& type) { type.Base<EnemyRenderBehaviour>(); }

    void OnGrabbed(GameEntity&) override { detectionCollider->SetActive(false); }

private:
    void OnLinked(GameEntity& entity) override {
        EnemyRenderBehaviour::OnLinked(entity);
        entity.AddGrabbedListener(this);
    }
};

}  // namespace Pevrane
