#pragma once

#include "engine/platform/windowless_platform.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/routine.h"

namespace Engine {

/// Makes gestures out of real pointer events, one to a frame. Positions are pixels and times real seconds.
/// A gesture has reached the game when its routine ends.
class ScriptedFinger {
public:
    /// Holds it to a person's pace. Without any, it is as quick as the frames.
    struct Limits {
        double reactionTime = 0;
        double pressInterval = 0;  ///< the least from one press to the next, which waits if it must
    };

    ScriptedFinger(WindowlessPlatform& platform, const Clock& clock) : _platform(platform), _clock(clock) {}

    void SetLimits(const Limits& limits) { _limits = limits; }
    /// For when something has been noticed. Ends once the finger may press, so that it can be aimed then.
    Routine React();

    Routine Press(Vector2 at);
    Routine DragTo(Vector2 to, float seconds);
    /// Does nothing when it is not down.
    Routine Release();

    Routine Tap(Vector2 at);
    Routine Swipe(Vector2 from, Vector2 to, float seconds);

    bool IsDown() const { return _isDown; }
    Vector2 Position() const { return _position; }

private:
    Routine WaitUntilReady();

    WindowlessPlatform& _platform;
    const Clock& _clock;
    Limits _limits;
    double _readyAt = 0;
    Vector2 _position;
    bool _isDown = false;
};

}  // namespace Engine
