#include "core/levels/level_service.h"
#include "feedback/slow_motion/slow_motion_config.h"
#include "force/swipe/force_swipe_config.h"
#include "player/player_config.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

class FirstZoneTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Kills what a player could who has no prop left, and breaks the walls that a swipe could.
    void RemoveWhatIsWithinReach() {
        for (GameEntity& enemy : Game().GetGroup(GameMatcher::Enemy)) {
            const bool fires = enemy.isAggro() && enemy.isPlayerInRange() && !enemy.isLineOfSightOccluded();
            if (IsWithinReach(enemy) || (fires && !enemy.hasArmoured())) enemy.isDead(true);
        }
        for (GameEntity& brick : Game().GetGroup(GameMatcher::Destructible)) {
            if (IsWithinReach(brick)) brick.isTornApart(true);
        }
    }

    bool IsWithinReach(const GameEntity& entity) {
        const Transform& transform = *entity.transform().instance;
        const Vector3 player = Game().playerEntity()->transform().instance->Position();
        return transform.Object().IsActive() &&
               Distance(transform.Position(), player) < Config<ForceSwipeConfig>().playerRange;
    }
};

// A lucky throw hides a runner that is stuck or a shooter that stands too far off, so this throws nothing.
TEST_P(FirstZoneTest, EveryEnemyComesWithinReachByItself) {
    Config<PlayerConfig>().isPlayerImmortal = true;
    Config<SlowMotionConfig>().isSlowMotionEnabled = false;
    BootWithZones();
    Command(fmt::format("LoadStage 0 {}", GetParam()));
    ASSERT_TRUE(RunUntil([&] { return !Service<LevelService>().IsLoading(); }));
    StartPlay();

    RunUntil(
        [&] {
            RemoveWhatIsWithinReach();
            return State() == GameState::GameOver;
        },
        90);
    EXPECT_EQ(Result(), GameResult::Success) << "held up at " << testing::PrintToString(PositionOf("Player"));
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstZoneTest, testing::Range(0, 5));

}  // namespace
}  // namespace Pevrane
