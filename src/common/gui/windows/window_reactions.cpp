/*
 * Lets objects in a window respond when it opens or closes. WindowReaction finds the window at
 * creation and holds its subscriptions from OnEnable to OnDisable, while the derived classes
 * supply the response. TweenAnimateWindow stands apart: it subscribes during injection and stays
 * subscribed when disabled.
 */
#include "common/gui/windows/window_reactions.h"

#include "common/utilities/canvas_extensions.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_world.h"

namespace Pevrane::Common {
namespace {

Window& WindowAround(const SceneObject& object) {
    Window* window = object.FindInParents<Window>();
    if (!window) throw Error("{} is not in a Window", object.Path());
    return *window;
}

}  // namespace

void WindowReaction::OnCreate() {
    // Throws when a window is required and there is none. Otherwise the reference may stay null,
    // and enabling and disabling then do nothing.
    _window = NeedsWindow() ? &WindowAround(Object()) : Object().FindInParents<Window>();
}

void WindowReaction::OnEnable() {
    if (!_window) return;
    _window->Opened().Add(this, &WindowReaction::OnOpened);
    _window->Closed().Add(this, &WindowReaction::OnClosed);
}

void WindowReaction::OnDisable() {
    if (!_window) return;
    _window->Opened().Remove(this, &WindowReaction::OnOpened);
    _window->Closed().Remove(this, &WindowReaction::OnClosed);
}

void ActivateGroupOnWindowOpenClose::Describe(Description<ActivateGroupOnWindowOpenClose>& type) {
    type.Field("delayOpen", &ActivateGroupOnWindowOpenClose::delayOpen).AtLeast(0);
    type.Field("delayClose", &ActivateGroupOnWindowOpenClose::delayClose).AtLeast(0);
}

// Both parameters are copied into the coroutine, so they outlast the handler that started it.
Routine ActivateGroupOnWindowOpenClose::SetActiveAfter(bool isActive, float delay) {
    co_await RealSeconds(delay);
    CanvasGroupExtensions::SetActive(Object().Get<CanvasGroup>(), isActive);
}

void AnimateWindowOpenClose::Describe(Description<AnimateWindowOpenClose>& type) {
    type.Field("animationOpen", &AnimateWindowOpenClose::animationOpen);
    type.Field("animationClose", &AnimateWindowOpenClose::animationClose);
    // The window must be on this same object, not merely above it, because the CanvasGroup
    // animated is the window's own.
    type.Check([](const AnimateWindowOpenClose& reaction) { reaction.Object().Get<Window>(); });
}

void AnimateWindowOpenClose::Play(const Ref<CanvasGroupAnimation>& animation) {
    // The alpha says whether the window is open, so an animation that is under way must not have the last word.
    CanvasGroup& group = Object().Get<CanvasGroup>();
    const float alpha = group.Alpha();
    // Completing a fade-out jumps to alpha 0. If the window has just been reopened, it would then
    // count as closed, so the alpha read before is put back.
    _playing.Complete();
    group.SetAlpha(alpha);
    // Without an animation the handle is emptied, so the next call has no old tween to complete.
    _playing = animation ? animation->Animate(group) : TweenHandle();
}

void EnableAnimationInWindow::OnOpened(Window&) {
    Object().Get<Animator>().SetEnabled(true);
}

void EnableAnimationInWindow::OnClosed(Window&) {
    Object().Get<Animator>().SetEnabled(false);
}

// Only opening is handled; closing the window leaves the system as it is.
void ParticleOnWindowOpen::OnOpened(Window&) {
    Object().Get<ParticleSystem>().Play();
}

void TweenAnimateWindow::Describe(Description<TweenAnimateWindow>& type) {
    type.Field("OnOpenTweenId", &TweenAnimateWindow::OnOpenTweenId);
    type.Field("OnClosedTweenId", &TweenAnimateWindow::OnClosedTweenId);
    type.Inject(&TweenAnimateWindow::Init);
}

void TweenAnimateWindow::Init() {
    Window& window = WindowAround(Object());
    window.Opened().Add(this, &TweenAnimateWindow::OnOpened);
    window.Closed().Add(this, &TweenAnimateWindow::OnClosed);
}

void TweenAnimateWindow::OnOpened(Window&) {
    if (!OnOpenTweenId.empty()) TweenWorld::Of(*this).RestartAll(OnOpenTweenId);
}

void TweenAnimateWindow::OnClosed(Window&) {
    if (!OnClosedTweenId.empty()) TweenWorld::Of(*this).PlayAll(OnClosedTweenId);
}

}  // namespace Pevrane::Common
