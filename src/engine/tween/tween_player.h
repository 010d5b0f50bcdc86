#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/wired_event.h"
#include "engine/tween/tween_handle.h"

namespace Engine {

/// Base of the tweens that designers set up as components. The tween outlives its completion and dies with the
/// component.
class TweenPlayer : public Behaviour {
public:
    static void Describe(Description<TweenPlayer>& type);

    void OnCreate() override;
    void OnEnable() override;

    /// Made, paused, on first use. Dead after a kill, until `Restart` makes another.
    TweenHandle Handle();

    void Play() { Handle().Play(); }
    void PlayBackwards() { Handle().PlayBackwards(); }
    void Pause() { Handle().Pause(); }
    void Rewind() { Handle().Rewind(); }
    void Complete() { Handle().Complete(); }
    void Kill() { Handle().Kill(); }
    void Restart();

    Ease ease = Ease::OutQuad;
    float delay = 0;  ///< seconds
    int loops = 1;    ///< -1 for ever
    LoopMode loopMode = LoopMode::Repeat;
    std::string id;
    bool unscaledTime = false;
    bool playOnEnable = false;  ///< restarts each time

    WiredEvent<> looped;
    WiredEvent<> completed;
    WiredEvent<> rewound;

protected:
    /// Makes the bare tween, which is then given the settings above.
    virtual TweenHandle MakeTween() = 0;
    /// Replaces the tween with a new, paused one.
    void Remake();

private:
    std::optional<TweenHandle> _tween;
};

}  // namespace Engine
