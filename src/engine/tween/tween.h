#pragma once

#include <algorithm>
#include <exception>

#include "engine/tween/tween_handle.h"

namespace Engine {

class Logbook;

/// The timeline that every kind of tween shares: delay, loops, direction and callbacks. A derived class says what a
/// moment of it looks like. The TweenWorld owns it, and everybody else uses a TweenHandle.
class Tween : public Referable {
public:
    /// Throws for a negative or endless duration.
    Tween(const Referable& target, float seconds);

protected:
    /// `progress` runs from 0 to 1 in each loop and has been eased.
    virtual void Show(float progress) = 0;
    /// Shows the start, if that is known yet.
    virtual void ShowStart() {}
    /// Runs out the loop that is being left, before a moment of another is shown.
    virtual void LeaveLoop(bool /*atEnd*/) {}
    virtual void OnKilled() {}

    Ease _ease = Ease::OutQuad;

private:
    friend class Sequence;
    friend class SequenceHandle;
    friend class TweenHandle;
    friend class TweenWorld;

    bool IsAlive() const { return !_isKilled && !IsOrphan(); }
    bool IsOrphan() const { return !_target || (_owner.IsSet() && !_owner.IsAlive()); }
    /// Whether somebody has steered or ended it since `_revision` had that value.
    bool WasInterrupted(unsigned revision) const { return _revision != revision || !IsAlive(); }
    bool AnswersTo(std::string_view id) const { return !_id.empty() && _id == id && !_inSequence; }
    double TotalSeconds() const;
    int CompletedLoops() const { return _isComplete ? std::max(_loops, 1) : _loop; }
    bool IsMirrored(int loop) const { return _loopMode == LoopMode::Yoyo && loop % 2 == 1; }

    void Advance(float seconds);
    void Seek(double time);
    void Arrive();
    void Reset();
    void Listen(Event<>& event, Callback<> callback);
    void Report(const std::exception_ptr& failure) const;

    void Play(bool backwards);
    void Pause();
    void Restart();
    void Rewind();
    void Complete();
    void Kill();

    Logbook* _log = nullptr;
    Ref<const Referable> _target;
    Lifetime _owner;
    std::string _id;
    double _seconds;  ///< of one loop
    float _delay = 0;
    float _timeScale = 1;
    int _loops = 1;
    LoopMode _loopMode = LoopMode::Repeat;
    bool _unscaled = false;
    bool _keptAlive = false;
    bool _inSequence = false;

    double _time = 0;  ///< since the end of the delay, over all loops
    double _waited = 0;
    int _loop = 0;
    unsigned _revision = 0;
    bool _isFresh = true;  ///< has shown nothing yet
    bool _isUnderWay = false;
    bool _isPlaying = true;
    bool _isSettingOff = true;
    bool _isBackwards = false;
    bool _isComplete = false;
    bool _isKilled = false;

    Event<> _played;
    Event<> _looped;
    Event<> _completed;
    Event<> _rewound;
    Event<> _killed;
};

}  // namespace Engine
