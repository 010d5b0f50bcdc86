/*
 * Passes each call on a handle to its tween if that is still alive, and otherwise does nothing or
 * answers with zero or false. Setters and steering go through Apply, which returns a handle to the
 * same tween, so calls can be chained even after its death. SequenceHandle adds the joining of
 * tweens, which hands their steering over to the sequence.
 */
#include "engine/tween/tween_handle.h"

#include "engine/reflect/codec.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace Engine {

void Describe(EnumDescription<LoopMode>& type) {
    type.Values({"Repeat", "Yoyo"});
}

TweenHandle::TweenHandle(Tween& tween) : _tween(&tween) {}

Tween* TweenHandle::Get() const {
    // Death is checked as well as the reference, because a killed or orphaned tween may still
    // exist for a while.
    return _tween && _tween->IsAlive() ? _tween.Get() : nullptr;
}

// The action may run callbacks that replace or free this very handle, so the copy is taken first.
template <class Action>
TweenHandle TweenHandle::Apply(Action action) const {
    const TweenHandle self = *this;
    // std::invoke takes lambdas and member functions such as `&Tween::Pause` alike.
    if (Tween* tween = Get()) std::invoke(action, *tween);
    return self;
}

TweenHandle TweenHandle::WithEase(Ease ease) const {
    return Apply([&](Tween& tween) { tween._ease = ease; });
}

TweenHandle TweenHandle::WithDelay(float seconds) const {
    // A sequence adds the delay to the start it stores on joining, so a later change does not move
    // the member.
    return Apply([&](Tween& tween) { tween._delay = std::max(seconds, 0.0f); });
}

TweenHandle TweenHandle::WithLoops(int count, LoopMode mode) const {
    // Checked outside Apply, so a bad count throws even on a dead handle.
    if (count < 1 && count != endlessLoops) throw Error("a tween cannot loop {} times", count);
    return Apply([&](Tween& tween) {
        tween._loops = count;
        tween._loopMode = mode;
    });
}

TweenHandle TweenHandle::WithId(std::string id) const {
    return Apply([&](Tween& tween) { tween._id = std::move(id); });
}

TweenHandle TweenHandle::InUnscaledTime(bool unscaled) const {
    return Apply([&](Tween& tween) { tween._unscaled = unscaled; });
}

TweenHandle TweenHandle::KeepAlive() const {
    return Apply([](Tween& tween) { tween._keptAlive = true; });
}

TweenHandle TweenHandle::OwnedBy(const Referable& owner) const {
    // Replaces an earlier owner; the target goes on counting beside it.
    return Apply([&](Tween& tween) { tween._owner = owner.GetLifetime(); });
}

TweenHandle TweenHandle::OnPlay(Callback<> callback) const {
    return Apply([&](Tween& tween) { tween.Listen(tween._played, std::move(callback)); });
}

TweenHandle TweenHandle::OnLoop(Callback<> callback) const {
    return Apply([&](Tween& tween) { tween.Listen(tween._looped, std::move(callback)); });
}

TweenHandle TweenHandle::OnComplete(Callback<> callback) const {
    return Apply([&](Tween& tween) { tween.Listen(tween._completed, std::move(callback)); });
}

TweenHandle TweenHandle::OnRewind(Callback<> callback) const {
    return Apply([&](Tween& tween) { tween.Listen(tween._rewound, std::move(callback)); });
}

TweenHandle TweenHandle::OnKill(Callback<> callback) const {
    return Apply([&](Tween& tween) { tween.Listen(tween._killed, std::move(callback)); });
}

TweenHandle TweenHandle::Play() const {
    return Apply([](Tween& tween) { tween.Play(false); });
}

TweenHandle TweenHandle::PlayBackwards() const {
    return Apply([](Tween& tween) { tween.Play(true); });
}

TweenHandle TweenHandle::Pause() const {
    return Apply(&Tween::Pause);
}

TweenHandle TweenHandle::Restart() const {
    return Apply(&Tween::Restart);
}

TweenHandle TweenHandle::Rewind() const {
    return Apply(&Tween::Rewind);
}

TweenHandle TweenHandle::Complete() const {
    return Apply(&Tween::Complete);
}

TweenHandle TweenHandle::SetTimeScale(float scale) const {
    // Time cannot be turned round by a negative scale, which becomes 0; PlayBackwards does that.
    return Apply([&](Tween& tween) { tween._timeScale = std::max(scale, 0.0f); });
}

void TweenHandle::Kill() const {
    Apply(&Tween::Kill);
}

float TweenHandle::TimeScale() const {
    return IsAlive() ? _tween->_timeScale : 0;
}

bool TweenHandle::IsPlaying() const {
    return IsAlive() && _tween->_isPlaying;
}

bool TweenHandle::IsComplete() const {
    return IsAlive() && _tween->_isComplete;
}

int TweenHandle::CompletedLoops() const {
    return IsAlive() ? _tween->CompletedLoops() : 0;
}

SequenceHandle::SequenceHandle(Sequence& sequence) : TweenHandle(sequence) {}

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
    // The length is the latest end of any member: after spans of 0 to 1 and 0.5 to 3, the next one
    // starts at 3, plus its own delay.
    return Insert(IsAlive() ? _tween->_seconds : 0, tween);
}

SequenceHandle SequenceHandle::Insert(double seconds, TweenHandle tween) const {
    if (!IsAlive()) {
        // A new tween plays at once, so without a sequence to hold it back it would run on its
        // own.
        tween.Kill();
    } else if (tween.IsAlive()) {
        // The cast holds because the only constructor that sets a tween takes a Sequence.
        static_cast<Sequence&>(*_tween).Insert(seconds, *tween._tween);
    }
    return *this;
}

SequenceHandle SequenceHandle::InsertCall(double seconds, Callback<> callback) const {
    if (!IsAlive()) return *this;
    // An empty sequence has no length, so it completes as soon as its moment is reached, which
    // makes the call. Going back before that moment resets it, ready to call again.
    return Insert(seconds, TweenSequence(*_tween->_target).OnComplete(std::move(callback)));
}

}  // namespace Engine
