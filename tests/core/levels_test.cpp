/*
 * Drives the level service through a list of four looping zones and checks which level comes next,
 * what is counted and saved, and how loads behave when they overlap, fail or start in a pause.
 * SetUp writes the scenes and the zone list and then boots with them. Loads take time, so the
 * tests wait for the service to finish or run on for a while before they look at the place.
 */
#include "core/levels/level_service.h"
#include "core/time/pause_service.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Four zones of 1, 10, 2 and 3 levels that loop from the second. A level's scene is named after its number.
class LevelsTest : public GameTest {
protected:
    void SetUp() override {
        std::string zones;
        for (const int levels : {1, 10, 2, 3}) {
            zones += "{levels: [";
            // Zones share the scenes 0 to 9, written again with the same text for each zone. The
            // quotes in the list keep a name such as 0 a string, and doubled braces are single
            // ones after formatting.
            for (int level = 0; level < levels; ++level) {
                Write(std::to_string(level), "objects: [{name: Thing, components: {SceneObjectEntity: }}]");
                zones += fmt::format("{{sceneName: '{}'}}, ", level);
            }
            zones += "]}, ";
        }
        Write("config/zones", "ZoneList: {loopAgainFrom: 1, loopRandom: true, zones: [" + zones + "]}");
        BootWithZones();
    }

    LevelService& Levels() { return Service<LevelService>(); }
    std::pair<int, int> Place() { return {Meta().currentZone().number, Meta().currentLevel().number}; }

    /// The service itself, which takes any numbers; the console's command refuses those of no level.
    void LoadStage(int zone, int level) {
        Levels().LoadLevel(zone, level);
        // A failed assertion returns from this function alone; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return !Levels().IsLoading(); }));
    }

    std::string OrderOf(int zone) {
        std::string order;
        for (int level = 0; level < 10; ++level) {
            // Each scene name is one digit, so the string reads as the order of a zone of ten
            // levels.
            order += Levels().GetRandomLevel(zone, level, Levels().GetZoneForLevel(zone)).sceneName;
        }
        return order;
    }
};

TEST_F(LevelsTest, ZonesLoopAndLoopedZonesAreShuffled) {
    const auto& zones = Service<ZoneList>().zones;
    int number = 0;
    // After the first pass the count goes round zones 1, 2 and 3, as loopAgainFrom is 1. Zones 1,
    // 4 and 7 are therefore the same zone of ten, and the orders below differ by the zone number
    // alone.
    for (const int index : {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}) {
        EXPECT_EQ(&Levels().GetZoneForLevel(number++), zones[index].Get());
    }
    EXPECT_EQ(OrderOf(1), "0123456789");
    EXPECT_EQ(OrderOf(4), "3610759248");
    EXPECT_EQ(OrderOf(7), "1048596723");
    Service<ZoneList>().loopRandom = false;
    EXPECT_EQ(OrderOf(4), "0123456789");
}

TEST_F(LevelsTest, CountsLoopsAndCompletedLevels) {
    struct Case {
        int zone, level, loops, completed;
    };
    // The total adds all levels of the zones before to the level reached. For 2, 1 that is 1 + 10
    // + 1 = 12. In zone 3 level 99 is held to 2, giving 13 + 2 = 15, and in zone 6 level -1
    // becomes 0, giving 16 + 10 + 2 = 28. One loop adds 15, so zone 7 starts at 31 and level 4
    // makes 35.
    for (const Case& row : {Case{0, 0, 0, 0}, Case{2, 1, 0, 12}, Case{3, 99, 0, 15}, Case{4, 0, 1, 16},
                            Case{6, -1, 1, 28}, Case{7, 4, 2, 35}}) {
        LoadStage(row.zone, row.level);
        EXPECT_EQ(Levels().ZoneLoopCount(), row.loops) << row.zone;
        EXPECT_EQ(Levels().GetTotalCompletedLevels(), row.completed) << row.zone;
    }

    // A zone before the start of the loop counts as no loop, never as a negative number of them.
    Service<ZoneList>().loopAgainFrom = 3;
    LoadStage(0, 0);
    EXPECT_EQ(Levels().ZoneLoopCount(), 0);
}

