/*
 * Turns the lifting of the finger into the end of a confirmed grab. A shared base reacts to the
 * press being removed, checks that gameplay is on and a grab confirmed, and hands the grab entity
 * to two systems. One sets down grabbed things with hit resistance through ReleaseResistant; the
 * other clears the confirmed grab and throws the rest at a free enemy or ahead.
 */
#include "force/grab/grab_release_systems.h"

#include "core/combat/enemy_config.h"
#include "core/loop/systems.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "force/grab/force_grab_config.h"
#include "force/grab/grab_throws.h"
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

    const ForceGrabConfig* _config = nullptr;

private:
    // The press is tested again when the reaction runs, so an input that is down anew by then
    // releases nothing.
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
        // ReleaseResistant also takes off the grabbed flag, so an entity whose hit resistance is
        // used up here does not then match the throwing system's group.
        for (GameEntity& entity : _resistant) ReleaseResistant(entity, LevelView(_contexts), *_config, *_enemyConfig);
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
        const Vector3 ahead = ThrowAhead(_contexts);
        const Vector3 player = BodyOf(*_contexts.game.playerEntity()).Position();
        // The target is chosen while the cluster still counts as grabbed, because FreeEnemies
        // leaves grabbed enemies out and a carried one could otherwise become the target.
        const std::optional<Vector3> enemy =
            _config->isGrabAssist ? FindClosestEnemy(_freeEnemies, player, ahead, *_config, *_physics) : std::nullopt;
        const Vector3 aim = enemy ? Normalized(*enemy - BodyOf(grab).Position()) : ahead;
        // With a target the whole cluster flies along one direction; fanning out would turn its
        // outer parts away from the enemy.
        const bool fansOut = _config->isArcPush && !enemy;

        grab.isConfirmedGrab(false);
        grab.isGrabbedExplosive(false);
        for (GameEntity& entity : _grabbed) {
            const Vector3 position = entity.transform().instance->Position();
            const Vector3 way =
                fansOut ? ArcDirection(position, Eye().Position(), ahead, _config->arcAngleFactor) : aim;
            LetFly(entity, way * _config->pushAcceleration);
            entity.isGrabbed(false);
        }
    }

    PhysicsWorld* _physics = nullptr;
    const GameGroup _grabbed =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Grabbed).NoneOf(GameMatcher::HitResistance));
    const GameGroup _freeEnemies = FreeEnemies(_contexts.game);
};

}  // namespace

GrabReleaseSystems::GrabReleaseSystems(Contexts& contexts) {
    // The resistant system is listed first: once the other has cleared the confirmed grab, the
    // base's check would turn it away.
    AddAll<ReleaseResistantGrabSystem, ReleaseGrabbedObjectsSystem>(contexts);
}

}  // namespace Pevrane
