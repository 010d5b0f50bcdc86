#pragma once

#include "core/entities/processors.h"
#include "enemies/ragdoll/bones.h"
#include "engine/animation/animator.h"

namespace Pevrane {

class ForceGrabConfig;

/// Takes a figure's bones from its animator when it dies or is grabbed, and passes its entity's forces on to them.
class RagdollBehaviour final : public EntityView,
                               public IDeadListener,
                               public IForceListener,
                               public IForceToTargetListener,
                               public IGrabbedListener {
public:
    static void Describe(Description<RagdollBehaviour>& type);

    void OnDead(GameEntity&) override { FreeRagdoll(); }
    void OnGrabbed(GameEntity&) override { FreeRagdoll(); }
    void OnForce(GameEntity& entity, Vector3 value, ForceMode forceMode, bool useGravity, bool resetVelocity,
                 bool useRandomization) override;
    void OnForceToTarget(GameEntity& entity, Vector3 target) override;

    /// The bones keep their pose until a force arrives.
    void FreeRagdoll();
    /// Gives every bone the whole force, and takes the Force off the entity.
    void AddForce(GameEntity& entity, Vector3 force, bool useGravity, bool resetVelocity, bool useRandomization,
                  ForceMode forceMode);

    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Swept;
    /// The noise of a fling leans toward the world's +x, +y and +z. With this it leans only up and along the push.
    bool keepsHeading = false;

private:
    void OnLinked(GameEntity& entity) override;
    Vector3 NoiseFor(Vector3 force) const;

    const ForceGrabConfig* _grabConfig = nullptr;
    Ref<Rigidbody> _mainBody;
    Ref<Animator> _animator;
    Bones _bones;
};

}  // namespace Pevrane
