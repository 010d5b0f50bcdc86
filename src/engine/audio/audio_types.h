/*
 * Declares the call that enters the audio types into a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace Engine
