#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "generated/engine_names.h"

namespace Engine {
class CanvasGroup;
}

namespace Pevrane {

/// Covers the screen until the boot is done, then fades and destroys its object.
class BootLoadingScreenView final : public Behaviour {
public:
    static void Describe(Description<BootLoadingScreenView>& type);

    void OnCreate() override;

    Ref<CanvasGroup> canvasGroup;
    float duration = 1;   ///< seconds
    float delay = 0.25f;  ///< seconds
    Ease ease = Ease::Linear;

private:
    void OnBootDone();
};

}  // namespace Pevrane
