#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the components, records and modules of every engine folder.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Engine
