#pragma once

#include "core/entities/processors.h"
#include "enemies/ragdoll/bones.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"

namespace Engine {
class PhysicsWorld;
}

namespace Pevrane {

class EnemyConfig;

/// Stands a lying ragdoll up: moves and turns the main body under it, and hands the bones back to the animator.
class RagdollGetUpBehaviour final : public Behaviour {
public:
    static void Describe(Description<RagdollGetUpBehaviour>& type);

    void OnEnable() override;

    /// Starts afresh when it is getting up already.
    void GetUp();
    /// Pushes every bone, and takes the main body along.
    void ApplyCustomForce(Vector3 force, ForceMode mode);
    /// Whether physics moves the bones, or else the animator.
    void SwitchRagdoll(bool loose);
    /// The point under a bone that it can get up from, when there is one within so many metres.
    std::optional<Vector3> GroundUnder(const Rigidbody& bone, float reach) const;
    /// It is up, but has found no ground to walk on.
    bool IsStranded() const { return _agent && _agent->IsEnabled() && !_agent->IsOnMesh(); }

    Ref<Animator> animator;
    Ref<Rigidbody> ragdollRigidbody;  ///< the hips
    Ref<Rigidbody> mainRigidbody;
    Ref<Rigidbody> footL;
    Ref<Rigidbody> footR;

private:
    /// Measures which way the figure lies in the first frame of each get-up animation.
    void InitAnimator();
    Vector3 MeasurePose(ParameterId trigger);
    Routine AnimateGetUp();
    void RelocateParentToRagdollPosition();
    void RotateParentToRagdollRotation();
    /// From the feet to the hips, along the ground.
    Vector3 LyingDirection() const;

    const EnemyConfig* _config = nullptr;
    PhysicsWorld* _physics = nullptr;
    Bones _bones;
    Ref<NavAgent> _agent;
    std::vector<Motion> _standingFrozen;  ///< what keeps the main body upright, which a grab takes away
    bool _isBack = false;
    Vector3 _backDirection;  ///< in the object's own space, like the next
    Vector3 _bellyDirection;
};

/// Has a figure that survived a grab get up once it lies still, and fight on. One that has been thrown where it
/// cannot come back from dies, or its group would hold the player up for ever.
class GetUpAfterGrabBehaviour final : public EntityView, public IGrabbedListener, public IDeadListener {
public:
    static void Describe(Description<GetUpAfterGrabBehaviour>& type);

    void OnGrabbed(GameEntity& entity) override;
    void OnDead(GameEntity&) override { StayDown(); }
    void OnPhysicsStep() override;

    /// Gets up at once.
    void Click() { ragdollGetUp->GetUp(); }

    Ref<RagdollGetUpBehaviour> ragdollGetUp;
    Ref<Rigidbody> groundCheckBody;
    Ref<SceneObject> enemyTrigger;  ///< switched off until the figure stands again
    float fatalFall = 8;            ///< metres below where it stood
    float longestStun = 4;  ///< seconds after the release at which it gets up even if it has not come to lie still

private:
    void OnLinked(GameEntity& entity) override;
    bool IsLyingStill() const;
    void StayDown();
    Routine ActivateAfterStandUp();

    const EnemyConfig* _config = nullptr;
    bool _wasGrabbed = false;
    float _standingHeight = 0;
    float _lastHeldTime = 0;  ///< scaled
};

}  // namespace Pevrane
