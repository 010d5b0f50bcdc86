#pragma once

#include "core/entities/listener_entity.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer.h"
#include "engine/tween/tween_handle.h"

namespace Pevrane {

/// Each time it is enabled, keeps the Button on its object hidden and locked for a while and then fades it in.
class FadeButton final : public Behaviour {
public:
    static void Describe(Description<FadeButton>& type);

    void OnCreate() override;
    void OnEnable() override { Restart(); }
    /// Starts over, and from now on in that time.
    void ForceFade(bool unscaledTime);

    float delay = 0;     ///< seconds
    float fadeTime = 0;  ///< seconds

private:
    void Restart();

    TweenHandle _sequence;
};

/// Shrinks its target while it is pressed.
class ButtonTween final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr float scale = 0.9f;
    static constexpr float duration = 0.1f;  ///< seconds

    static void Describe(Description<ButtonTween>& type);

    void OnCreate() override;
    void OnPointerDown(const PointerEvent&) override { _tween.Restart(); }
    void OnPointerUp(const PointerEvent&) override { _tween.PlayBackwards(); }

    Ref<Transform> target;  ///< null for its own

private:
    TweenHandle _tween;
};

/// Plays the tween on its object there and back by turns.
class ToggleTween final : public Behaviour, public IAnyGameStateListener {
public:
    static void Describe(Description<ToggleTween>& type);

    void Toggle();
    void OnAnyGameState(MetaEntity&, GameState, GameState) override;

    bool offOnAnyState = false;  ///< goes back whenever the game's state changes

private:
    void Init(Contexts& contexts);

    MetaListener _listener;
    bool _isOn = false;
};

/// An invisible area that takes the pointer.
class BlankControl final : public Graphic {
public:
    BlankControl() { SetBlocksPointer(true); }
};

}  // namespace Pevrane
