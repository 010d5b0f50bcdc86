/*
 * Declares how particle types are registered, with TypeRegistry only named ahead.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& types);

}  // namespace Engine
