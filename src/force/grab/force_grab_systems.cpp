/*
 * Takes a grab from a resting finger to a held cluster, with its progress kept as components on
 * one grab entity. Detection stores a point and a deadline; when the deadline has passed,
 * confirmation marks the things round the point as Grabbed and sets isConfirmedGrab. From then on
 * GrabPhaseSystem calls WhileGrabbing instead of WhileEmptyHanded: the unseen body follows the
 * finger, the Grabbed entities are drawn to it, bystanders are pushed off, and the visualization
 * sits in the middle of the cluster.
 */
#include "force/grab/force_grab_systems.h"

#include "core/combat/harm.h"
#include "core/combat/owner.h"
#include "core/combat/pushes.h"
#include "core/contacts/hit_buffer.h"
#include "core/input/camera_service.h"
#include "core/levels/level_service.h"
#include "core/state/game_state_reactions.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "force/grab/force_grab_config.h"
#include "force/grab/grab_release_systems.h"
#include "force/power_object.h"
#include "force/swipe/force_swipe_config.h"
#include "force/targets.h"
#include "publisher/analytics/analytics_service.h"

namespace Pevrane {
namespace {

// Asks for the grab's body and its visualization on entering the main menu, ahead of play. When
// the grab is disabled it asks for neither.
class InstantiateForceGrabSystem final : public EnterGameStateSystem {
public:
    using Self = InstantiateForceGrabSystem;
    static void Describe(Description<Self>& type) { InjectAll(type, &Self::_config, &Self::_scenes); }

    explicit InstantiateForceGrabSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::MainMenu) {}

private:
    void OnEnter(GameState) override {
        if (!_config->isForceGrabEnabled) return;
        _body.Renew(*_scenes, _config->forceGrabTemplate);
        _visualization.Renew(*_scenes, _config->forceGrabVisualizationTemplate);
    }

    const ForceGrabConfig* _config = nullptr;
    SceneManager* _scenes = nullptr;
    PowerObject _body;
    PowerObject _visualization;
};

/// Runs in play, with the grab's entity, either before a grab is confirmed or while it is.
class GrabPhaseSystem : public GameplaySystem {
public:
    using Self = GrabPhaseSystem;
    static void Describe(Description<Self>& type) { InjectAll(type, &Self::_config, &Self::_physics); }

    using GameplaySystem::GameplaySystem;

protected:
    /// While nothing is grabbed or held.
    virtual void WhileEmptyHanded(GameEntity& /*grab*/) {}
    virtual void WhileGrabbing(GameEntity& /*grab*/) {}

    bool IsClear(Vector3 from, Vector3 to) const { return !_physics->CastLine(from, to, _config->grabBlockLayer); }
    // Needs a living player entity: it dereferences without a check, so callers test isPlayer
    // first.
    Vector3 PlayerPosition() const { return BodyOf(*_contexts.game.playerEntity()).Position(); }

    const ForceGrabConfig* _config = nullptr;
    PhysicsWorld* _physics = nullptr;

private:
    // Does nothing without a grab entity. A confirmed grab goes to WhileGrabbing even if
    // isHoldForce is set; an unconfirmed one goes to WhileEmptyHanded only if it isn't. Subclasses
    // override the hook for their phase, and the other stays empty.
    void Step() final {
        if (!_contexts.game.isForceGrab()) return;
        GameEntity& grab = *_contexts.game.forceGrabEntity();
        if (grab.isConfirmedGrab()) {
            WhileGrabbing(grab);
        } else if (!_contexts.game.isHoldForce()) {
            WhileEmptyHanded(grab);
        }
    }
};

class DetectForceGrabSystem final : public GrabPhaseSystem {
public:
    static void Describe(Description<DetectForceGrabSystem>& type) {
        type.Base<GrabPhaseSystem>();
        type.Inject(&DetectForceGrabSystem::_time);
    }

    using GrabPhaseSystem::GrabPhaseSystem;

private:
    // Moving or lifting the finger drops both components, so the wait starts again from the
    // beginning. While the finger rests, a stored point is left as it is and the deadline isn't
    // pushed back. If nothing suitable lies under the finger, the search is repeated at the next
    // step.
    void WhileEmptyHanded(GameEntity& grab) override {
        if (!IsFingerResting()) {
            if (grab.hasGrabPoint()) grab.RemoveGrabPoint();
            if (grab.hasGrabTimestamp()) grab.RemoveGrabTimestamp();
        } else if (!grab.hasGrabPoint()) {
            if (const std::optional<Vector3> point = PointUnderFinger()) {
                grab.AddGrabPoint(*point);
                // Holds the moment when the wait ends, not when it began: a rest that starts at 12
                // s with a duration of 0.3 s stores 12.3.
                grab.ReplaceGrabTimestamp(_time->ScaledTime() + _config->grabDetectionDuration);
            }
        }
    }

