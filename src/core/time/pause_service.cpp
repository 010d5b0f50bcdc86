#include "core/time/pause_service.h"

#include "engine/tween/tweens.h"

namespace Pevrane {
namespace {

constexpr float easeTime = 0.2f;  ///< real seconds

}  // namespace

void PauseService::Describe(Description<PauseService>& type) {
    type.Inject(&PauseService::Init);
}

void PauseService::Init(Contexts& contexts, Runtime& runtime) {
    _contexts = &contexts;
    _runtime = &runtime;
    contexts.game.GetGroup(GameMatcher::Paused).OnEntityRemoved(this, &PauseService::OnPauseLifted);
}

void PauseService::SetPause(bool value) {
    if (value == IsPaused()) return;
    _holdsTime = true;
    _contexts->game.isPaused(value);
    if (value) EaseTimeScale(0, Ease::OutQuad);
}

// A level load or a closing dialog also takes the flag away, and time must not stay stopped without it.
void PauseService::OnPauseLifted(GameEntity&) {
    if (std::exchange(_holdsTime, false)) EaseTimeScale(1, Ease::InQuad);
}

void PauseService::EaseTimeScale(float scale, Ease ease) {
    Clock& clock = _runtime->Time();
    _tween.Kill();
    _tween = TweenValue(*this, clock.Scale(), scale, easeTime, [&clock](float value) { clock.SetScale(value); })
                 .WithEase(ease)
                 .InUnscaledTime();
}

}  // namespace Pevrane
