/*
 * Turns elapsed time into a loop number and an eased progress, and raises the callbacks on the
 * way. Advance handles speed, direction and delay, then hands over to Seek, or to Rewind at the
 * start; Seek shows the moment and calls Arrive at the end. Callbacks may steer or kill the tween,
 * so steering raises `_revision`, and code that has run one compares it before going on.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/scene/behaviour.h"

namespace Engine {

Tween::Tween(const Referable& target, float seconds) : _target(&target), _seconds(seconds) {
    if (!std::isfinite(seconds) || seconds < 0) throw Error("a tween cannot last {} seconds", seconds);
}

double Tween::TotalSeconds() const {
    // Tested before endlessness, so Seek finds a tween without length at its end and does not
    // divide by zero.
    if (_seconds == 0) return 0;
    return _loops == endlessLoops ? std::numeric_limits<double>::infinity() : _seconds * _loops;
}

void Tween::Advance(float seconds) {
    const double step = double{seconds} * _timeScale;
    if (_isBackwards) return step < _time ? Seek(_time - step) : Rewind();

    const unsigned revision = _revision;
    if (std::exchange(_isFresh, false)) ShowStart();
    if (WasInterrupted(revision)) return;

    // With a delay of 0.5, 0.4 already waited and a step of 0.25, 0.1 is still waited and 0.15 is
    // played.
    const double waiting = _isUnderWay ? 0 : std::max(_delay - _waited, 0.0);
    _waited += step;
    if (step >= waiting) Seek(_time + step - waiting);
}

void Tween::Seek(double time) {
    const unsigned revision = _revision;
    _isFresh = false;
    _isUnderWay = true;
    if (std::exchange(_isSettingOff, false)) _played.Raise();
    if (WasInterrupted(revision)) return;

    const bool atEnd = time >= TotalSeconds();
    // With three loops of 2 seconds, time 5 gives 2.5: loop 2, halfway. Time 6 gives 3, less one:
    // loop 2 at progress 1, not the start of a fourth.
    const double loops = atEnd ? std::max(_loops, 1) : time / _seconds;
    const int loop = static_cast<int>(std::min(loops, 1e9)) - (atEnd ? 1 : 0);
    const bool hasLooped = loop > _loop;
    // Going forwards leaves a plain loop at its end and a mirrored one at its start; going
    // backwards swaps the two.
    if (loop != _loop) LeaveLoop(hasLooped != IsMirrored(_loop));
    if (WasInterrupted(revision)) return;

    _time = std::min(time, TotalSeconds());
    _loop = loop;
    _isComplete = false;
    const auto progress = static_cast<float>(loops - loop);
    Show(Eased(_ease, IsMirrored(loop) ? 1 - progress : progress));
    if (WasInterrupted(revision)) return;

    if (atEnd) {
        Arrive();
    } else if (hasLooped) {
        _looped.Raise();
    }
}

// A handler that restarts the tween takes its completion back, and so saves it.
void Tween::Arrive() {
    _isComplete = true;
    _isPlaying = false;
    _looped.Raise();
    if (_isComplete && IsAlive()) _completed.Raise();
    if (_isComplete && !_keptAlive && !_inSequence) Kill();
}

void Tween::Reset() {
    ++_revision;
    _time = _waited = 0;
    _loop = 0;
    _isFresh = _isUnderWay = _isComplete = false;
    _isSettingOff = true;
    ShowStart();
}

void Tween::Listen(Event<>& event, Callback<> callback) {
    event.Add([this, callback = std::move(callback)] {
        try {
            // Tests for an orphan rather than for life, since Kill marks the tween dead before it
            // raises `_killed`.
            if (!IsOrphan()) callback();
        } catch (...) {
            Report(std::current_exception());
        }
    });
}

void Tween::Report(const std::exception_ptr& failure) const {
    _log->Report(failure, _target ? "a tween of " + Identify(*_target) : "a tween");
}

void Tween::Play(bool backwards) {
    if (_isPlaying ? _isBackwards == backwards : _isComplete && !backwards) return;
    ++_revision;
    _isPlaying = _isSettingOff = true;
    _isBackwards = backwards;
    _isComplete = false;
}

void Tween::Pause() {
    ++_revision;
    _isPlaying = false;
}

void Tween::Restart() {
    _isPlaying = true;
    _isBackwards = false;
    Reset();
}

void Tween::Rewind() {
    // Read before Reset clears it; a tween still in its delay has nothing to rewind and raises
    // nothing.
    const bool hadLeft = _isUnderWay;
    _isPlaying = _isBackwards = false;
    Reset();
    if (hadLeft && IsAlive()) _rewound.Raise();
}

void Tween::Complete() {
    if (_isComplete || std::isinf(TotalSeconds())) return;
    // Raised before Seek takes its own reading, so a Seek already under way stops but this one
    // runs through.
    ++_revision;
    _isBackwards = false;
    Seek(TotalSeconds());
}

void Tween::Kill() {
    if (std::exchange(_isKilled, true)) return;
    OnKilled();
    _killed.Raise();
}

}  // namespace Engine
