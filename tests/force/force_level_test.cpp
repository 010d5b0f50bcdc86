/*
 * Checks the force level from two sides: the arithmetic of IncrementalService, and the particle
 * effects that grab, swipe and frenzy pick for the level. The second test restarts the game after
 * setting the level, so the choice has to come from storage.
 */
#include <limits>

#include "engine/particles/particle_system.h"
#include "force/force_test.h"
#include "force/level/incremental_config.h"
#include "force/level/incremental_service.h"

namespace Pevrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ForceLevelTest : public ForceTest {
protected:
    /// The names of the object's effects that are running.
    std::vector<std::string> Running(std::string_view name) {
        std::vector<std::string> names;
        // Looks at direct children only, one effect per child, so a test can require that exactly
        // one runs.
        for (const Transform* effect : Object(name).GetTransform().Children()) {
            if (effect->Object().Get<ParticleSystem>().IsRunning()) names.push_back(effect->Object().Name());
        }
        return names;
    }
};

TEST_F(ForceLevelTest, ThePriceGrowsUpToTheLargestIntAndTheLevelIsNeverNegative) {
    constexpr int largest = std::numeric_limits<int>::max();
    Config<IncrementalConfig>().basePrice = 100;
    Config<IncrementalConfig>().priceMultiplier = 1.5f;
    Boot();
    IncrementalService& service = Service<IncrementalService>();

    // Fractions are cut off: 100 * 1.5^3 = 337.5 gives 337. Level 42 is the first whose price,
    // about 2.49 billion, exceeds the largest int. A negative level costs as much as level 0.
    const std::pair<int, int> prices[] = {{0, 100}, {1, 150}, {3, 337}, {42, largest}, {largest, largest}, {-3, 100}};
    for (const auto& [level, price] : prices) {
        service.SetForceLevel(level);
        EXPECT_EQ(service.GetPrice(), price) << level;
    }
    RunSteps();
    // Relies on -3 being the last row above: it counts as 0, so the increment gives 1 and not -2.
    service.IncrementForceLevel();
    EXPECT_EQ(service.GetForceLevel(), 1);
    EXPECT_TRUE(Meta().flagSaveRequest());

    service.SetForceLevel(largest);
    // At the largest int the increment has to stay put, since adding one would overflow.
    service.IncrementForceLevel();
    EXPECT_EQ(service.GetForceLevel(), largest);
}

TEST_F(ForceLevelTest, EachPowerPlaysTheEffectOfTheStoredLevelOrTheLast) {
    // Level 7 stands for any level beyond the effects, which gets the last one.
    for (const auto& [level, effect] : {std::pair{1, "Violet"}, {7, "Rainbow"}}) {
        Boot();
        Service<IncrementalService>().SetForceLevel(level);
        RunSteps();
        Restart();
        PlayAmong("{name: Prop, use: ball, at: [0, 1, 8]}");

        Hold(PixelOf("Prop"), 1.5f);
        EXPECT_THAT(Running("ForceGrab"), ElementsAre(effect));
        EXPECT_THAT(PositionOf("ForceGrab"), IsNear(PositionOf("Prop"), 0.05f));

        Swipe({300, 400}, {300, 600});
        RunSteps();
        // The swipe also ends the grab, so its effect must stop in the same step as the other
        // starts.
        EXPECT_THAT(Running("ForceGrab"), IsEmpty());
        EXPECT_THAT(Running("ForceSwipe"), ElementsAre(effect));
        RunSeconds(0.5);
        EXPECT_THAT(Running("ForceSwipe"), IsEmpty());
        EXPECT_THAT(PositionOf("ForceSwipe"), IsNear(Game().forceSwipeEntity()->endPoint().value));

        Input().isFrenzyAttackRequest(true);
        RunSteps();
        EXPECT_THAT(Running("Frenzy"), ElementsAre(effect));
        Restart();
    }
}

}  // namespace
}  // namespace Pevrane
