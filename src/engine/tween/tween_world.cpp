/*
 * Holds tweens from `Adopt` until a sweep frees them. The runtime's tween phase calls `Update`,
 * which advances the playing ones and then sweeps out the killed. The operations by id or target
 * only change a tween's state and leave the list's length to `Sweep`.
 */
#include "engine/tween/tween_world.h"

#include "engine/scene/runtime.h"

namespace Engine {

TweenWorld::TweenWorld(Runtime& runtime) : _runtime(runtime) {
    runtime.On(Phase::Tweens).Add(this, &TweenWorld::Update);
}

TweenWorld& TweenWorld::Of(const Referable& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    return (component ? component->GetRuntime() : Runtime::Current()).Get<TweenWorld>();
}

Tween& TweenWorld::Adopt(std::unique_ptr<Tween> tween) {
    tween->_log = &_runtime.Log();
    return *_tweens.emplace_back(std::move(tween));
}

/// Leaves out the tweens that are made on the way.
template <class Visit>
void TweenWorld::ForEachAlive(Visit visit) {
    // A visit may make tweens and so reallocate the list, which would break iterators. The index
    // survives that, and the tweens themselves stay put behind their pointers. The count is taken
    // beforehand, so newcomers wait for the next pass.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        if (_tweens[i]->IsAlive()) visit(*_tweens[i]);
    }
}

void TweenWorld::RestartAll(std::string_view id) {
    ForEachAlive([id](Tween& tween) {
        if (tween.AnswersTo(id)) tween.Restart();
    });
}

void TweenWorld::PlayAll(std::string_view id) {
    ForEachAlive([id](Tween& tween) {
        if (tween.AnswersTo(id)) tween.Play(false);
    });
}

void TweenWorld::KillAll(const Referable& target) {
    ForEachAlive([lifetime = target.GetLifetime()](Tween& tween) {
        if (tween._target.GetLifetime() == lifetime) tween.Kill();
    });
}

int TweenWorld::LiveCount() const {
    return static_cast<int>(std::ranges::count_if(_tweens, [](const auto& tween) { return tween->IsAlive(); }));
}

void TweenWorld::Update() {
    const float scaled = _runtime.Time().Delta();
    const float unscaled = _runtime.Time().UnscaledDelta();
    ForEachAlive([=](Tween& tween) {
        // Members of a sequence are passed over here, or they would advance on their own as well.
        if (!tween._isPlaying || tween._inSequence) return;
        try {
            tween.Advance(tween._unscaled ? unscaled : scaled);
        } catch (...) {
            // It would only fail again in every frame.
            tween.Report(std::current_exception());
            tween.Kill();
        }
    });
    Sweep();
}

void TweenWorld::Sweep() {
    // A sequence that has lost its target still has to take its members along.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        if (_tweens[i]->IsOrphan()) _tweens[i]->Kill();
    }
    // Runs after the loop above, so orphans killed there go in the same sweep.
    std::erase_if(_tweens, [](const auto& tween) { return tween->_isKilled; });
}

}  // namespace Engine
