#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

class Contexts;

namespace Engine {
class Button;
}

namespace Pevrane {

namespace Common {
class IStorageService;
}

/// Lets the first Button below it switch vibration off and on, and shows which it is by its colour.
class ToggleHapticButton final : public Behaviour {
public:
    static void Describe(Description<ToggleHapticButton>& type);

    void OnEnable() override;
    void OnDisable() override;

    Color onColor;
    Color offColor;

private:
    void Init(Contexts& contexts, Common::IStorageService& storage);
    void Toggle();
    void Show(bool disabled);

    Contexts* _contexts = nullptr;
    Common::IStorageService* _storage = nullptr;
    Ref<Button> _button;
};

}  // namespace Pevrane
