#pragma once

#include "session/session.h"

namespace Engine {
class Button;
}

namespace Pevrane {

/// A way of playing. It may read the world, but acts through the finger and the keys alone.
/// Its routines are stopped wherever they are once their purpose is served.
class Policy : public Referable {
public:
    /// The random numbers are the policy's own, so that the game draws the same ones whatever it does.
    Policy(Session& session, RandomSource& random) : _session(session), _random(random) {}

    /// From the main menu until the level ends.
    virtual Routine PlayLevel() = 0;
    /// From the level's end until the next has loaded. Presses continue.
    virtual Routine LeaveLevel();

protected:
    /// Taps the main menu until play begins.
    Routine StartLevel();
    /// The close button of a tutorial's clip, once it can be pressed; null while none is on show.
    const Button* ClipCloseButton() const;
    /// The buttons that a tap in their middle would press now.
    std::vector<Button*> ButtonsInReach() const;
    Routine Press(const Button& button);

    Session& _session;
    RandomSource& _random;
    ScriptedFinger& _finger = _session.Finger();
    Contexts& _contexts = _session.GetContexts();
};

/// Starts the level and then does nothing but close the tutorial's clips, as the game waits for that.
class IdlePolicy final : public Policy {
public:
    using Policy::Policy;

    Routine PlayLevel() override;
};

}  // namespace Pevrane
