/*
 * Boots the game in a test and checks how it starts from stored numbers and content, how it saves
 * at the end of a level and how it reports what goes wrong. Content files and store values are
 * written first and the boot comes after them, since booting reads them. Restart stands for a new
 * launch: written files and saved values outlast it, the running state does not.
 */
#include <climits>

#include "core/boot/boot_loading_screen_view.h"
#include "core/levels/level_service.h"
#include "engine/platform/key_value_store.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class BootTest : public GameTest {
protected:
    KeyValueStore& Store() { return GetRuntime().Get<KeyValueStore>(); }

    void WriteTwoLevels() {
        Write("levels/a", "objects: [{name: A}]");
        Write("levels/b", "objects: [{name: B}]");
        Write("config/zones", "ZoneList: {zones: [{levels: [{sceneName: levels/a}, {sceneName: levels/b}]}]}");
    }
};

TEST_F(BootTest, GoesFromNoStateThroughTheMenuToTheStoredStateAndThenUncoversTheScreen) {
    std::vector<GameState> states;
    Referable watcher;
    // The watcher goes in before Boot so that the states set while booting are noted too,
    // beginning with None.
    Meta().GetGroup(MetaMatcher::GameState).OnEntityAdded(&watcher, [&](MetaEntity& entity) {
        states.push_back(entity.gameState().current);
    });
    Store().SetInt("pvn.startingGameState", static_cast<int>(GameState::Gameplay));

    Boot();
    EXPECT_THAT(states, ElementsAre(GameState::None, GameState::MainMenu, GameState::Gameplay));
    EXPECT_EQ(GetRuntime().Scenes().ActiveScene().Name(), "levels/test");
    EXPECT_TRUE(GetRuntime().Scenes().Find<BootLoadingScreenView>());
    EXPECT_TRUE(RunUntil([&] { return !GetRuntime().Scenes().Find<BootLoadingScreenView>(); }, 3));
}

TEST_F(BootTest, StoredNumbersOutOfRangeStillGiveALevel) {
    struct Case {
        int zone, level, state, expectedZone, expectedLevel, completed;
    };
    WriteTwoLevels();
    // Places count from 0. The first row's negative numbers come out as 0 and 0. In the second the
    // zone stays at INT_MAX, because zones loop, while the level is held to 1, the last of two;
    // the completed total would pass the range of an int and stops at INT_MAX.
    for (const Case& row : {Case{-3, -1, 9, 0, 0, 0}, Case{INT_MAX, INT_MAX, -1, INT_MAX, 1, INT_MAX}}) {
        Restart();
        Store().SetInt("pvn.zone", row.zone);
        Store().SetInt("pvn.level", row.level);
        Store().SetInt("pvn.startingGameState", row.state);
        BootWithZones();
        EXPECT_EQ(State(), GameState::MainMenu);
        EXPECT_EQ(Meta().currentZone().number, row.expectedZone);
        EXPECT_EQ(Meta().currentLevel().number, row.expectedLevel);
        EXPECT_EQ(Service<LevelService>().GetTotalCompletedLevels(), row.completed);

        // A win moves on from the place just checked. No zone is higher than INT_MAX, so the last
        // check of the loop fails if the number wraps round to a negative one.
        Command("SetGameState GameOver Success false");
        Continue();
        EXPECT_GE(Meta().currentZone().number, row.expectedZone);
    }
}

TEST_F(BootTest, TheEndOfALevelSavesSoThatProgressSurvivesACrash) {
    WriteTwoLevels();
    BootWithZones();
    Command("SetGameState GameOver Success false");
    Continue();
    // The win before led to level B. No Continue follows this failure, so whatever a new launch is
    // to find must be saved within the next two steps.
    Command("SetGameState GameOver Failure false");
    RunSteps(2);

    Restart();
    BootWithZones();
    EXPECT_NO_THROW(Object("B"));
}

TEST_F(BootTest, AFailureIsReportedAndEndsTheProcess) {
    EXPECT_THROW(Boot("objects: [{components: {NoSuchThing: }}]"), Error);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("could not start"), HasSubstr("levels/test.yaml:1:"))));
    EXPECT_TRUE(GetRuntime().HasQuit());
    EXPECT_NE(GetRuntime().ExitCode(), 0);
}

TEST_F(BootTest, ARecordOutsideItsLimitsNamesItsFileAndField) {
    // Each record is a single line, hence the 1 in the position checked below. A tilde is a null
    // entry, loopAgainFrom 1 lies past the one zone at index 0, and a joystic size left out is
    // refused.
    const std::pair<const char*, const char*> cases[] = {
        {"ZoneList: {zones: []}", "zones"},
        {"ZoneList: {zones: [~]}", "zones"},
        {"ZoneList: {zones: [{levels: []}]}", "levels"},
        {"ZoneList: {zones: [{levels: [{sceneName: a}]}], loopAgainFrom: 1}", "loopAgainFrom"},
        {"InputConfig: {joystic: {size: 1}, inputQueueSize: 0}", "inputQueueSize"},
        {"InputConfig: {inputQueueSize: 1}", "joystic.size"},
        {"InputConfig: {joystic: {size: 1}, inputQueueSize: 1, swipe: {minDistance: 2, maxDistance: 1}}",
         "maxDistance"},
        {"GameConfiguration: {configs: [config/input, config/input]}", "a second InputConfig"},
    };
    for (const auto& [text, field] : cases) {
        Restart();
        Write("config/bad", text);
        EXPECT_THAT([&] { GetRuntime().Assets().Load("config/bad"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("config/bad.yaml:1:"), HasSubstr(field))));
    }
}

TEST_F(BootTest, ASaveThatFailsIsReportedAndTheNextOneMakesUpForIt) {
    WriteTwoLevels();
    BootWithZones();
    {
        // The disk counts as full until this object goes out of scope, so the steps that save the
        // win must run inside the block.
        const FullDisk full;
        Command("SetGameState GameOver Success false");
        RunSteps(2);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));

    Continue();
    // Ending level B saves again, and that save has to carry the win the full disk lost.
    Command("SetGameState GameOver Failure false");
    RunSteps(2);
    Restart();
    BootWithZones();
    EXPECT_NO_THROW(Object("B"));
}

}  // namespace
}  // namespace Pevrane
