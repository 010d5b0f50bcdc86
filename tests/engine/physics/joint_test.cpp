/*
 * Loads scenes from text and steps the physics world to check when joints break, where their
 * limits lie and how a ragdoll of jointed bones holds together. Most tests advance time with Step,
 * while the replay test lets frames drive a Stepper. The ragdoll tests need a fixed order:
 * PlaceDoll fills bones and sockets, a fling or pull moves the bones, and WidestGap measures how
 * far they have left their sockets.
 */
#include "engine/physics/joint.h"

#include "engine/base/checksum.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/ragdoll_content.h"

namespace Engine {
namespace {

using testing::ElementsAre;

using JointTest = PhysicsTest;

TEST_F(JointTest, AJointBreaksOnceNearItsLimitInAnyDirection) {
    const Vector3 directions[] = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 1, 1}, {-1, 0.3f, 0.6f}};
    for (const bool twisting : {false, true}) {
        for (const Vector3& direction : directions) {
            Restart();
            Place(fmt::format(R"(
- name: Base
  components: {{Rigidbody: {{kinematic: true}}, BoxCollider: {{}}}}
  children:
    - name: Head
      at: [0, 0.7, 0]
      components:
        Rigidbody: {{mass: 2, useGravity: false}}
        BoxCollider: {{size: 0.4, centre: [0, 0.3, 0]}}
        FixedJoint: {{connectedBody: .., {}: 500}}
        Listener: {{}}
)",
                              twisting ? "breakTorque" : "breakForce"));
            float load = 400;
            // load grows once more after the step that breaks the joint, so a break at 500 leaves
            // 505. A joint that holds ends the loop at 600 and fails the check. The list is read
            // directly because Heard would empty it.
            for (; load < 600 && Get<Listener>("Head").heard.empty(); load += 5) {
                (BodyOf("Head").*(twisting ? &Rigidbody::AddTorque : &Rigidbody::AddForce))(
                    Normalized(direction) * load, ForceMode::Force);
                Step();
            }
            EXPECT_NEAR(load, 500, 25);
            Step(5);
            RunFrames();
            EXPECT_THAT(Heard("Head"), ElementsAre("broken"));
            EXPECT_FALSE(Object("Head").Find<Joint>());
        }
    }
}

// The limb is turned by 20 degrees, inside each range, while still kinematic. Limits must go on
// counting from rest: a hinge that took the turned pose as its zero would stop at 130 instead of
// 110.
TEST_F(JointTest, LimitsCountFromThePoseAtCreationHoweverItWasAnimatedSince) {
    const char* hinge = "HingeJoint: {connectedBody: .., axis: [0, 0, 1], limits: [-10, 110]}";
    const char* ball = "BallJoint: {connectedBody: .., twist: [-5, 25], swing: [-15, 100], sideSwing: [-20, 50]}";
    const std::tuple<const char*, Vector3, float, float> cases[] = {{hinge, Axis::forward, -10, 110},
                                                                    {ball, Axis::up, -5, 25},
                                                                    {ball, Axis::right, -15, 100},
                                                                    {ball, Axis::forward, -20, 50}};
    for (const auto& [joint, axis, least, most] : cases) {
        Restart();
        Place(fmt::format(R"(
- name: Base
  turn: [10, 20, 30]
  components: {{Rigidbody: {{kinematic: true}}}}
  children:
    - name: Limb
      at: [1, 0, 0]
      turn: [0, 40, 0]
      components: {{Rigidbody: {{kinematic: true, useGravity: false, angularDrag: 2}}, SphereCollider: {{}}, {}}}
)",
                          joint));
        Transform& limb = TransformOf("Limb");
        const Quaternion rest = limb.LocalRotation();
        const auto isTurnedBy = [&, axis = axis](float degrees) {
            return Angle(limb.LocalRotation(), rest * AngleAxis(degrees, axis)) < 2;
        };
        Step();
        limb.SetLocalRotation(rest * AngleAxis(20, axis));
        BodyOf("Limb").SetKinematic(false);
        Step(5);
        EXPECT_TRUE(isTurnedBy(20));
        for (const float limit : {most, least}) {
            for (int i = 0; i < 100; ++i) {
                // The base is turned, so the limb's axis has to be brought into world space.
                // copysign pushes toward the limit under test.
                BodyOf("Limb").AddTorque(limb.DirectionToWorld(axis) * std::copysign(10.0f, limit),
                                         ForceMode::Acceleration);
                Step();
            }
            EXPECT_TRUE(isTurnedBy(limit)) << joint << " at " << limit;
        }
        EXPECT_THAT(limb.LocalPosition(), IsNear({1, 0, 0}));
    }
}

