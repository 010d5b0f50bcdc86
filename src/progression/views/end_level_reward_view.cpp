/*
 * Plays the purse count at the end of a level. At GameOver it reads the round's coins and the
 * reward from the meta context, shows the purse without the reward, and then a routine reveals the
 * reward and counts it in before raising the final event.
 */
#include "progression/views/end_level_reward_view.h"

#include "common/text/numbered_format.h"
#include "engine/canvas/label.h"
#include "engine/tween/tweens.h"

namespace Pevrane {

void EndLevelRewardView::Describe(Description<EndLevelRewardView>& type) {
    type.Field("purse", &EndLevelRewardView::purse).Required();
    type.Field("reward", &EndLevelRewardView::reward).Required();
    type.Field("delay", &EndLevelRewardView::delay).AtLeast(0);
    type.Field("countTime", &EndLevelRewardView::countTime).AtLeast(0);
    type.Field("counted", &EndLevelRewardView::counted);
    type.Inject(&EndLevelRewardView::Init);
}

void EndLevelRewardView::Init(Contexts& contexts) {
    _contexts = &contexts;
    // Kept before AddReward replaces the label's text with the filled-in format.
    _rewardFormat = reward->Text();
    _listener.Renew(contexts.meta).AddAnyGameStateListener(this);
}

void EndLevelRewardView::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current != GameState::GameOver) return;
    const MetaContext& meta = _contexts->meta;
    const int whole = meta.hasRoundResources() ? meta.roundResources().values.at(ResourceType::Coin) : 0;
    const int added = meta.hasEndLevelReward() ? meta.endLevelReward().amount : 0;
    StopRoutines();
    // A count still running from an earlier GameOver would go on writing to the purse label.
    KillTweens(*this);
    reward->Object().SetActive(false);
    // The round's coins already include the reward: with 120 coins and a reward of 20, the purse
    // starts at 100 and counts up to 120.
    purse->SetText(std::to_string(whole - added));
    Start(AddReward(whole - added, added));
}

// Without a reward it skips both waits and raises the event at once, so listeners are told either
// way. Delays and tween run in unscaled time and finish even while the game's time scale is 0.
Routine EndLevelRewardView::AddReward(int collected, int added) {
    if (added > 0) {
        co_await RealSeconds(delay);
        reward->SetText(Common::FormatNumbered(_rewardFormat, {std::int64_t{added}}));
        reward->Object().SetActive(true);
        const Ref<Label> shown = purse;
        TweenValue<int>(*this, collected, collected + added, countTime,
                        [shown](int amount) {
                            // The label may be destroyed while the tween runs, hence the test.
                            if (shown) shown->SetText(std::to_string(amount));
                        })
            .WithEase(Ease::Linear)
            .InUnscaledTime();
        co_await RealSeconds(countTime);
    }
    counted.Raise();
}

}  // namespace Pevrane
