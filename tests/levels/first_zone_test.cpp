#include "core/levels/level_service.h"
#include "engine/canvas/button.h"
#include "engine/tween/tween_world.h"
#include "feedback/slow_motion/slow_motion_config.h"
#include "force/swipe/force_swipe_config.h"
#include "player/player_config.h"
#include "session/resident_memory.h"
#include "support/game_test.h"
#include "support/shipped_levels.h"
#include "tutorial/play_video_tutorial.h"
#include "tutorial/tutorial_steps.h"
#include "ui/widgets/button_effects.h"

namespace Pevrane {
namespace {

class PlayingTest : public GameTest {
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
        // A tutorial's clip holds the level until the player closes it, which its button allows after a moment.
        for (PlayVideoTutorial* clip : GetRuntime().Scenes().FindAll<PlayVideoTutorial>()) {
            if (clip->fadeButton->Object().Get<Button>().Responds()) clip->FinishPlaying();
        }
    }

    bool IsWithinReach(const GameEntity& entity) {
        const Transform& transform = *entity.transform().instance;
        const Vector3 player = Game().playerEntity()->transform().instance->Position();
        return transform.Object().IsActive() &&
               Distance(transform.Position(), player) < Config<ForceSwipeConfig>().playerRange;
    }
};

class ShippedLevelTest : public PlayingTest, public testing::WithParamInterface<ShippedLevel> {};

// A lucky throw hides a runner that is stuck or a shooter that stands too far off, so this throws nothing.
TEST_P(ShippedLevelTest, EveryEnemyComesWithinReachByItself) {
    Config<PlayerConfig>().isPlayerImmortal = true;
    Config<SlowMotionConfig>().isSlowMotionEnabled = false;
    BootWithZones();
    Command(fmt::format("LoadStage {} {}", GetParam().zone, GetParam().level));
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

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, testing::ValuesIn(ShippedZones().Levels()), Engine::LevelName);

/// The canyon's last fight teaches the bazooka.
class BazookaStep : public PlayingTest {
protected:
    void SetUp() override {
        Config<PlayerConfig>().isPlayerImmortal = true;
        BootWithZones();
        Command("LoadStage 0 2");
        ASSERT_TRUE(RunUntil([&] { return !Service<LevelService>().IsLoading(); }));
        StartPlay();
    }

    bool InTheStep() { return Game().hasTutorial() && Game().tutorial().state == TutorialState::EnemyBazooka; }
    bool HintShows() {
        const auto hints = Object("Rockets").FindAllInChildren<TutorialStep>(Inactive::Include);
        return std::ranges::any_of(hints, [](const TutorialStep* hint) { return hint->Object().IsActive(); });
    }
    float Along() { return PositionOf("Player").z; }
    GameEntity& Bazooka() {
        for (GameEntity& enemy : Game().GetGroup(GameMatcher::Enemy)) {
            const SceneObject* object = &enemy.transform().instance->Object();
            while (object && object->Name() != "Rockets") object = object->Parent();
            if (object) return enemy;
        }
        throw std::runtime_error("the canyon has no bazooka");
    }
};

TEST_F(BazookaStep, ShowsItsHintAtItsFightUntilTheBazookaFalls) {
    ASSERT_TRUE(RunUntil(
        [&] {
            RemoveWhatIsWithinReach();
            return InTheStep();
        },
        120));
    EXPECT_TRUE(HintShows());
    EXPECT_NEAR(Along(), 87.2f, 1);

    // The fighters' rule above fells the bazooka once it takes aim, as its own rocket would.
    ASSERT_TRUE(RunUntil(
        [&] {
            RemoveWhatIsWithinReach();
            return !InTheStep();
        },
        30));
    EXPECT_EQ(Game().tutorial().state, TutorialState::Done);
    EXPECT_FALSE(HintShows());
    EXPECT_LT(Along(), 88.5f) << "the step should end at the kill, not further on";
}

TEST_F(BazookaStep, EndsPastItsFightForAPlayerWhoFelledTheBazookaBeforeIt) {
    Bazooka().isDead(true);
    ASSERT_TRUE(RunUntil(
        [&] {
            RemoveWhatIsWithinReach();
            return Along() > 90.5f || State() == GameState::GameOver;
        },
        120));
    EXPECT_EQ(Game().tutorial().state, TutorialState::Done);
    EXPECT_FALSE(HintShows());
}

/// What the game holds once a level has loaded and stood for a second.
struct Holdings {
    long residentKb = 0;
    std::size_t objects = 0;
    int entities = 0;
    int tweens = 0;
    int routines = 0;
};

class LevelLoadsTest : public GameTest {
protected:
    Holdings LoadAndCount(ShippedLevel place) {
        Command(fmt::format("LoadStage {} {}", place.zone, place.level));
        EXPECT_TRUE(RunUntil([&] { return !Service<LevelService>().IsLoading(); }));
        RunSteps(50);
        const Contexts& contexts = GetContexts();
        return {.residentKb = ResidentKilobytes(),
                .objects = GetRuntime().Scenes().Objects().size(),
                .entities = contexts.game.count() + contexts.input.count() + contexts.meta.count(),
                .tweens = GetRuntime().Get<TweenWorld>().LiveCount(),
                .routines = GetRuntime().Routines().Count()};
    }
};

TEST_F(LevelLoadsTest, LeaveNothingBehind) {
    BootWithZones();
    // Whole rounds of the levels, so that both counts are taken in the same level, and three at a time, since a level
    // holds two tweens fewer at every third visit.
    const std::vector<ShippedLevel> levels = ShippedZones().Levels();
    const int round = 3 * static_cast<int>(levels.size());
    const auto roundsOf = [&](int loads) { return (loads + round - 1) / round * round; };
    Holdings early;
    for (int load = 1; load <= roundsOf(20); ++load) early = LoadAndCount(levels[load % levels.size()]);
    Holdings late;
    for (int load = roundsOf(20) + 1; load <= roundsOf(200); ++load) late = LoadAndCount(levels[load % levels.size()]);

    EXPECT_EQ(late.objects, early.objects);
    EXPECT_EQ(late.entities, early.entities);
    EXPECT_EQ(late.tweens, early.tweens);
    EXPECT_EQ(late.routines, early.routines);
#ifndef __SANITIZE_ADDRESS__  // which keeps freed memory aside for a while
    EXPECT_LE(late.residentKb, early.residentKb * 105 / 100) << "after 20 loads " << early.residentKb << " kB";
#endif
}

}  // namespace
}  // namespace Pevrane
