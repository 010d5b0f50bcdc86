#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

/// Says what its object is worth when it is collected.
class AddResourceComponent final : public Linker {
public:
    static void Describe(Description<AddResourceComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override { link.Entity()->ReplaceResource(resource); }

    Resource resource;
};

}  // namespace Pevrane
