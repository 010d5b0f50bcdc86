/*
 * Checks how a CameraDirector leads its camera from one VirtualCamera to another. SetUp loads two
 * of them on a common rig and runs two frames, after which Eye rests on Left, the one with the
 * higher priority; the tests then change priorities, move or destroy objects and look at Eye some
 * frames later. Sixty frames make a second.
 */
#include "engine/render/camera.h"
#include "engine/render/cameras/camera_director.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

class VirtualCameraTest : public SceneTest {
protected:
    void SetUp() override {
        types.Add<Camera, CameraDirector, VirtualCamera>();
        Load(R"(
objects:
  - {name: Eye, components: {Camera: {}, CameraDirector: {}}}
  - name: Rig
    children:
      - {name: Left, at: [-1, 0, 0], components: {VirtualCamera: {priority: 10, fieldOfView: 40, blendTime: 1}}}
      - {name: Right, at: [1, 0, 0], components: {VirtualCamera: {fieldOfView: 80, roll: 90, blendTime: 1}}}
  - {name: Prey, at: [5, 0, 5]}
)");
        RunFrames(2);
    }

    Transform& Pose(std::string_view name) { return Object(name).GetTransform(); }
};

TEST_F(VirtualCameraTest, BlendsPoseLensAndRollToTheHighestPriority) {
    EXPECT_THAT(Pose("Eye").Position(), IsNear({-1, 0, 0}));
    Get<VirtualCamera>("Right").priority = 11;
    RunFrames(30);
    // Halfway through the second: x is between -1 and 1, the field of view between 40 and 80.
    EXPECT_THAT(Pose("Eye").Position(), IsNear({0, 0, 0}));
    EXPECT_NEAR(Get<Camera>("Eye").fieldOfView, 60, 0.01f);
    RunFrames(31);
    EXPECT_FALSE(Get<CameraDirector>("Eye").IsBlending());
    EXPECT_THAT(Pose("Eye").Up(), IsNear(-Axis::right));
}

TEST_F(VirtualCameraTest, BlendsThatAreBrokenOffNeitherJumpNorTrailTheRig) {
    for (int frame = 0; frame < 120; ++frame) {
        // Turns every 25 frames, well short of the 60 that a blend takes.
        Get<VirtualCamera>("Right").priority = frame / 25 % 2 == 0 ? 20 : 0;
        Pose("Rig").SetPosition({0, 0, frame});
        const float x = Pose("Eye").Position().x;
        RunFrames();
        ASSERT_THAT(Pose("Eye").Position(), IsNear({x, 0, frame}, 0.06f)) << frame;
    }
}

TEST_F(VirtualCameraTest, CutsWhenItsCameraIsDestroyedAndRestsWithoutAny) {
    Object("Left").Destroy();
    RunFrames(2);
    EXPECT_THAT(Pose("Eye").Position(), IsNear({1, 0, 0}));
    Object("Rig").Destroy();
    RunFrames(2);
    EXPECT_EQ(Get<CameraDirector>("Eye").Current(), nullptr);
    EXPECT_THAT(Pose("Eye").Position(), IsNear({1, 0, 0}));
}

TEST_F(VirtualCameraTest, FollowsWithALagAndKeepsItsTargetInSight) {
    auto& camera = Get<VirtualCamera>("Left");
    camera.follow = camera.lookAt = &Pose("Prey");
    camera.followOffset = {0, 0, -5};
    camera.moveLag = 1;
    RunFrames(60);
    // The goal is Prey plus the offset, (5, 0, 0), 6 m from the start; after one lag of a second,
    // 1 / e of that is left.
    EXPECT_THAT(Pose("Eye").Position(), IsNear({5 - 6 / std::exp(1.0f), 0, 0}));
    EXPECT_THAT(Pose("Eye").Forward(), IsNear(Normalized(Pose("Prey").Position() - Pose("Eye").Position())));

    Object("Prey").Destroy();
    RunFrames(2);
    EXPECT_THAT(Pose("Eye").Forward(), IsNear(Axis::forward));
}

}  // namespace
}  // namespace Engine
