#include <climits>

#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/random.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

TEST(Rotations, FollowTheLeftHandedConventions) {
    EXPECT_THAT(AngleAxis(90, Axis::up) * Axis::forward, IsNear(Axis::right));
    EXPECT_THAT(Euler({90, 0, 0}) * Axis::forward, IsNear(-Axis::up));
    // z takes right to up, then x takes up to forward, then y takes forward to right.
    EXPECT_THAT(Euler({90, 90, 90}) * Axis::right, IsNear(Axis::right));
    EXPECT_FLOAT_EQ(SignedAngle(Axis::forward, -Axis::right, Axis::up), -90);
}

TEST(Rotations, SurviveTheirConversionsEvenAtThePoles) {
    RandomSource random(7);
    std::vector<Quaternion> rotations{Euler({90, 30, 20}), Euler({-90, 30, 20}), Euler({0, 180, 0}), Quaternion()};
    for (int i = 0; i < 200; ++i) rotations.push_back(random.Rotation());

    for (const Quaternion& rotation : rotations) {
        const Vector3 forward = rotation * Axis::forward;
        EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.05f);
        EXPECT_LT(Angle(LookRotation(forward * 3.0f, rotation * Axis::up), rotation), 0.05f);
        EXPECT_THAT(LookRotation(forward) * Axis::forward, IsNear(forward));
        EXPECT_THAT(FromToRotation(Axis::forward, forward) * Axis::forward, IsNear(forward));
    }
}

TEST(Rotations, BlendTheShortWayRound) {
    const Quaternion from = Euler({0, 170, 0}), to = Euler({0, -170, 0});
    for (const Quaternion& half : {Slerp(from, to, 0.5f), Lerp(from, to, 0.5f), RotateTowards(from, to, 10)}) {
        EXPECT_THAT(half * Axis::forward, IsNear(-Axis::forward));
    }
}

TEST(Vectors, WithoutADirectionGiveNoNaN) {
    EXPECT_EQ(Normalized(Vector3(0.00001f, 0, 0)), Vector3());
    EXPECT_THAT(Normalized(Vector3(0.00002f, 0, 0)), IsNear(Axis::right));
    EXPECT_EQ(Project(Axis::up, Vector3()), Vector3());
    EXPECT_EQ(LookRotation(Vector3()), Quaternion());
    EXPECT_EQ(FromToRotation(Vector3(), Axis::up), Quaternion());
}

TEST(Bounds, TurnedByAQuarterSwapTheirSides) {
    const Bounds turned =
        Bounds::Around({1, 0, 0}, {2, 4, 6}).Transformed(Compose(Axis::up, Euler({0, 90, 0}), Vector3(1)));
    EXPECT_THAT(turned.Centre(), IsNear({0, 1, -1}));
    EXPECT_THAT(turned.Size(), IsNear({6, 4, 2}));
}

TEST(Curves, PassThroughTheirPointsWithoutOvershooting) {
    const std::vector<Vector2> points{{0, 0}, {0.1f, 0.95f}, {0.8f, 1}, {1, 0}};
    const Curve smooth = Curve::Smooth(points);
    for (const Vector2& point : points) EXPECT_NEAR(smooth.Evaluate(point.x), point.y, 1e-6);
    for (float time = -0.5f; time < 1.5f; time += 0.01f)
        EXPECT_EQ(smooth.Evaluate(time), Clamp01(smooth.Evaluate(time)));
    EXPECT_NEAR(Curve::Linear(points).Evaluate(0.85f), 0.75f, 1e-5);
}

TEST(RandomSource, RepeatsForASeedAndCoversItsRange) {
    RandomSource first(1), again(1), other(2);
    const std::uint32_t bits = first.Bits();
    EXPECT_EQ(bits, again.Bits());
    EXPECT_NE(bits, other.Bits());

    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[first.Range(-1, 2)];
    const auto aThird = [](int value) {
        return testing::Pair(value, testing::AllOf(testing::Gt(900), testing::Lt(1100)));
    };
    EXPECT_THAT(counts, testing::ElementsAre(aThird(-1), aThird(0), aThird(1)));
    EXPECT_LT(first.Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(first.Range(4, 4), 4);
}

}  // namespace
}  // namespace Engine
