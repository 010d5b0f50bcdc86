#include <chrono>

#include "app/close_window.h"
#include "engine/base/files.h"
#include "game_in_a_window.h"

namespace Pevrane {
namespace {

TEST(AWindowSession, GoesFromTheMenuThroughALevelAndLeavesTheNextOneWaiting) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "empty.yaml", "objects: []");
    WriteFile(folder.Path() / "config/zones.yaml",
              "ZoneList: {zones: [{levels: [{sceneName: empty}, {sceneName: empty}]}]}");
    ContentFolders content = ContentFolders::OfThisBuild();
    content.sources.insert(content.sources.begin(), folder.Path());
    setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
    const VirtualDisplay display;
    const auto level = [] { return Contexts::sharedInstance().meta.currentLevel().number; };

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

    game->ToggleConsole(true);
    game->Enter("SetGameState GameOver Success false");
    ASSERT_TRUE(game->Reaches(GameState::GameOver));
    game->ToggleConsole(false);
    game->Click("ContinueButton");
    ASSERT_TRUE(game->RunUntil([&] { return level() == 1; }));
    // The level's number is stored in the next physics step.
    const std::int64_t step = game->GetRuntime().Time().StepCount();
    ASSERT_TRUE(game->RunUntil([&] { return game->GetRuntime().Time().StepCount() > step; }));

    CloseFocusedWindow();
    ASSERT_TRUE(game->RunUntil([&] { return game->GetRuntime().HasQuit(); }));
    EXPECT_EQ(game->GetRuntime().Log().ErrorCount(), 0);

    game.emplace(display, content);
    ASSERT_TRUE(game->Reaches(GameState::MainMenu));
    EXPECT_EQ(level(), 1);
}

}  // namespace
}  // namespace Pevrane
