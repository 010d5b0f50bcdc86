#pragma once

#include "lookout.h"
#include "policy.h"

namespace Pevrane {

/// Plays to win at a human pace. It settles on a plan, takes a reaction time to begin it, and only then aims.
class FightPolicy final : public Policy {
public:
    using Policy::Policy;

    Routine PlayLevel() override;

private:
    Routine CarryOut(Plan plan);
    Routine AcceptRevive();
    Routine PressFrenzy();
    Routine Swipe(Mark touched, Mark goal);
    Routine Throw(Mark touched, Mark goal);
    /// Fires a turret's head that has come off in a grab until it is spent, and then throws it.
    Routine Wield();

    /// Where the finger must go for the held cluster to have the goal straight ahead.
    Vector2 PixelToLineUpWith(Vector3 goal) const;
    /// Where the finger must go for the held head to face the goal.
    Vector2 PixelToAimAt(const GameEntity& held, Vector3 goal) const;
    /// Whether the gun of what is held has fired all it had.
    bool IsSpent(const GameEntity& held) const;
    Vector2 PixelOf(Vector3 point) const;
    /// To the right of the view and along it, ignoring height.
    Vector2 AlongView(Vector3 offset) const;
    float DotsPerInch() const;

    Lookout _lookout{_session};
};

}  // namespace Pevrane
