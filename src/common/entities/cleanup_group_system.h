#pragma once

#include "engine/ecs/group.h"
#include "engine/ecs/system.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// Destroys the entities of a group at the end of each tick.
template <class TEntity>
class CleanupGroupSystem : public System {
public:
    explicit CleanupGroupSystem(EntityGroup<TEntity> group) : _group(group) {}

    void Cleanup() override {
        for (TEntity& entity : _group) entity.Destroy();
    }

private:
    EntityGroup<TEntity> _group;
};

}  // namespace Pevrane::Common
