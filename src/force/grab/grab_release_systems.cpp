#include "force/grab/grab_release_systems.h"

#include "core/combat/enemy_config.h"
#include "core/combat/harm.h"
#include "core/combat/pushes.h"
#include "core/loop/systems.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "force/grab/force_grab_config.h"
#include "force/targets.h"

namespace Pevrane {
namespace {

/// Acts once when the finger lets go of a confirmed grab.
class ReleaseSystem : public InputReaction {
public:
    static void Describe(Description<ReleaseSystem>& type) { type.Inject(&ReleaseSystem::_config); }

    explicit ReleaseSystem(Contexts& contexts) : Reaction(contexts, InputMatcher::Pressed.Removed()) {}

protected:
    virtual void Release(GameEntity& grab) = 0;

    const Transform& Eye() const { return _contexts.meta.mainCamera().camera->GetTransform(); }
    Vector3 LevelView() const { return Normalized(Flattened(Eye().Forward())); }

    const ForceGrabConfig* _config = nullptr;

private:
    bool Filter(InputEntity& entity) final { return entity.isScreenInput() && !entity.isPressed(); }

    void Execute(InputEntities) final {
        if (IsGameplay(_contexts) && _contexts.game.isConfirmedGrab()) Release(*_contexts.game.confirmedGrabEntity());
    }
};

class ReleaseResistantGrabSystem final : public ReleaseSystem {
public:
    static void Describe(Description<ReleaseResistantGrabSystem>& type) {
        type.Base<ReleaseSystem>();
        type.Inject(&ReleaseResistantGrabSystem::_enemyConfig);
    }

    using ReleaseSystem::ReleaseSystem;

private:
    void Release(GameEntity&) override {
        for (GameEntity& entity : _resistant) {
            Hurt(entity);
            BodyOf(entity).SetKinematic(true);
            Hurl(entity, LevelView() * _config->pushAcceleration * 0.5f);
            entity.isGrabbed(false);
            entity.isGrabResistant(true);
        }
    }

    void Hurt(GameEntity& entity) const {
        if (entity.isGrabInstantKill()) Kill(entity);
        WearDown(entity, entity.isSumo() ? _enemyConfig->sumo.grabDamage : 1);
        if (!entity.isSumo()) return;
        entity.isStunned(true);
        if (!entity.hasHitResistance()) Kill(entity, Alarm::Group);
    }

    const EnemyConfig* _enemyConfig = nullptr;
    const GameGroup _resistant =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Grabbed, GameMatcher::HitResistance));
};

class ReleaseGrabbedObjectsSystem final : public ReleaseSystem {
public:
    static void Describe(Description<ReleaseGrabbedObjectsSystem>& type) {
        type.Base<ReleaseSystem>();
        type.Inject(&ReleaseGrabbedObjectsSystem::_physics);
    }

    using ReleaseSystem::ReleaseSystem;

private:
    void Release(GameEntity& grab) override {
        if (!_contexts.game.isPlayer()) return;
        // A level without camera checkpoints has no way ahead but the view.
        const Vector3 ahead = _contexts.game.hasCameraForward() ? _contexts.game.cameraForward().value : LevelView();
        const std::optional<Vector3> enemy = _config->isGrabAssist ? FindClosestEnemy(ahead) : std::nullopt;
        const Vector3 aim = enemy ? Normalized(*enemy - BodyOf(grab).Position()) : ahead;
        const bool fansOut = _config->isArcPush && !enemy;

        grab.isConfirmedGrab(false);
        grab.isGrabbedExplosive(false);
        for (GameEntity& entity : _grabbed) {
            LetFly(entity, (fansOut ? ArcDirection(entity, ahead) : aim) * _config->pushAcceleration);
            entity.isGrabbed(false);
        }
    }

    /// Gives the point to aim at.
    std::optional<Vector3> FindClosestEnemy(Vector3 ahead) const {
        const Vector3 from = BodyOf(*_contexts.game.playerEntity()).Position() + _playerHightOffset;
        std::optional<Vector3> closest;
        float limit = _config->minSqrDistanceToAssist;
        for (const GameEntity& enemy : _freeEnemies) {
            if (!enemy.sceneObject().instance->IsActive()) continue;  // It lies in ambush.
            const Vector3 chest = BodyOf(enemy).Position() + chestOffset;
            const float sqrDistance = LengthSquared(chest - from);
            if (sqrDistance > limit || Dot(Normalized(chest - from), ahead) < _config->assistDotThreshold) continue;
            if (_physics->CastLine(from, chest, _config->grabBlockLayer)) continue;
            closest = chest;
            limit = sqrDistance;
        }
        return closest;
    }

    Vector3 ArcDirection(const GameEntity& entity, Vector3 ahead) const {
        const Vector3 offset = entity.transform().instance->Position() - Eye().Position();
        const float angle = SignedAngle(ahead, {offset.x, ahead.y, offset.z}, Axis::up);
        return AngleAxis(angle * _config->arcAngleFactor, Axis::up) * ahead;
    }

    static void LetFly(GameEntity& entity, Vector3 acceleration) {
        if (IsMovedAsRagdoll(entity)) {
            if (entity.isEnemy()) Kill(entity);
            Hurl(entity, acceleration);
        } else {
            if (entity.hasArmour()) entity.isSwipeable(true);
            Throw(BodyOf(entity), acceleration);
        }
    }

    static constexpr Vector3 _playerHightOffset{0, 2, 0};
    PhysicsWorld* _physics = nullptr;
    const GameGroup _grabbed =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Grabbed).NoneOf(GameMatcher::HitResistance));
    const GameGroup _freeEnemies =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy).NoneOf(GameMatcher::Grabbed));
};

}  // namespace

GrabReleaseSystems::GrabReleaseSystems(Contexts& contexts) {
    AddAll<ReleaseResistantGrabSystem, ReleaseGrabbedObjectsSystem>(contexts);
}

}  // namespace Pevrane
