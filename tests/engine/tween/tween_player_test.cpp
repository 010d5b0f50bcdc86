/*
 * Tests tweens that are set up in content: TweenAnimation, which changes one property of its
 * object, and TweenPath, which carries an object along waypoints. A scene is loaded from text,
 * frames are run, and poses are compared with values worked out from speed and duration. The
 * fixture registers the tween types and two small components before any scene is loaded, so that
 * content can name them.
 */
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tween_types.h"
#include "engine/tween/tweens.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

struct Lamp final : Component, IFadeable {
    float Alpha() const override { return glow; }
    void SetAlpha(float alpha) override { glow = alpha; }
    float glow = 0.8f;
};

// Keeps the place it is told to go to without moving its Transform, so a test can tell the two
// apart.
struct Sled final : Component, IPathBody {
    void FollowPath(Vector3 position, std::optional<Quaternion>) override { goal = position; }
    Vector3 goal;
};

class TweenPlayerTest : public SceneTest {
protected:
    TweenPlayerTest() {
        RegisterTweenTypes(types);
        types.Add<Lamp, Sled>();
    }

    Transform& Pose(std::string_view name) { return Object(name).GetTransform(); }
    int LiveCount() { return GetRuntime().Get<TweenWorld>().LiveCount(); }
};

TEST_F(TweenPlayerTest, AnimationsAreSetUpAndChainedInContent) {
    Load(R"(
objects:
  - name: Bridge
    at: [1, 2, 3]
    components:
      Lamp:
      TweenAnimation:
        {motion: FromBy, value: [0, 4, 0], ease: Linear, playOnEnable: true,
         completed: [{on: /Wheel, call: TweenAnimation.Play}]}
      TweenAnimation#2: {property: Alpha, motion: From, value: 0, ease: Linear, id: glow}
  - name: Wheel
    components:
      TweenAnimation: {property: Rotation, motion: By, value: [0, 360, 0], ease: Linear}
)");
    RunFrames();
    // The Alpha animation has no playOnEnable, so the glow rests at 0.8 until RestartAll reaches
    // it by its id.
    EXPECT_EQ(Get<Lamp>("Bridge").glow, 0.8f);
    GetRuntime().Get<TweenWorld>().RestartAll("glow");
    // Halfway, Bridge has come down from 2 + 4 = 6 to 4, and the glow has risen from 0 to half of
    // 0.8.
    RunSeconds(0.5);
    EXPECT_THAT(Pose("Bridge").Position(), IsNear({1, 4, 3}, 0.15f));
    EXPECT_NEAR(Get<Lamp>("Bridge").glow, 0.4f, 0.02f);
    // Bridge ends at 1 s and sets off Wheel, which has then turned for about 0.72 s: nearly three
    // quarters of the circle, where forward is -x.
    RunSeconds(1.22);
    EXPECT_THAT(Pose("Bridge").Position(), IsNear({1, 2, 3}));
    EXPECT_THAT(Pose("Wheel").Forward(), IsNear({-1, 0, 0}, 0.25f));
}

TEST_F(TweenPlayerTest, AKilledAnimationRestartsFromTheSameRestAndDiesWithItsComponent) {
    Load("objects: [{name: Box, components: {TweenAnimation: {property: Scale, motion: By, value: 1}}}]");
    auto& animation = Get<TweenAnimation>("Box");
    animation.Play();
    RunSeconds(0.5);
    KillTweens(Pose("Box"));
    // Killed partway, it must still aim for the scale at rest plus 1, which is 2. Its tween stays
    // live after the end until the component is destroyed.
    animation.Restart();
    RunSeconds(1.1);
    EXPECT_THAT(Pose("Box").LocalScale(), IsNear(Vector3(2)));
    EXPECT_EQ(LiveCount(), 1);
    animation.Destroy();
    RunFrames();
    EXPECT_EQ(LiveCount(), 0);
}

TEST_F(TweenPlayerTest, BadSettingsFailTheLoad) {
    EXPECT_THAT(LoadError("objects: [{name: A, components: {TweenAnimation: {loops: 0}}}]"), HasSubstr("loops"));
    // A has no IFadeable component, so Alpha has nothing to work on.
    EXPECT_THAT(LoadError("objects: [{name: A, components: {TweenAnimation: {property: Alpha}}}]"), HasSubstr("fade"));
    EXPECT_THAT(LoadError("objects: [{name: A, components: {TweenPath: {duration: 0}}}]"), HasSubstr(":1:"));
}