TEST_F(JointTest, AJointWithoutASecondBodyHoldsWhereTheBodyWasPut) {
    Place(
        "- {name: Door, components: {Rigidbody: {}, BoxCollider: {}, HingeJoint: {anchor: [-1, 0, 0], axis: [0, 1, "
        "0]}}}");
    // The door moves after loading but before the first step, so the hinge must hold x = 5 - 1 =
    // 4, not the point where it was loaded.
    TransformOf("Door").SetPosition({5, 5, 5});
    BodyOf("Door").SetVelocity({0, 0, 3});
    Step(50);
    EXPECT_THAT(TransformOf("Door").PointToWorld({-1, 0, 0}), IsNear({4, 5, 5}, 0.01f));
    EXPECT_GT(Angle(TransformOf("Door").Rotation(), Quaternion()), 90);
}

// sockets[i] is the local position bones[i] had before the first step. The pointers belong to the
// scene PlaceDoll loaded last and must not be used after another Restart.
class RagdollTest : public PhysicsTest {
protected:
    RagdollTest() {
        Write("doll", ragdollTemplate);
        for (const auto& [path, text] : ragdollParts) Write(path, text);
    }

    /// A loose ragdoll in a corner, 4 m from a thin wall, which may be given a body.
    void PlaceDoll(float facing, std::string_view wallBody = "") {
        Restart();
        PlaceFloor();
        // The wall is 0.2 thick around z = 4, so its near face lies at 3.9, the bound the tests
        // check. wallBody must bring its own trailing comma.
        Place(fmt::format("- {{name: Wall, at: [0, 20, 4], components: {{{}BoxCollider: {{size: [200, 40, 0.2]}}}}}}",
                          wallBody));
        Place(fmt::format("- {{use: doll, turn: [0, {}, 0]}}", facing));
        bones = Object("Hips").FindAllInChildren<Rigidbody>();
        sockets.clear();
        for (Rigidbody* bone : bones) sockets.push_back(bone->GetTransform().LocalPosition());
        Step();
        for (Rigidbody* bone : bones) bone->SetKinematic(false);
    }

    void Fling() {
        RandomSource& random = GetRuntime().Random();
        for (Rigidbody* bone : bones) {
            // Braces evaluate the two draws from left to right, which keeps a seed's fling the
            // same. At a speed of 25 a bone covers up to 0.5 in a step of 0.02, more than the wall
            // is thick.
            const Vector3 direction{random.Range(-0.3f, 0.3f), random.Range(0.0f, 0.4f), 1};
            bone->AddForce(Normalized(direction) * 25.0f, ForceMode::VelocityChange);
        }
    }

    float WidestGap() const {
        float gap = 0;
        // bones[0] is skipped because it carries the whole doll along and has no socket to stay
        // in.
        for (std::size_t i = 1; i < bones.size(); ++i) {
            gap = std::max(gap, Distance(bones[i]->GetTransform().LocalPosition(), sockets[i]));
        }
        return gap;
    }

    std::vector<Rigidbody*> bones;
    std::vector<Vector3> sockets;
};

TEST_F(RagdollTest, FlungAtAWallItStaysWholeStaysOnItsSideAndComesToRest) {
    for (options.seed = 1; options.seed <= 12; ++options.seed) {
        SCOPED_TRACE(options.seed);
        PlaceDoll(static_cast<float>(options.seed) * 30);
        ASSERT_EQ(bones.size(), 11u);
        Fling();
        float widest = 0;
        // Settling may take up to 600 steps, or 12 seconds. The first bone alone ends the loop, so
        // the others must be asleep by then too.
        for (int i = 0; i < 600 && !bones[0]->IsSleeping(); ++i) {
            Step();
            widest = std::max(widest, WidestGap());
        }
        EXPECT_LT(widest, 0.3f);
        EXPECT_LT(WidestGap(), 0.01f);
        for (Rigidbody* bone : bones) {
            EXPECT_TRUE(bone->IsSleeping());
            EXPECT_LT(bone->CentreOfMass().z, 3.9f);
            EXPECT_GT(bone->CentreOfMass().y, 0);
        }
    }
}

