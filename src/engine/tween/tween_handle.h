#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/tween/ease.h"

namespace Engine {

class Sequence;
class Tween;

enum class LoopMode { Repeat, Yoyo };
void Describe(EnumDescription<LoopMode>& type);

/// A number of loops that never runs out.
inline constexpr int endlessLoops = -1;

/// Sets up and steers a tween. It can be kept and copied freely: once the tween is dead, every call does nothing.
///
/// A new tween plays at once, in scaled time, with Ease::OutQuad, and dies when it completes or its target does.
///
///     TweenScale(coin, Vector3(0), 0.1f).WithEase(Ease::InBack).OnComplete({this, &Coin::Vanish});
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween& tween);

    TweenHandle WithEase(Ease ease) const;
    TweenHandle WithDelay(float seconds) const;
    /// Throws unless `count` is positive or `endlessLoops`.
    TweenHandle WithLoops(int count, LoopMode mode = LoopMode::Repeat) const;
    /// A name by which the TweenWorld restarts or plays it.
    TweenHandle WithId(std::string id) const;
    TweenHandle InUnscaledTime(bool unscaled = true) const;
    /// Lets it outlive its completion, to be played again.
    TweenHandle KeepAlive() const;
    /// Makes it die with `owner` as well as with its target.
    TweenHandle OwnedBy(const Referable& owner) const;

    // Each adds a handler, which may do anything to this tween or others. None is called once the target is gone.
    /// Each time it sets off, in either direction, after any delay.
    TweenHandle OnPlay(Callback<> callback) const;
    /// In each frame in which it finishes a loop, the last one included.
    TweenHandle OnLoop(Callback<> callback) const;
    TweenHandle OnComplete(Callback<> callback) const;
    /// When `Rewind` or playing backwards brings it to its start.
    TweenHandle OnRewind(Callback<> callback) const;
    TweenHandle OnKill(Callback<> callback) const;

    /// Goes on forwards from where it is. A complete tween stays so.
    TweenHandle Play() const;
    /// Runs back to its start and waits there.
    TweenHandle PlayBackwards() const;
    TweenHandle Pause() const;
    /// Shows its start at once and plays from there, delay included. It keeps the ends that it had the first time.
    TweenHandle Restart() const;
    /// Shows its start and waits there.
    TweenHandle Rewind() const;
    /// Jumps to its end, with the callbacks of getting there. An endless tween has none and goes on.
    TweenHandle Complete() const;
    /// Leaves the target as it is.
    void Kill() const;

    /// Its own speed, on top of the clock's; 0 holds it still.
    float TimeScale() const;
    TweenHandle SetTimeScale(float scale) const;

    bool IsAlive() const { return Get() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    int CompletedLoops() const;

protected:
    /// Null once it is dead.
    Tween* Get() const;

private:
    friend class SequenceHandle;

    template <class Action>
    TweenHandle Apply(Action action) const;

    Ref<Tween> _tween;
};

/// Steers tweens that run on one timeline. A tween that joins is from then on steered by the sequence alone, and dies
/// with it; give it its delay and its loops first. It must not be endless.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Sequence& sequence);

    /// Starts the tween when everything before it has ended.
    SequenceHandle Append(TweenHandle tween) const;
    SequenceHandle Insert(double seconds, TweenHandle tween) const;
    /// Called each time the sequence passes that moment forwards.
    SequenceHandle InsertCall(double seconds, Callback<> callback) const;
};

}  // namespace Engine
