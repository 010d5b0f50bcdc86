/*
 * Adds the particle component to the type registry that the caller hands in.
 */
#include "engine/particles/particle_types.h"

#include "engine/particles/particle_system.h"
#include "engine/reflect/type_registry.h"

namespace Engine {

void RegisterParticleTypes(TypeRegistry& types) {
    types.Add<ParticleSystem>();
}

}  // namespace Engine
