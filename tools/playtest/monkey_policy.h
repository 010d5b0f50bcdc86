#pragma once

#include "policy.h"

namespace Pevrane {

/// Touches, presses and interrupts the game at random, to find what breaks.
class MonkeyPolicy final : public Policy {
public:
    using Policy::Policy;

    Routine PlayLevel() override { return Flail(); }
    Routine LeaveLevel() override { return Flail(); }

private:
    Routine Flail();

    Routine Tap() { return _finger.Tap(AnyPixel()); }
    Routine TapWithinOneFrame();
    Routine Swipe();
    Routine HoldAndDrag();
    Routine PressButton();
    Routine PressKey();
    Routine GoToBackground();
    Routine Rest();

    Vector2 AnyPixel();
};

}  // namespace Pevrane
