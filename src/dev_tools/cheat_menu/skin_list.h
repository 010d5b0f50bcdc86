#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Pevrane {

class Skin;
class SkinService;
class SkinsConfig;

namespace CheatMenu {

class SkinCheatMenuList;

/// One skin of the menu's list: its name, on a button that is dead while the skin is worn.
class SkinCheatMenuButton final : public Behaviour {
public:
    static void Describe(Description<SkinCheatMenuButton>& type);

    void OnCreate() override;

    void Init(Ref<Pevrane::Skin> skin, SkinCheatMenuList& list);
    const Ref<Pevrane::Skin>& Skin() const { return _skin; }
    void Refresh(bool selected);
    void Click();

private:
    /// The copy may be given its skin before it is created.
    void TakeParts();

    Ref<Pevrane::Skin> _skin;
    Ref<SkinCheatMenuList> _list;
    Ref<Label> _text;
    Ref<Button> _button;
};

/// Every skin, in the order of the skin list, each of which a tester can put on whether it is owned or not.
class SkinCheatMenuList final : public Behaviour {
public:
    static void Describe(Description<SkinCheatMenuList>& type);

    void OnCreate() override;

    /// Unlocks the skin if it has to, wears it, and marks its button.
    void SelectSkin(Ref<Pevrane::Skin> skin);
    /// Marks the button of the skin that is worn now, however it came to be worn.
    void ShowCurrent();

    Ref<SkinCheatMenuButton> prototype;

private:
    void Init(const SkinsConfig& config, SkinService& service);
    void MarkSelected(const Pevrane::Skin* skin);

    const SkinsConfig* _config = nullptr;
    SkinService* _service = nullptr;
    std::vector<Ref<SkinCheatMenuButton>> _buttons;
};

}  // namespace CheatMenu
}  // namespace Pevrane