    bool IsFingerResting() const {
        const InputContext& input = _contexts.input;
        // Without a displacement input the finger doesn't count as resting, even if it is pressed.
        return input.screenInputEntity()->isPressed() && input.hasDisplacementInput() &&
               Length(input.displacementInput().value) < shortestDirection;
    }

    std::optional<Vector3> PointUnderFinger() const {
        const Camera& camera = *_contexts.meta.mainCamera().camera;
        const Ray ray = camera.ScreenPointToRay(Vector2(_contexts.input.screenInputEntity()->position().value));
        const auto hit = _physics->CastRay(ray, touchRayLength, _config->grabDetectLayer);
        const Vector3 eye = camera.GetTransform().Position();
        // The range is measured from the camera, not from the player, and the way back to the
        // camera must be free of blocking things.
        if (!hit || Distance(hit->point, eye) > _config->grabRange || !IsClear(hit->point, eye)) return {};
        return hit->point;
    }

    const FrameTimer* _time = nullptr;
};

class ConfirmForceGrabSystem final : public GrabPhaseSystem {
public:
    using Self = ConfirmForceGrabSystem;
    static void Describe(Description<Self>& type) {
        type.Base<GrabPhaseSystem>();
        InjectAll(type, &Self::_time, &Self::_analytics, &Self::_levels);
    }

    using GrabPhaseSystem::GrabPhaseSystem;

private:
    void WhileEmptyHanded(GameEntity& grab) override {
        if (!_contexts.game.isPlayer() || !grab.hasGrabPoint() || !grab.hasGrabTimestamp()) return;
        const Vector3 point = grab.grabPoint().value;
        // The grabbing call has side effects and must stay last in this condition: it runs only
        // once the deadline has passed. If it takes hold of nothing, the grab stays unconfirmed
        // and is tried again at the next step, as long as the point remains.
        if (_time->ScaledTime() <= grab.grabTimestamp().value || !GrabSurroundingObjects(point)) return;

        const Vector3 anchor = _config->isForcePull ? PullOriginPosition(point, PlayerPosition()) : point;
        grab.isConfirmedGrab(true);
        grab.ReplaceGrabOriginPosition(anchor);
        // The body is put at the anchor at once. MoveGrabTargetSystem moves it on from its present
        // position, so from anywhere else it would first have to travel here.
        BodyOf(grab).SetPosition(anchor);
        AnalyticsEvent();
    }

    // With the player at the origin, the point at (6, 1, 8), a pullOffset of 2 and a
    // groundOffset.y of 1.5, the flat direction is (0.6, 0, 0.8) and the result (1.2, 1.5, 1.6).
    Vector3 PullOriginPosition(Vector3 point, Vector3 player) const {
        return player + Normalized(Flattened(point - player)) * _config->pullOffset +
               Axis::up * _config->groundOffset.y;
    }

    bool GrabSurroundingObjects(Vector3 point) {
        bool grabbedAny = false;
        for (const Collider* collider : _colliderBuffer.Kept(
                 _physics->CollidersInSphere(point, _config->grabRadius, _colliderBuffer, _config->grabbableLayer))) {
            GameEntity& entity = EntityWith(*collider);
            if (entity.isGrabResistant()) continue;
            // Attractable things are marked without a test for blocking things, and they don't
            // count as a catch: a point with nothing else round it confirms no grab.
            if (entity.isAttractable()) {
                entity.isAttracted(true);
            } else if (IsGrabbable(entity) && IsClear(collider->GetTransform().Position(), point)) {
                grabbedAny |= Grab(entity);
            }
        }
        return grabbedAny;
    }

    static bool IsGrabbable(const GameEntity& entity) {
        return (entity.isSwipeable() || entity.hasArmour()) && !IsOutOfPlay(entity) && HasLiveBody(entity);
    }

    bool Grab(GameEntity& entity) {
        // An armoured entity loses its outer layer to the grab and is not lifted itself.
        if (entity.hasArmoured()) return GrabOuterArmour(entity);
        Lift(entity);
        return true;
    }

    /// False when there is none left.
    static bool GrabOuterArmour(GameEntity& wearer) {
        const int layersLeft = wearer.armoured().layersLeft;
        if (layersLeft < 1 || !wearer.hasEquippedArmours()) return false;
        // Layers are counted from 1 and stored from 0: with 3 left, the outermost is at index 2.
        // The list must hold at least layersLeft entries. Empty places in a layer are skipped.
        for (const Ref<GameEntity>& piece : wearer.equippedArmours().instances.at(std::size_t(layersLeft) - 1)) {
            if (piece) piece->isGrabbed(true);
        }
        // The count of layers isn't lowered here; this only asks for the removal.
        wearer.isArmourLayerRemovalRequest(true);
        return true;
    }

