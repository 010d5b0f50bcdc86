/*
 * Works out where released things fly and sends them off. LevelView and ThrowAhead give the base
 * direction, FindClosestEnemy may supply a target instead, and ArcDirection spreads a cluster
 * around the base direction. LetFly and ReleaseResistant then act on one entity at a time.
 */
#include "force/grab/grab_throws.h"

#include "core/combat/enemy_config.h"
#include "core/combat/harm.h"
#include "core/combat/pushes.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "force/grab/force_grab_config.h"
#include "force/targets.h"

namespace Pevrane {
namespace {

/// Metres above the player's feet from which a throw is aimed.
constexpr Vector3 _playerHightOffset{0, 2, 0};

void Hurt(GameEntity& entity, const EnemyConfig& enemies) {
    if (entity.isGrabInstantKill()) Kill(entity);
    // A sumo takes the configured damage, anything else 1. The wear must come before the test
    // below, which kills a sumo only when no hit resistance is left.
    WearDown(entity, entity.isSumo() ? enemies.sumo.grabDamage : 1);
    if (!entity.isSumo()) return;
    entity.isStunned(true);
    if (!entity.hasHitResistance()) Kill(entity, Alarm::Group);
}

}  // namespace

Vector3 LevelView(const Contexts& contexts) {
    return Normalized(Flattened(contexts.meta.mainCamera().camera->GetTransform().Forward()));
}

Vector3 ThrowAhead(const Contexts& contexts) {
    return contexts.game.hasCameraForward() ? contexts.game.cameraForward().value : LevelView(contexts);
}

void LetFly(GameEntity& entity, Vector3 acceleration) {
    if (IsMovedAsRagdoll(entity)) {
        if (entity.isEnemy()) Kill(entity);
        Hurl(entity, acceleration);
    } else {
        if (entity.hasArmour()) entity.isSwipeable(true);
        Throw(BodyOf(entity), acceleration);
    }
}

Vector3 ArcDirection(Vector3 position, Vector3 eye, Vector3 ahead, float arcAngleFactor) {
    const Vector3 offset = position - eye;
    // Taking the height from `ahead` keeps height differences out of the angle. With `ahead` (0,
    // 0, 1), an offset of (1, 5, 1) counts as (1, 0, 1), which is 45 degrees, and a factor of 0.5
    // turns the throw by 22.5.
    const float angle = SignedAngle(ahead, {offset.x, ahead.y, offset.z}, Axis::up);
    return AngleAxis(angle * arcAngleFactor, Axis::up) * ahead;
}

void ReleaseResistant(GameEntity& entity, Vector3 levelView, const ForceGrabConfig& grab, const EnemyConfig& enemies) {
    Hurt(entity, enemies);
    BodyOf(entity).SetKinematic(true);
    Hurl(entity, levelView * grab.pushAcceleration * 0.5f);
    entity.isGrabbed(false);
    entity.isGrabResistant(true);
}

GameGroup FreeEnemies(GameContext& game) {
    return game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy).NoneOf(GameMatcher::Grabbed, GameMatcher::Hold));
}

std::optional<Vector3> FindClosestEnemy(const GameGroup& freeEnemies, Vector3 player, Vector3 ahead,
                                        const ForceGrabConfig& config, PhysicsWorld& physics) {
    const Vector3 from = player + _playerHightOffset;
    std::optional<Vector3> closest;
    // Despite its name this is the farthest reach, squared: 100 allows 10 metres. It shrinks to
    // each accepted enemy's distance, so the last one accepted is the nearest.
    float limit = config.minSqrDistanceToAssist;
    for (const GameEntity& enemy : freeEnemies) {
        if (!enemy.sceneObject().instance->IsActive()) continue;  // It lies in ambush.
        const Vector3 chest = BodyOf(enemy).Position() + chestOffset;
        const float sqrDistance = LengthSquared(chest - from);
        // The dot product is the cosine of the angle when `ahead` has length 1: a threshold of 0.5
        // then admits 60 degrees to either side.
        if (sqrDistance > limit || Dot(Normalized(chest - from), ahead) < config.assistDotThreshold) continue;
        // The line cast comes last, so it runs only for enemies that would become the new closest.
        if (physics.CastLine(from, chest, config.grabBlockLayer)) continue;
        closest = chest;
        limit = sqrDistance;
    }
    return closest;
}

}  // namespace Pevrane
