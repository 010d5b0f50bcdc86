/*
 * Plays whole sessions of the game in a window on a virtual display: it wins levels, closes the
 * window, starts the game again and checks what has been kept. Each test writes an empty level
 * scene and a zone list into a temporary folder, which it puts first among the content sources and
 * also makes the data home. A click is answered some frames later, so the tests wait for the state
 * they need before the next step. They read that state straight from the contexts and services,
 * since the game runs in the test's own process.
 */
#include <chrono>

#include "app/close_window.h"
#include "engine/base/files.h"
#include "engine/scene/scene_manager.h"
#include "force/level/incremental_service.h"
#include "game_in_a_window.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin.h"

namespace Pevrane {
namespace {

TEST(AWindowSession, GoesFromTheMenuThroughALevelAndLeavesTheNextOneWaiting) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "empty.yaml", "objects: []");
    WriteFile(folder.Path() / "config/zones.yaml",
              "ZoneList: {zones: [{levels: [{sceneName: empty}, {sceneName: empty}]}]}");
    ContentFolders content = ContentFolders::OfThisBuild();
    content.sources.insert(content.sources.begin(), folder.Path());
    // Has to come before the game starts. Both games of the test share this folder, so the second
    // one finds what the first has stored. The variable holds for the whole process, so each test
    // points it at its own folder.
    setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
    const VirtualDisplay display;
    const auto level = [] { return Contexts::sharedInstance().meta.currentLevel().number; };

    // An optional, so that a second game can take the place of the first in the same variable. The
    // display is declared earlier and therefore outlives both.
    std::optional<GameInAWindow> game(std::in_place, display, content);
    game->Click("TapToPlay");
    ASSERT_TRUE(game->Reaches(GameState::Gameplay));
    EXPECT_EQ(level(), 0);

    game->Click("PauseButton");
    ASSERT_TRUE(game->ReachesTimeScale(0));
    game->Press("Escape");
    game->Click("CancelButton");
    // Which goes back to the pause.
    game->Click("PauseButton");
    ASSERT_TRUE(game->ReachesTimeScale(1));

    game->End("Success false");
    game->Click("ContinueButton");
    ASSERT_TRUE(game->RunUntil([&] { return level() == 1; }));
    // The level's number is stored in the next physics step.
    const std::int64_t step = game->GetRuntime().Time().StepCount();
    ASSERT_TRUE(game->RunUntil([&] { return game->GetRuntime().Time().StepCount() > step; }));

    CloseFocusedWindow();
    ASSERT_TRUE(game->RunUntil([&] { return game->GetRuntime().HasQuit(); }));
    EXPECT_EQ(game->GetRuntime().Log().ErrorCount(), 0);

    // Destroys the old game before it builds the new one, so the two never run side by side.
    game.emplace(display, content);
    ASSERT_TRUE(game->Reaches(GameState::MainMenu));
    EXPECT_EQ(level(), 1);
}

TEST(AWindowSession, EarnsAnUpgradeAndASkinThatAreWornInTheNextLevelAndAfterARestart) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "empty.yaml", "objects: []");
    // Four levels are won and a fifth is played, so the list has to be longer than that of the
    // first test.
    WriteFile(folder.Path() / "config/zones.yaml",
              "ZoneList: {zones: [{levels: [{sceneName: empty}, {sceneName: empty}, {sceneName: empty}, "
              "{sceneName: empty}, {sceneName: empty}, {sceneName: empty}]}]}");
    ContentFolders content = ContentFolders::OfThisBuild();
    content.sources.insert(content.sources.begin(), folder.Path());
    setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
    const VirtualDisplay display;
    std::optional<GameInAWindow> game(std::in_place, display, content);
    // The type comes in as an argument because a lambda's template parameter is awkward to name in
    // a call. The service is resolved anew each time, as scenes and the game itself change during
    // the test and a kept reference could dangle.
    const auto service = [&]<class T>(std::type_identity<T>) -> T& {
        return game->GetRuntime().Scenes().ContainerInForce().Resolve<T>();
    };
    const auto coins = [&] { return service(std::type_identity<ResourceService>{}).GetAmount(ResourceType::Coin); };
    const auto forceLevel = [&] { return service(std::type_identity<IncrementalService>{}).GetForceLevel(); };
    const auto worn = [] { return Contexts::sharedInstance().meta.currentSkin().value->Name(); };
    // The name of the holder's last child, which is the skin that the hands really show, whereas
    // the skin in the context is the one that is chosen.
    const auto hands = [&] {
        const auto children = game->GetRuntime().Scenes().FindObject("SkinHolder")->GetTransform().Children();
        return children.back()->Object().Name();
    };
    const auto win = [&] {
        game->Click("TapToPlay");
        ASSERT_TRUE(game->Reaches(GameState::Gameplay));
        game->End("Success false");
    };
    // The number is read before the click, which is what raises it. Both waits are needed: the
    // level counts up first, and the menu has to be there before its buttons can be clicked.
    const auto goOn = [&] {
        const int level = Contexts::sharedInstance().meta.currentLevel().number;
        game->Click("ContinueButton");
        ASSERT_TRUE(game->RunUntil([&] { return Contexts::sharedInstance().meta.currentLevel().number == level + 1; }));
        ASSERT_TRUE(game->Reaches(GameState::MainMenu));
    };

    // Three wins pay for the first upgrade, which the menu then offers.
    for (int level = 0; level < 3; ++level) {
        win();
        goOn();
    }
    // The exact winnings don't matter as long as they cover the price of 70, so the check after
    // the purchase is relative to this amount.
    const int earned = coins();
    EXPECT_GE(earned, 70);
    game->Click("UpgradeButton");
    ASSERT_TRUE(game->RunUntil([&] { return forceLevel() == 1; }));
    EXPECT_EQ(coins(), earned - 70);

    // The fourth win fills the skin bar, and a video wins the skin.
    win();
    game->Click("ClaimButton");
    ASSERT_TRUE(game->RunUntil([&] { return worn() == "crimson"; }));
    goOn();
    EXPECT_EQ(hands(), "crimson");

    // The picker takes the hands back to the first skin and on to the new one again.
    game->Click("Skins");
    game->Click("NextButton");
    ASSERT_TRUE(game->RunUntil([&] { return worn() == "classic" && hands() == "classic"; }));
    game->Click("NextButton");
    ASSERT_TRUE(game->RunUntil([&] { return worn() == "crimson" && hands() == "crimson"; }));
    game->Click("CloseButton");

    // The next level plays with the upgraded force, whose effects follow the stored level.
    game->Click("TapToPlay");
    ASSERT_TRUE(game->Reaches(GameState::Gameplay));
    EXPECT_EQ(forceLevel(), 1);
    EXPECT_EQ(hands(), "crimson");

    const int kept = coins();
    CloseFocusedWindow();
    ASSERT_TRUE(game->RunUntil([&] { return game->GetRuntime().HasQuit(); }));
    EXPECT_EQ(game->GetRuntime().Log().ErrorCount(), 0);

    game.emplace(display, content);
    ASSERT_TRUE(game->Reaches(GameState::MainMenu));
    EXPECT_EQ(forceLevel(), 1);
    EXPECT_EQ(coins(), kept);
    EXPECT_EQ(worn(), "crimson");
    // The hands may follow the stored skin some frames after the menu is reached, so this waits
    // where the lines above compare at once.
    ASSERT_TRUE(game->RunUntil([&] { return hands() == "crimson"; }));
}

}  // namespace
}  // namespace Pevrane
