#pragma once

#include "common/gui/windows/canvas_group_animation.h"
#include "common/gui/windows/window.h"

namespace Pevrane::Common {

/// Follows the nearest window on or above its object for as long as it is enabled.
class WindowReaction : public Behaviour {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual bool NeedsWindow() const { return true; }
    virtual void OnOpened(Window&) {}
    virtual void OnClosed(Window&) {}

private:
    Ref<Window> _window;
};

/// Shows and hides its own CanvasGroup a little after the window.
class ActivateGroupOnWindowOpenClose final : public WindowReaction {
public:
    static void Describe(Description<ActivateGroupOnWindowOpenClose>& type);

    float delayOpen = 0;   ///< real seconds
    float delayClose = 0;  ///< real seconds

private:
    void OnOpened(Window&) override { Start(SetActiveAfter(true, delayOpen)); }
    void OnClosed(Window&) override { Start(SetActiveAfter(false, delayClose)); }
    Routine SetActiveAfter(bool isActive, float delay);
};

/// Animates the CanvasGroup of the window on its object.
class AnimateWindowOpenClose final : public WindowReaction {
public:
    static void Describe(Description<AnimateWindowOpenClose>& type);

    Ref<CanvasGroupAnimation> animationOpen;
    Ref<CanvasGroupAnimation> animationClose;

private:
    void OnOpened(Window&) override { Play(animationOpen); }
    void OnClosed(Window&) override { Play(animationClose); }
    void Play(const Ref<CanvasGroupAnimation>& animation);

    TweenHandle _playing;
};

/// Runs its Animator only while the window is open.
class EnableAnimationInWindow final : public WindowReaction {
private:
    bool NeedsWindow() const override { return false; }
    void OnOpened(Window&) override;
    void OnClosed(Window&) override;
};

class ParticleOnWindowOpen final : public WindowReaction {
private:
    void OnOpened(Window&) override;
};

/// Restarts the tweens of one id when the window opens and plays those of another when it closes, enabled or not.
class TweenAnimateWindow final : public Behaviour {
public:
    static void Describe(Description<TweenAnimateWindow>& type);

    void Init();

    std::string OnOpenTweenId;
    std::string OnClosedTweenId;

private:
    void OnOpened(Window&);
    void OnClosed(Window&);
};

}  // namespace Pevrane::Common
