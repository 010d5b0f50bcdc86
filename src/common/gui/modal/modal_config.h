/*
 * Holds the window template and the button sprites from which dialogs are built.
 */
#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/scene.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

class ModalConfig final : public Record {
public:
    static void Describe(Description<ModalConfig>& type) {
        type.Field("modalWindowTemplate", &ModalConfig::modalWindowTemplate).Required();
        type.Field("buttonGreen", &ModalConfig::buttonGreen).Required();
        type.Field("buttonBlue", &ModalConfig::buttonBlue).Required();
    }

    Ref<Template> modalWindowTemplate;
    Ref<Sprite> buttonGreen;  ///< the last of several buttons
    // A single button counts as one of these, since ShowButtons picks green only when another
    // button comes before it.
    Ref<Sprite> buttonBlue;   ///< all others
};

}  // namespace Pevrane::Common