TEST_F(LevelsTest, AWinLeadsOnAndAFailureRestartsWithFreshEntities) {
    // This is the last of zone 3's three levels, so the win leads to zone 4. That zone is
    // shuffled, and its first level is scene 3.
    LoadStage(3, 2);
    StartPlay();
    Meta().ReplaceLevelProgress(1);
    RunSteps();
    EXPECT_EQ(State(), GameState::GameOver);
    EXPECT_EQ(Result(), GameResult::Success);

    Continue();
    EXPECT_EQ(Place(), std::pair(4, 0));
    EXPECT_EQ(GetRuntime().Scenes().ActiveScene().Name(), "3");
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_EQ(Result(), GameResult::None);
    EXPECT_EQ(Meta().levelProgress().value, 0);

    const Ref<GameEntity> linked = &EntityNamed("Thing");
    // One entity is tied to an object in the scene and the other stands alone; a restart must
    // remove both.
    const Ref<GameEntity> bare = &Game().CreateEntity();
    Command("SetGameState GameOver Failure false");
    Continue();
    EXPECT_EQ(Place(), std::pair(4, 0));
    EXPECT_FALSE(linked || bare);
    EXPECT_TRUE(EntityNamed("Thing").isEnabled());
}

TEST_F(LevelsTest, AWinIsSavedAtOnceAsTheLevelThatComesNext) {
    struct Case {
        int zone, level;
        std::pair<int, int> next;
    };
    // The rows cover a step within a zone, the end of a zone, the step into the loop and a step
    // inside it.
    for (const Case& row : {Case{1, 3, {1, 4}}, Case{1, 9, {2, 0}}, Case{3, 2, {4, 0}}, Case{6, 2, {7, 0}}}) {
        LoadStage(row.zone, row.level);
        StartPlay();
        Meta().ReplaceLevelProgress(1);
        RunSteps();
        ASSERT_EQ(Result(), GameResult::Success);

        // Ended without a chance to save, as by a crash on the win screen.
        Restart();
        BootWithZones();
        EXPECT_EQ(Place(), row.next) << row.zone << " " << row.level;
    }
}

TEST_F(LevelsTest, RequestsDuringALoadAreDropped) {
    Command("SetGameState GameOver Success false");
    do {
        // The request is made again at each step until the win has been taken up, so some requests
        // fall into the load. Acting on one of them later would lead past zone 1, level 0, or
        // leave a flag set.
        Input().isLoadLevelRequest(true);
        RunSteps();
    } while (Result() == GameResult::Success && Place() == std::pair(0, 0));
    RunSeconds(2);
    EXPECT_EQ(Place(), std::pair(1, 0));
    EXPECT_FALSE(Input().isLoadLevelRequest() || Meta().hasLevelLoading());
}

TEST_F(LevelsTest, ALoadThatFailsIsReportedOnceAndAnotherCanFollow) {
    // The scene of the current level is spoilt after the boot, so it is the reload that fails.
    Write("0", "objects: 7");
    Continue();
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("0.yaml:1:")));

    LoadStage(1, 1);
    EXPECT_NO_THROW(Object("Thing"));
}

TEST_F(LevelsTest, ALoadEndsAPause) {
    StartPlay();
    Service<PauseService>().SetPause(true);
    // Gives the pause time to bring the clock to a stop, so the load has to finish while scaled
    // time stands still.
    RunSeconds(0.5);
    LoadStage(1, 1);
    RunSeconds(0.5);
    EXPECT_FALSE(Game().isPaused());
    EXPECT_EQ(GetRuntime().Time().Scale(), 1);
}

}  // namespace
}  // namespace Pevrane
