/*
 * Requires the head to be named, since OnEntityCreated passes it on unchecked.
 */
#include "enemies/turret/turret_linkers.h"

namespace Pevrane {

void AddTurretHeadComponent::Describe(Description<AddTurretHeadComponent>& type) {
    type.Field("head", &AddTurretHeadComponent::head).Required();
}

}  // namespace Pevrane