    void Lift(GameEntity& entity) {
        entity.isGrabbed(true);
        if (entity.isEnemy()) {
            // An active agent would go on steering the enemy against the pull.
            if (entity.hasNavAgent()) entity.navAgent().instance->SetEnabled(false);
            entity.isAggro(true);
        }
        // MoveGrabTargetSystem reads this mark and then lets the cluster go below the floor.
        if (entity.isExploding()) _contexts.game.forceGrabEntity()->isGrabbedExplosive(true);
        if (entity.isDestructible()) entity.isTornApart(true);
        Dislodge(entity);

        if (entity.isCorpse()) {
            Suspend(entity);
        } else {
            // Gravity, speed and spin are taken away so that the thing hangs still until the pull
            // moves it. Living enemies come this way too; only corpses are suspended.
            Rigidbody& body = BodyOf(entity);
            body.SetUseGravity(false);
            body.SetVelocity(Vector3(0));
            body.SetAngularVelocity(Vector3(0));
        }
    }

    void AnalyticsEvent() {
        _analytics->TrackCustomEvent(fmt::format("ForceGrab:{}", _levels->GetTotalCompletedLevels()));
    }

    const FrameTimer* _time = nullptr;
    IAnalyticsService* _analytics = nullptr;
    const LevelService* _levels = nullptr;
    HitBuffer<Collider*> _colliderBuffer{"The grab", 50};
};

class MoveGrabTargetSystem final : public GrabPhaseSystem {
public:
    using Self = MoveGrabTargetSystem;
    static void Describe(Description<Self>& type) {
        type.Base<GrabPhaseSystem>();
        InjectAll(type, &Self::_swipeConfig, &Self::_camera);
    }

    using GrabPhaseSystem::GrabPhaseSystem;

private:
    // Computes the target anew from the fixed anchor and the whole drag, so errors don't add up
    // from step to step. The body then covers a share of the remaining way: with a smoothness of
    // 0.25 and 4 m to go, it moves 1 m, then 0.75 m.
    void WhileGrabbing(GameEntity& grab) override {
        InputContext& input = _contexts.input;
        if (!_contexts.game.isPlayer() || !input.hasDirectionInput() || !input.hasDisplacementInput()) return;

        const Vector3 anchor = grab.grabOriginPosition().value;
        const Vector3 target = Target(anchor, input.displacementInput().value * _config->grabDisplacementSpeed);
        Vector3 position = Lerp(BodyOf(grab).Position(), target, _config->displacementSmoothness);

        // An explosive may be driven into the ground. Anything else stops there, and rises as soon as the finger does.
        const float floor = FloorUnder(position);
        if (position.y < floor && !grab.isGrabbedExplosive()) {
            position.y = floor;
            grab.ReplaceGrabOriginPosition({anchor.x, floor, anchor.z});
            input.CreateEntity().isDisplacementOriginRequest(true);
        }
        BodyOf(grab).MovePosition(position);
    }

    // Across the view, the drag is added to the anchor as right and up. Over the ground, its
    // second part becomes depth, and groundOffset.y takes the place of the anchor's height.
    Vector3 Target(Vector3 anchor, Vector2 drag) const {
        if (!_config->isGrabAxisXZ) return anchor + _camera->TransformDirection({drag.x, drag.y, 0});
        return Vector3(anchor.x, _config->groundOffset.y, anchor.z) + _camera->TransformDirection({drag.x, 0, drag.y});
    }

    // The ray starts 2 m above the position, so it can still find ground that the position has
    // sunk into, and it ends 8 m below. Ground at a height of 1 gives a floor of 0.9. Where no
    // ground is found, the player's height stands in, which is why the caller needs a player.
    float FloorUnder(Vector3 position) const {
        constexpr float sinkDepth = 0.1f;
        const auto ground =
            _physics->CastRay({position + _groundCheckOffset, -Axis::up}, 10, _swipeConfig->groundLayer);
        return (ground ? ground->point.y : PlayerPosition().y) - sinkDepth;
    }

