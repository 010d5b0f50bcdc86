#include "support/game_test.h"
namespace Pevrane {
TEST_F(GameTest, Boots) {
    BootWithZones();
    EXPECT_EQ(State(), GameState::MainMenu);
    Tap({200, 400});
    EXPECT_EQ(State(), GameState::Gameplay);
    Continue();
}
}  // namespace Pevrane
