#pragma once

#include "core/loop/systems.h"

namespace Pevrane {

/// Keeps the enemies that are about to wake asleep while a step waits for the player: until the player has tried
/// a gesture since the step began, or has let a while go by, so that a player who only watches still meets the fight.
/// Only a group with a wake delay waits, since one without wakes in the step in which it is reached.
class TutorialPatienceSystem final : public GameplaySystem {
public:
    /// Seconds of scaled time, so that a clip's pause does not count.
    static constexpr float patience = 10;

    using GameplaySystem::GameplaySystem;
    static void Describe(Description<TutorialPatienceSystem>& type);

private:
    void Step() override;
    bool HasTried() const;

    const GameGroup _waking =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::EnemyGroup, GameMatcher::Timeout));
    const FrameTimer* _timer = nullptr;
    Ref<GameEntity> _holder;  ///< of the tutorial, which is new in each level
    TutorialState _step = TutorialState::None;
    float _stepBegan = 0;
    bool _tried = false;
};

}  // namespace Pevrane