    static constexpr Vector3 _groundCheckOffset{0, 2, 0};
    const ForceSwipeConfig* _swipeConfig = nullptr;
    const CameraService* _camera = nullptr;
};

class AttractGrabbedObjectsSystem final : public GrabPhaseSystem {
public:
    using GrabPhaseSystem::GrabPhaseSystem;

private:
    void WhileGrabbing(GameEntity& grab) override {
        if (!_config->isForceGrabEnabled || _contexts.game.isHoldForce()) return;
        const Vector3 centre = BodyOf(grab).Position();
        for (GameEntity& entity : _grabbed) {
            if (IsMovedAsRagdoll(entity)) {
                entity.ReplaceForceToTarget(centre);
            } else {
                // The pull grows with the distance and fades to nothing at the centre. With an
                // acceleration of 100 and a limit of 200, a thing 0.5 m away gets 50, and one 3 m
                // away gets 200 instead of 300.
                const Vector3 pull = (centre - BodyOf(entity).Position()) * _config->attractionAcceleration;
                Launch(BodyOf(entity), ClampLength(pull, _config->attractionLimit));
            }
        }
    }

    // Holds lifted things and loosened armour pieces alike, as both are marked Grabbed.
    const GameGroup _grabbed = _contexts.game.GetGroup(GameMatcher::Grabbed);
};

/// Makes the cluster a weapon while it is still held.
class ForceGrabOuterForceSystem final : public GrabPhaseSystem {
public:
    using GrabPhaseSystem::GrabPhaseSystem;

private:
    void WhileGrabbing(GameEntity& grab) override {
        if (!_config->isOuterForce) return;
        const Vector3 centre = BodyOf(grab).Position();
        for (const Collider* collider : _outerColliders.Kept(_physics->CollidersInSphere(
                 centre, _config->outerForceRadius, _outerColliders, _config->grabbableLayer))) {
            GameEntity& entity = EntityWith(*collider);
            const Vector3 position = collider->GetTransform().Position();
            const Vector3 outward = position - centre;
            if (IsBystander(entity) && IsClear(position, position + outward)) {
                Repel(entity, Normalized(outward) * _config->outerForceAcceleration);
            }
        }
    }

    // Leaves out the cluster itself, which would otherwise be pushed apart while it is being
    // pulled together. A bullet counts only if it has an enemyId and its owner isn't a grabbed
    // turret, so the shots of a held turret are not pushed.
    static bool IsBystander(const GameEntity& entity) {
        if (entity.isGrabbed() || !entity.isSwipeable() || !HasLiveBody(entity)) return false;
        if (!entity.isBullet()) return true;
        const GameEntity& shooter = OwnerOf(entity);
        return entity.hasEnemyId() && !(shooter.isTurret() && shooter.isGrabbed());
    }

    // An enemy without armour is killed and flung with twice the acceleration, 100 for 50. An
    // armoured enemy is left untouched. Other things lose their spin and are launched.
    static void Repel(GameEntity& entity, Vector3 acceleration) {
        if (!entity.isEnemy()) {
            BodyOf(entity).SetAngularVelocity(Vector3(0));
            Launch(BodyOf(entity), acceleration);
        } else if (!entity.hasArmoured()) {
            Kill(entity);
            Fling(entity, acceleration * 2.0f);
        }
    }

    HitBuffer<Collider*> _outerColliders{"The grab's outer force", 50};
};

class ForceGrabVisualizationMovementSystem final : public GrabPhaseSystem {
public:
    using GrabPhaseSystem::GrabPhaseSystem;

private:
    void WhileGrabbing(GameEntity&) override {
        if (!_contexts.game.isForceGrabVisualization()) return;
        Vector3 sum(0);
        float count = 0;
        for (const GameEntity& entity : _grabbed) {
            // For an entity with a ragdoll the hips stand for the whole figure. Each entity weighs
            // the same, whatever its mass: centres at x = 0, 0 and 6 give 2.
            sum += (entity.hasRagdoll() ? *entity.ragdoll().hips : BodyOf(entity)).CentreOfMass();
            ++count;
        }
        // With nothing grabbed the visualization stays where it was; dividing by a count of 0
        // would give no valid position.
        if (count > 0) _contexts.game.forceGrabVisualizationEntity()->transform().instance->SetPosition(sum / count);
    }

    const GameGroup _grabbed = _contexts.game.GetGroup(GameMatcher::Grabbed);
};

}  // namespace

// The list follows the course of a grab: detection before confirmation, and the body's move before
// the systems that measure from the body.
ForceGrabSystems::ForceGrabSystems(Contexts& contexts) {
    AddAll<InstantiateForceGrabSystem, DetectForceGrabSystem, ConfirmForceGrabSystem, GrabReleaseSystems,
           MoveGrabTargetSystem, AttractGrabbedObjectsSystem, ForceGrabOuterForceSystem,
           ForceGrabVisualizationMovementSystem>(contexts);
}

}  // namespace Pevrane