// Only what no step moves can hold a fast limb back, so a body that stops moving has to start holding limbs at once.
TEST_F(RagdollTest, FlungAtAKinematicWallItStaysOnItsSide) {
    for (const bool wasLoose : {false, true}) {
        SCOPED_TRACE(wasLoose);
        PlaceDoll(0, fmt::format("Rigidbody: {{kinematic: {}, useGravity: false}}, ", !wasLoose));
        if (wasLoose) {
            BodyOf("Wall").SetKinematic(true);
            Step();
        }
        Fling();
        for (int i = 0; i < 100; ++i) {
            Step();
            for (Rigidbody* bone : bones) ASSERT_LT(bone->CentreOfMass().z, 3.9f) << bone->Object().Name() << " " << i;
        }
    }
}

TEST_F(RagdollTest, PulledTowardAPointItHangsThereWithoutStretching) {
    PlaceDoll(0);
    const Vector3 target{2, 3, -1};
    Vector3 before;
    for (int i = 0; i < 200; ++i) {
        before = bones[0]->Position();
        for (std::size_t index = 0; index < bones.size(); ++index) {
            Rigidbody& bone = *bones[index];
            // With the velocity cleared each step, the pull acts as a drive toward the target. A
            // free bone closes 2000 * 0.02 * 0.02 = 0.8 of its distance per step at the high
            // strength and 0.08 at the low one, so bones 0 and 5 pull ahead and strain the joints.
            const float strength = index == 0 || index == 5 ? 2000 : 200;
            bone.SetUseGravity(false);
            bone.SetVelocity({});
            bone.AddForce(ClampLength((target - bone.Position()) * strength, 1500), ForceMode::Acceleration);
        }
        Step();
        ASSERT_LT(WidestGap(), 0.15f) << i;
    }
    EXPECT_THAT(bones[0]->Position(), IsNear(target, 0.2f));
    EXPECT_THAT(bones[0]->Position(), IsNear(before, 0.005f));
    EXPECT_LT(WidestGap(), 0.02f);
}

TEST_F(RagdollTest, TheSameSeedGivesTheSamePosesAtAnyFrameRate) {
    const auto play = [&](std::uint64_t seed, double rate) {
        options.seed = seed;
        options.framesPerSecond = rate;
        PlaceDoll(0);
        for (int i = 0; i < 12; ++i) {
            // Stacks boxes 3 wide and 4 high. i / 3 is an integer division that gives the row: box
            // 7 lands at x = 0, y = 2 * 0.5 + 0.25 = 1.25.
            Place(fmt::format("- {{at: [{}, {}, 2], components: {{Rigidbody: {{}}, BoxCollider: {{size: 0.5}}}}}}",
                              i % 3 * 0.55 - 0.55, i / 3 * 0.5 + 0.25));
        }
        Fling();
        Checksum poses;
        int steps = 0;
        PlaceStepper().before = [&] {
            // 2.2 seconds hold about 110 steps, and the exact count may differ with the frame
            // rate, so each run sums up just the first 100. The callback refers to locals of play,
            // so no frame may run between its return and the next Restart.
            if (++steps > 100) return;
            World().ForEachBody([&](const Rigidbody& body) {
                const Vector3 position = body.Position();
                const Quaternion rotation = body.Rotation();
                poses.AddValue(std::array{position.x, position.y, position.z, rotation.x, rotation.y, rotation.z});
            });
        };
        RunSeconds(2.2);
        return poses.Value();
    };
    const std::uint64_t first = play(1, 60);
    // Another seed must change the sum, or the equal sums below would prove nothing.
    EXPECT_NE(play(2, 60), first);
    EXPECT_EQ(play(1, 60), first);
    EXPECT_EQ(play(1, 144), first);
}

}  // namespace
}  // namespace Engine
