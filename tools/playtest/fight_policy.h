#pragma once

#include "lookout.h"
#include "policy.h"

namespace Pevrane {

/// How quick and how sure a player's hand is.
struct Skill {
    ScriptedFinger::Limits pace;
    float aimError = 0;         ///< degrees by which a touch, and the way of a stroke, may miss
    bool watchesVideos = true;  ///< whether the revive's video is watched, or declined
};

/// Keeps up with anything and goes where it aims: whether a level can be won at all.
inline constexpr Skill keenSkill{.pace = {.reactionTime = 0.25, .pressInterval = 1.0 / 3}};
/// Someone playing for fun: whether a level is too hard.
/// It declines the revive, so that a level it wins is one it won on its first life.
inline constexpr Skill casualSkill{
    .pace = {.reactionTime = 0.5, .pressInterval = 1 / 1.5}, .aimError = 4, .watchesVideos = false};

/// Plays to win at a human pace. It settles on a plan, takes a reaction time to begin it, and only then aims.
/// What it sees and chooses is the same at any skill; only the hand differs.
class FightPolicy final : public Policy {
public:
    FightPolicy(Session& session, RandomSource& random, const Skill& skill) : Policy(session, random), _skill(skill) {}

    Routine PlayLevel() override;

private:
    Routine CarryOut(Plan plan);
    Routine AnswerRevive();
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
    /// As seen from the eye, turned by up to the aim's error.
    Vector3 Missed(Vector3 point);
    /// To the right of the view and along it, ignoring height.
    Vector2 AlongView(Vector3 offset) const;
    float DotsPerInch() const;

    const Skill _skill;
    Lookout _lookout{_session};
};

}  // namespace Pevrane
