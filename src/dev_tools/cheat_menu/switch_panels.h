#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class CanvasGroup;
class Toggle;
}  // namespace Engine

namespace Pevrane {

class HandsAnimationBehaviour;
class SoundConfig;
class SoundService;

/// Hides the game's interface, for footage without it.
class CheatMenuHideCanvasGroup final : public Behaviour {
public:
    static void Describe(Description<CheatMenuHideCanvasGroup>& type);

    void OnStart() override;

    Ref<CanvasGroup> gameCanvasGroup;
    Ref<Toggle> toggle;

private:
    void OnToggled(bool hidden);
};

class CheatMenuHideHands final : public Behaviour {
public:
    static void Describe(Description<CheatMenuHideHands>& type);

    void OnStart() override;

    Ref<Toggle> toggle;

private:
    void OnToggled(bool hidden);

    Ref<HandsAnimationBehaviour> hands;
};

/// Switches off the joystick that follows the finger, so that a held finger only aims.
class CheatMenuHideJoy final : public Behaviour {
public:
    static void Describe(Description<CheatMenuHideJoy>& type);

    void OnStart() override;

    Ref<Behaviour> gameGroup;
    Ref<Toggle> toggle;

private:
    void OnToggled(bool hidden);
};

/// The game's music, on or off, for this run only.
class CheatMenuSound final : public Behaviour {
public:
    static void Describe(Description<CheatMenuSound>& type);

    Ref<Toggle> toggle;

private:
    void Init(SoundConfig& soundConfig, SoundService& soundService);
    void OnToggled(bool on);

    SoundConfig* _soundConfig = nullptr;
    SoundService* _soundService = nullptr;
};

}  // namespace Pevrane