TEST_F(TweenPlayerTest, APathKeepsItsSpeedAndTurnsGraduallyWhateverTheSpacing) {
    for (const char* shape : {"Rounded", "Smooth"}) {
        SCOPED_TRACE(shape);
        Restart();
        // The first waypoint is given twice; a stretch without length must not upset speed or
        // facing.
        Load(fmt::format(R"(
objects:
  - name: Runner
    components:
      TweenPath: {{waypoints: [[0, 0, 1], [0, 0, 1], [0, 0, 12], [6, 2, 12]], speed: 6, facing: Level, shape: {}}}
)",
                         shape));
        Transform& runner = Pose("Runner");
        const TweenHandle tween = Get<TweenPath>("Runner").Handle().Play();
        RunFrames(2);
        while (tween.IsPlaying()) {
            const Vector3 position = runner.Position();
            const Vector3 forward = runner.Forward();
            RunFrames();
            ASSERT_LT(Angle(forward, runner.Forward()), 6);
            // The last frame covers whatever is left of the path, so its distance is not compared.
            if (!tween.IsPlaying()) break;
            // Speed 6 gives 0.1 in a frame of a sixtieth of a second.
            ASSERT_NEAR(Distance(position, runner.Position()), 0.1f, 0.001f);
        }
        EXPECT_THAT(runner.Position(), IsNear({6, 2, 12}));
        // Level drops the climb from the last leg, (6, 2, 0), which leaves the x direction.
        EXPECT_THAT(runner.Forward(), IsNear(Axis::right, 0.06f));
    }
}

TEST_F(TweenPlayerTest, AClosedPathCarriesABodyRoundFromWhereItRestarts) {
    Load(R"(
objects:
  - name: Arena
    at: [10, 0, 0]
    children:
      - name: Boss
        components:
          Sled:
          TweenPath: {waypoints: [[0, 5, 0], [4, 5, 0]], closed: true, shape: Straight, duration: 2, loops: -1,
                      movesBody: true}
)");
    auto& path = Get<TweenPath>("Boss");
    path.Play();
    const std::vector<Vector3> points = path.WorldWaypoints();
    path.SetWorldWaypoints({points[1]});
    Pose("Boss").SetPosition(points[0]);
    // The route now runs from where the body stands, (10, 5, 0), to (14, 5, 0) and back: 8 units
    // in 2 s. After 3.25 s one round is done and 1.25 s cover 5 units, 4 out and 1 back, so x is
    // 13 and the heading is -x.
    path.RestartFromHere();
    RunSeconds(3.25);
    EXPECT_THAT(Get<Sled>("Boss").goal, IsNear({13, 5, 0}, 0.1f));
    EXPECT_THAT(path.Forward(), IsNear(-Axis::right));
    EXPECT_EQ(path.Handle().CompletedLoops(), 1);
    EXPECT_THAT(Pose("Boss").Position(), IsNear({10, 5, 0}));
    EXPECT_EQ(LiveCount(), 1);
}

TEST(Route, AClosedRoundedOneHasNoSharpCornerAndStartsAtItsFirstPoint) {
    const Route route({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, RouteShape::Rounded, true, 2);
    EXPECT_THAT(route.PointAt(0), IsNear({0, 0, 0}));
    // Near the end, at + 0.1 lies beyond the length, which takes in the seam. A dot of 0.95 allows
    // about 18 degrees.
    for (float at = 0; at < route.Length(); at += 0.05f) {
        ASSERT_GT(Dot(route.DirectionAt(at, 0.1f), route.DirectionAt(at + 0.1f, 0.1f)), 0.95f) << at;
    }
}

TEST_F(TweenPlayerTest, APathWithoutWaypointsStaysPut) {
    // There is neither a length to travel nor a direction to face, so the tween has to finish and
    // leave the pose alone.
    Load("objects: [{name: A, at: 1, components: {TweenPath: {playOnEnable: true, closed: true, facing: Ahead}}}]");
    RunFrames(2);
    EXPECT_THAT(Pose("A").Position(), IsNear(Vector3(1)));
    EXPECT_TRUE(Get<TweenPath>("A").Handle().IsComplete());
}

}  // namespace
}  // namespace Engine
