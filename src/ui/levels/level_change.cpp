/*
 * Covers the screen during level loads and lets a button ask for one. Each announced load starts a
 * CoverDuring routine that fades in, waits for the task and fades out on success, with
 * LoadingWindow doing both by its Window.
 */
#include "ui/levels/level_change.h"

#include "common/gui/windows/window.h"
#include "core/time/pause_service.h"
#include "engine/canvas/button.h"

namespace Pevrane {

void LoadingCover::Describe(Description<LoadingCover>& type) {
    type.Inject(&LoadingCover::Init);
}

void LoadingCover::Init(Contexts& contexts) {
    _listener.Renew(contexts.meta).AddAnyLevelLoadingListener(this);
    FadeOut();
}

// The task is taken by value, so the routine's frame keeps it while it waits and does not depend
// on the listener's reference.
Routine LoadingCover::CoverDuring(Task<> load) {
    FadeIn();
    // Not awaited, or every cover would report a failure once more.
    co_await Until([&load] { return load.IsCompleted(); });
    if (!load.IsFaulted()) FadeOut();
}

void LoadingWindow::FadeIn() {
    Object().Get<Common::Window>().Open();
}

void LoadingWindow::FadeOut() {
    Object().Get<Common::Window>().Close();
}

void ContinueGameRequestButton::Describe(Description<ContinueGameRequestButton>& type) {
    type.Inject(&ContinueGameRequestButton::_contexts);
    type.Inject(&ContinueGameRequestButton::_pauseService);
}

void ContinueGameRequestButton::OnCreate() {
    Object().Get<Button>().onClick.Add(this, &ContinueGameRequestButton::Click);
}

void ContinueGameRequestButton::Click() {
    // Until the contexts are injected, a click does nothing.
    if (!_contexts) return;
    _pauseService->SetPause(false);
    _contexts->input.isLoadLevelRequest(true);
}

}  // namespace Pevrane
