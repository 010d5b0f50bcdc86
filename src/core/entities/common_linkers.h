#pragma once

#include "core/entities/processors.h"
#include "engine/physics/character_controller.h"

namespace Pevrane {

class AddCharacterComponent final : public Linker {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override {
        link.Entity()->AddCharacter(&Object().Get<CharacterController>());
    }
};

/// Remembers where the object was when it got its entity.
class AddOriginPointComponent final : public AutoProcessor {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override {
        link.Entity()->AddOriginPoint(link.GetTransform().Position());
    }
};

namespace Common {
/// Tells the systems that retire an object to hand it back to its pool.
class AddPooledComponent final : public FlagProcessor<&GameEntity::isPooled> {};
}  // namespace Common

}  // namespace Pevrane
