#pragma once

#include "engine/physics/rigidbody.h"
#include "generated/engine_names.h"

namespace Pevrane {

using Bones = std::vector<Ref<Rigidbody>>;

/// The bodies at and below an object, depth first, without the main one and without what has an entity of its own,
/// as armour does.
Bones BonesOf(const SceneObject& object, const Rigidbody* mainBody);

/// A bone that is not loose follows the animation and touches nothing. Being kinematic, it would otherwise stop dead
/// whatever is thrown at its owner.
void SetLoose(Rigidbody& bone, bool loose);

}  // namespace Pevrane
