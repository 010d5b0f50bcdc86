#pragma once

#include "engine/platform/windowless_platform.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/routine.h"

namespace Engine {

/// Makes gestures out of real pointer events, one to a frame. Positions are pixels and times real seconds.
/// A gesture has reached the game when its routine ends.
class ScriptedFinger {
public:
    ScriptedFinger(WindowlessPlatform& platform, const Clock& clock) : _platform(platform), _clock(clock) {}

    Routine Press(Vector2 at);
    Routine DragTo(Vector2 to, float seconds);
    /// Does nothing when it is not down.
    Routine Release();

    Routine Tap(Vector2 at);
    Routine Swipe(Vector2 from, Vector2 to, float seconds);

    bool IsDown() const { return _isDown; }
    Vector2 Position() const { return _position; }

private:
    WindowlessPlatform& _platform;
    const Clock& _clock;
    Vector2 _position;
    bool _isDown = false;
};

}  // namespace Engine
