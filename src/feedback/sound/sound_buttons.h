#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace Pevrane {

namespace Common {
class IStorageService;
}
class SoundConfig;
class SoundService;

/// Makes the Button on its object click.
class ButtonSound final : public Behaviour {
public:
    enum class ButtonSoundType { Normal, Purchase };

    static void Describe(Description<ButtonSound>& type);

    void OnCreate() override;

    ButtonSoundType type = ButtonSoundType::Normal;

private:
    void Play();

    SoundService* _sounds = nullptr;
    const SoundConfig* _config = nullptr;
};

void Describe(EnumDescription<ButtonSound::ButtonSoundType>& type);

/// Lets the first Button below it go from all sound to no music, to silence and round again.
class ToggleSoundButton final : public Behaviour {
public:
    static void Describe(Description<ToggleSoundButton>& type);

    void OnEnable() override;
    void OnDisable() override;
    /// By now the stored choice has been read.
    void OnStart() override { ShowState(); }

    Color onColor;
    Color mediumColor;
    Color offColor;
    Ref<Image> icon;  ///< optional; it shows the three sprites
    Ref<Sprite> onSprite;
    Ref<Sprite> mediumSprite;
    Ref<Sprite> offSprite;

private:
    void Init();
    void Toggle();
    void ShowState();
    void Show(Color color, Ref<Sprite> sprite);

    Ref<Button> _button;
    SoundService* _sounds = nullptr;
    SoundConfig* _config = nullptr;
    Common::IStorageService* _storage = nullptr;
};

}  // namespace Pevrane
