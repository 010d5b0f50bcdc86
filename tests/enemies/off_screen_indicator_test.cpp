/*
 * Checks the arrows that point to enemies outside the view: first the geometry alone, with plain
 * numbers, then the arrows shown in a played level.
 */
#include "enemies/views/off_screen_indicator.h"

#include "enemies/enemy_test.h"

namespace Pevrane {
namespace {

// The bounds have centre (100, 200) and half size (90, 180), so x runs from 10 to 190 and y from
// 20 to 380. An enemy at (-80, 290) is offset by (-180, 90); halving that reaches the left edge at
// (10, 245). A negative z means behind the camera and mirrors the offset, so (150, 200, -5) lands
// on the left.
TEST(OffScreenIndicatorServiceTest, AnArrowLiesWhereTheLineToTheEnemyLeavesTheBounds) {
    const std::pair<Vector3, Vector2> cases[] = {
        {{900, 200, 5}, {190, 200}}, {{100, 900, 5}, {100, 380}},  {{100, -900, 5}, {100, 20}},
        {{-80, 290, 5}, {10, 245}},  {{200, 1100, 5}, {120, 380}}, {{150, 200, -5}, {10, 200}},
    };
    for (const auto& [enemy, expected] : cases) {
        const auto arrow = OffScreenIndicatorService::GetArrowIndicatorPositionAndAngle(enemy, {100, 200}, {90, 180});
        EXPECT_THAT(Vector3(arrow.position, 0), IsNear(Vector3(expected, 0), 0.01f));
    }
}

using OffScreenIndicatorTest = EnemyTest;

TEST_F(OffScreenIndicatorTest, EachSideMarksAtMostTwoAttackers) {
    Face(R"(
      - {name: InView, use: templates/enemies/runner, at: [0, 0, 12]}
      - {name: ToTheRight, use: templates/enemies/runner, at: [12, 0, 10]}
      - {name: ToTheLeft, use: templates/enemies/runner, at: [-12, 0, 8]}
      - {use: templates/enemies/runner, at: [-12, 0, 10]}
      - {use: templates/enemies/runner, at: [-12, 0, 12]})");
    // Gives one letter for each active arrow, in child order, with the runner straight ahead
    // marking the middle of the screen.
    const auto shown = [&] {
        std::string sides;
        for (const Transform* arrow : Object("OffScreenIndicator").GetTransform().Children()) {
            if (arrow->Object().IsActive()) sides += arrow->Position().x < PixelOf("InView").x ? 'L' : 'R';
        }
        return sides;
    };
    EXPECT_EQ(shown(), "RLL");
    EXPECT_TRUE(EntityNamed("ToTheLeft").isOutsideCameraView());
    EXPECT_FALSE(EntityNamed("InView").isOutsideCameraView());

    Object("ToTheRight").GetTransform().SetPosition({1, 0, 12});
    RunFrames();
    EXPECT_EQ(shown(), "LL");
    EXPECT_FALSE(EntityNamed("ToTheRight").isOutsideCameraView());
}

}  // namespace
}  // namespace Pevrane
