#include "core/combat/explosion_system.h"

#include "core/combat/harm.h"
#include "core/combat/pushes.h"
#include "core/entities/scene_object_entity.h"
#include "core/input/aim_layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace Pevrane {
namespace {

/// Aims the shelter test just above a body's origin, so that the floor under it hides nothing.
constexpr Vector3 groundOffset{0, 0.05f, 0};
/// Stands in for the height between the centre and a body, so that every throw leans outward and upward alike.
constexpr float lift = 0.25f;

Rigidbody& BodyOf(const GameEntity& entity) {
    return *entity.rigidBody().value;
}

}  // namespace

void ExplosionSystem::Describe(Description<ExplosionSystem>& type) {
    InjectAll(type, &ExplosionSystem::_physics, &ExplosionSystem::_layers);
}

void ExplosionSystem::FindAndPush(GameEntity& exploding, const BlastStrength& strength, bool sparesItself) {
    const Vector3 centre = exploding.transform().instance->Position();
    const auto found = _colliders.Kept(
        _physics->CollidersInSphere(centre, strength.radius, _colliders, _layers->Swipeable(), Triggers::Include));
    for (const Collider* collider : found) {
        GameEntity& target = OrNobody(EntityOf(collider->Object()));
        if (sparesItself && &target == &exploding) continue;
        if (!target.isSwipeable() || !target.hasRigidBody() || !target.rigidBody().value) continue;
        if (IsBlocked(target, centre)) continue;

        if (target.hasHealth()) Damage(target, strength.damage, HealthFloor::None);
        if (!target.hasBoss()) Push(target, exploding, strength);
    }
}

bool ExplosionSystem::IsBlocked(const GameEntity& target, Vector3 centre) const {
    return _physics->CastLine(centre, BodyOf(target).Position() + groundOffset, _layers->Blocking()).has_value();
}

void ExplosionSystem::Push(GameEntity& target, const GameEntity& exploding, const BlastStrength& strength) {
    const Vector3 away = BodyOf(target).Position() - BodyOf(exploding).Position();
    const Vector3 push = Normalized(Vector3(away.x, lift, away.z)) * strength.force;

    Rigidbody& body = BodyOf(target);
    if (target.isEnemy()) {
        body.SetVelocity(Vector3(0));
        PushRagdoll(target, push, {.mode = ForceMode::Impulse, .fromRest = true});
        Kill(target, Alarm::Group);
    } else if (target.isCorpse() || target.hasRagdoll()) {
        body.SetVelocity(Vector3(0));
        PushRagdoll(target, push, {.mode = ForceMode::Impulse, .fromRest = true});
    } else {
        body.SetKinematic(false);
        body.SetVelocity(Vector3(0));
        body.AddForce(push, strength.propMode);
    }
    // The chain: an explosive in reach goes off in its turn.
    if (target.isExploding()) target.isExploding(false);
}

}  // namespace Pevrane
