#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

/// Gives an enemy hit points. The player gets them from the PlayerConfig.
class AddHealthComponent final : public Linker {
public:
    static void Describe(Description<AddHealthComponent>& type) {
        type.Field("hp", &AddHealthComponent::hp).AtLeast(0);
    }

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override {
        link.Entity()->AddHealth(static_cast<float>(hp));
    }

    int hp = 0;
};

}  // namespace Pevrane
