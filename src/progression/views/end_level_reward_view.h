#pragma once

#include "core/entities/listener_entity.h"
#include "engine/scene/wired_event.h"

namespace Engine {
class Label;
}

namespace Pevrane {

/// Shows, as a level is won, what the player collected, and then the reward for the win being added to it: `reward`
/// appears with its text as a format for the reward ({0}), and `purse` counts up to the whole purse.
class EndLevelRewardView final : public Behaviour, public IAnyGameStateListener {
public:
    static void Describe(Description<EndLevelRewardView>& type);

    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

    Ref<Label> purse;
    Ref<Label> reward;     ///< its object is inactive unless there is a reward
    float delay = 0;       ///< real seconds before the reward appears
    float countTime = 0;   ///< real seconds in which the purse takes it in
    WiredEvent<> counted;  ///< once the purse is whole

private:
    void Init(Contexts& contexts);
    Routine AddReward(int collected, int added);

    Contexts* _contexts = nullptr;
    MetaListener _listener;
    std::string _rewardFormat;
};

}  // namespace Pevrane
