#pragma once

#include "core/entities/processors.h"
#include "enemies/ragdoll/bones.h"
#include "engine/animation/animator.h"

namespace Pevrane {

class ForceGrabConfig;
struct Flight;

/// Takes a figure's bones from its animator when it dies or is grabbed, and passes its entity's forces on to them.
/// Gives the entity its Ragdoll.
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
    /// Gives every bone the whole push, and takes the Force off the entity.
    void Push(GameEntity& entity, Vector3 push, Flight flight);

    Ref<Rigidbody> mainBody;  ///< what moves the figure while the animator does
    Ref<Rigidbody> hips;      ///< the bone that stands for the whole body, which a grab holds with the spine
    Ref<Rigidbody> spine;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Swept;
    /// The noise of a fling leans toward the world's +x, +y and +z. With this it leans only up and along the push.
    bool keepsHeading = false;

private:
    void OnLinked(GameEntity& entity) override;
    Vector3 NoiseFor(Vector3 force) const;
    /// A grab holds a figure by its hips and its spine, and the limbs trail after.
    float PullWeight(const Rigidbody& bone) const;

    const ForceGrabConfig* _grabConfig = nullptr;
    Ref<Animator> _animator;
    Bones _bones;
};

}  // namespace Pevrane
