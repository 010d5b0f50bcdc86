#pragma once

#include "core/contacts/hit_buffer.h"
#include "core/loop/systems.h"
#include "engine/physics/force_mode.h"

namespace Engine {
class Collider;
class PhysicsWorld;
}  // namespace Engine

namespace Pevrane {

class IAimLayers;

/// How hard one kind of explosion hits.
struct BlastStrength {
    float radius = 0;                         ///< metres
    float force = 0;                          ///< for each collider of a body in reach
    float damage = 0;                         ///< health taken for each collider of a body in reach
    ForceMode propMode = ForceMode::Impulse;  ///< how a body that is neither a figure nor a corpse takes the force
};

/// Damages and throws every swipeable body in the open round an exploding thing: enemies die, corpses fly, props are
/// knocked away and other explosives go off in turn. Rockets and barrels share it and differ in their strength.
class ExplosionSystem : public GameReaction {
public:
    static void Describe(Description<ExplosionSystem>& type);

protected:
    /// `name` says whose search it is, in the log.
    ExplosionSystem(Contexts& contexts, const EntityTrigger<GameEntity>& trigger, const char* name)
        : Reaction(contexts, trigger), _colliders(name, maxColliders) {}

    /// Only the first `maxColliders` colliders that the search returns count. A body with several of them in reach is
    /// hit once for each.
    void FindAndPush(GameEntity& exploding, const BlastStrength& strength, bool sparesItself);
    /// Whether something that hides bodies from the force stands between the centre and the target.
    bool IsBlocked(const GameEntity& target, Vector3 centre) const;
    void Push(GameEntity& target, const GameEntity& exploding, const BlastStrength& strength);

    static constexpr std::size_t maxColliders = 50;

private:
    PhysicsWorld* _physics = nullptr;
    const IAimLayers* _layers = nullptr;
    HitBuffer<Collider*> _colliders;
};

}  // namespace Pevrane
