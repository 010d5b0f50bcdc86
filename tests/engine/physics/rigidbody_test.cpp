/*
 * Builds small scenes from YAML text, pushes or moves their bodies, and compares the outcome with
 * values that can be worked out by hand. Step counts physics steps and RunFrames counts frames, a
 * difference that matters where a push waits for a step or a pose is drawn between two of them.
 * The expected numbers rest on a step of 0.02 s, so 50 steps make one second. Code that must run
 * inside a step is hung on the before callback of a Stepper.
 */
#include "engine/physics/constant_force.h"
#include "engine/physics/physics_test.h"

namespace Engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, EachForceModeGivesItsTextbookChangeOfVelocityOnce) {
    options.framesPerSecond = 50;
    Place("- {name: Ball, components: {Rigidbody: {mass: 4, useGravity: false}, SphereCollider: {}}}");
    Stepper& stepper = PlaceStepper();
    Rigidbody& ball = BodyOf("Ball");
    // For a mass of 4 and a push of 100 the speeds are 100 * 0.02 / 4 = 0.5, then 2, 25 and 100:
    // the first two depend on the length of a step, and Force and Impulse on the mass.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 100 * step / 4},
                                                 {ForceMode::Acceleration, 100 * step},
                                                 {ForceMode::Impulse, 100.0f / 4},
                                                 {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : cases) {
        // The two bits choose the case: 0 pushes an awake ball outside a step, 1 an awake ball
        // inside one, 2 a sleeping ball outside and 3 a sleeping ball inside.
        for (const int situation : {0, 1, 2, 3}) {
            const bool inStep = situation & 1;
            const bool asleep = situation & 2;
            SCOPED_TRACE(fmt::format("{}, in a step: {}, asleep: {}", EnumName(mode), inStep, asleep));
            ball.SetVelocity({});
            ASSERT_TRUE(RunUntil([&] { return ball.IsSleeping() == asleep; }));

            bool pushed = false;
            const auto push = [&, mode = mode] {
                // The stepper calls this at every step, yet only the first call pushes. A Force
                // that went on acting over three steps would reach 1.5 instead of 0.5.
                if (!std::exchange(pushed, true)) ball.AddForce({100, 0, 0}, mode);
            };
            stepper.before = push;
            if (!inStep) push();
            // A push made outside a step waits for the next step, so nothing shows yet.
            EXPECT_EQ(ball.Velocity(), Vector3());
            RunFrames(3);
            // The callback refers to locals of this iteration, so it has to go before they do, or
            // the RunUntil of the next iteration would call it with dangling references.
            stepper.before = nullptr;
            EXPECT_THAT(ball.Velocity(), IsNear({speed, 0, 0}));
        }
    }
}

TEST_F(RigidbodyTest, GravityDragFrozenAxesAndConstantForces) {
    Place(R"(
- {name: Falling, components: {Rigidbody: {}}}
- {name: Dragged, components: {Rigidbody: {useGravity: false, drag: 2}}}
- {name: Frozen, components: {Rigidbody: {frozen: [MoveY, TurnX], angularDrag: 0}}}
- name: Pushed
  turn: [0, 90, 0]
  components: {Rigidbody: {mass: 2, useGravity: false}, ConstantForce: {force: [0, 2, 0], localForce: [0, 0, 6]}}
)");
    BodyOf("Dragged").SetVelocity({10, 0, 0});
    BodyOf("Frozen").SetVelocity({1, 1, 0});
    BodyOf("Frozen").SetAngularVelocity({1, 1, 0});
    // In this one second a drag of 2 brings 10 down to 10 * e^-2 = 1.35, and the frozen axes
    // swallow both the upward velocity and the turn about X.
    Step(50);
    EXPECT_THAT(BodyOf("Falling").Velocity(), IsNear({0, -9.81f, 0}));
    EXPECT_THAT(BodyOf("Dragged").Velocity(), IsNear({10 * std::exp(-2.0f), 0, 0}));
    EXPECT_THAT(TransformOf("Frozen").Position(), IsNear({1, 0, 0}));
    EXPECT_THAT(BodyOf("Frozen").AngularVelocity(), IsNear({0, 1, 0}));

    // Pushed has by now gained 2 / 2 = 1 upwards and 6 / 2 = 3 along X, as its quarter turn points
    // local Z that way. With the force off it must keep exactly that through the next second.
    // Frozen must gain only this second's gravity, with none saved up while its Y axis was held.
    Get<ConstantForce>("Pushed").SetEnabled(false);
    BodyOf("Frozen").SetFrozen({});
    Step(50);
    EXPECT_THAT(BodyOf("Pushed").Velocity(), IsNear({3, 1, 0}));
    EXPECT_THAT(BodyOf("Frozen").Velocity(), IsNear({1, -9.81f, 0}));
}

TEST_F(RigidbodyTest, ASleeperWakesWhenItsSupportOrGravityChanges) {
    const std::function<void()> changes[] = {
        [&] { Object("Floor").SetActive(false); },
        [&] {
            TransformOf("Floor").SetPosition({0, -10, 0});
        },
        [&] { Object("Floor").SetLayer(GetRuntime().Assets().FindLayer("UI")); },
        [&] { BodyOf("Crate").SetDetectCollisions(false); },
        [&] {
            World().SetGravity({0, 9, 0});
        },
    };
    for (const auto& change : changes) {
        // Each change wrecks the scene or its gravity, so the next one needs a new runtime.
        Restart();
        PlaceFloor();
        Place("- {name: Crate, at: [0, 0.6, 0], components: {Rigidbody: {}, BoxCollider: {}}}");
        Step(150);
        ASSERT_TRUE(BodyOf("Crate").IsSleeping());
        change();
        Step(30);
        // In 30 steps, 0.6 s, a free fall covers 9.81 * 0.36 / 2 = 1.77 m, and the reversed
        // gravity lifts the crate by 1.62 m. A crate still asleep would stay at 0.5. The index of
        // the failing change is printed.
        EXPECT_GT(std::abs(BodyOf("Crate").Position().y - 0.5f), 1) << &change - changes;
    }
}

TEST_F(RigidbodyTest, AKinematicMovePushesButAJumpDoesNot) {
    Place(R"(
- {name: Ram, components: {Rigidbody: {kinematic: true}, BoxCollider: {}}}
- {name: Ball, at: [3, 0, 0], components: {Rigidbody: {useGravity: false}, SphereCollider: {}}}
)");
    Rigidbody& ram = BodyOf("Ram");
    Step();
    // The ram lands 1 mm inside the ball. Were the jump taken for motion, it would count as 2.001
    // / 0.02 = 100 m/s and fling the ball away.
    ram.SetPosition({2.001f, 0, 0});
    Step();
    EXPECT_LT(Length(BodyOf("Ball").Velocity()), 0.1f);
    for (int i = 0; i < 10; ++i) {
        // A move of 0.1 m in each step of 0.02 s is a speed of 5 m/s, which the ball has to take
        // on.
        ram.MovePosition(ram.Position() + Axis::right * 0.1f);
        Step();
    }
    EXPECT_THAT(BodyOf("Ball").Velocity(), IsNear({5, 0, 0}, 0.5f));
}

TEST_F(RigidbodyTest, NestedBodiesFollowOnlyWhatMovesTheirTransformsFromOutside) {
    Place(R"(
- name: Parent
  components: {Rigidbody: {useGravity: false}, BoxCollider: {}}
  children:
    - {name: Rider, at: [0, 0.5, 0], components: {Rigidbody: {kinematic: true}, BoxCollider: {}}}
    - {name: Loose, at: [0, 5, 0], components: {Rigidbody: {useGravity: false}}}
- {name: Elsewhere, at: [7, 7, 7], turn: [20, 30, 40], scale: 2}
)");
    // The boxes of Parent and Rider overlap for these three seconds. A push between them would
    // spoil the positions checked below.
    Step(150);
    BodyOf("Parent").SetVelocity({1, 0, 0});
    Step(50);
    // One second at 1 m/s and this jump of 1 m take Parent to x = 2. Rider, being kinematic, goes
    // along, while Loose stays, because its parent was moved through its body.
    BodyOf("Parent").SetPosition(BodyOf("Parent").Position() + Axis::right);
    EXPECT_THAT(BodyOf("Rider").Position(), IsNear({2, 0.5f, 0}));
    EXPECT_THAT(TransformOf("Loose").Position(), IsNear({0, 5, 0}));

    // Here the transform itself is set from outside, so Loose shares the change of 3 in z.
    TransformOf("Parent").SetPosition({2, 0, 3});
    EXPECT_THAT(BodyOf("Loose").Position(), IsNear({0, 5, 3}));

    BodyOf("Loose").SetVelocity({0, 1, 0});
    // The new parent is turned and scaled, but neither the world position of Loose nor its
    // velocity may change: one second at 1 m/s takes y from 5 to 6.
    TransformOf("Loose").SetParent(&TransformOf("Elsewhere"));
    Step(50);
    EXPECT_THAT(TransformOf("Loose").Position(), IsNear({0, 6, 3}));
}

TEST_F(RigidbodyTest, APooledBodyStartsAfreshWhereItIsPut) {
    Place(R"(
- {name: Shot, components: {Rigidbody: {useGravity: false}, SphereCollider: {}, Listener: {}}}
- {name: Zone, at: [0, 0, 1.4], components: {BoxCollider: {trigger: true, size: [1, 1, 0.1]}}}
)");
    Rigidbody& shot = BodyOf("Shot");
    shot.SetVelocity({0, 1, 0});
    Step();
    // This impulse is still waiting when the body is switched off, and must be dropped together
    // with the old velocity.
    shot.AddForce({50, 0, 0}, ForceMode::Impulse);
    Object("Shot").SetActive(false);
    Step();
    // A push given while the body is off does count once it is back: 10 steps at 5 m/s add 1 m to
    // the 2.5 m where it is put.
    shot.AddForce({0, 0, 5}, ForceMode::VelocityChange);
    Object("Shot").SetActive(true);
    TransformOf("Shot").SetPosition({0, 0, 2.5f});
    Step(10);
    EXPECT_THAT(shot.Position(), IsNear({0, 0, 3.5f}));
    // Zone lies between the old place and the new one, and touches the ball at neither. Hearing it
    // would mean that the ball was swept across.
    EXPECT_THAT(Heard("Shot"), ElementsAre());
}

TEST_F(RigidbodyTest, ItTurnsAboutTheCentreOfItsColliders) {
    Place(R"(
- name: Hammer
  components: {Rigidbody: {useGravity: false}}
  children:
    - {at: [1, 0, 0], scale: 2, components: {BoxCollider: {centre: [1, 0, 0]}}}
    - {at: [-6, 0, 0], components: {BoxCollider: {}}}
    - {at: [0, 9, 0], components: {BoxCollider: {trigger: true}}}
)");
    // The scaled box has its centre at 1 + 2 * 1 = 3 and a volume of 8, the other lies at -6 with
    // a volume of 1, and the trigger weighs nothing, so the centre is (8 * 3 - 6) / 9 = 2. Half a
    // turn about it carries the origin from 0 to 4.
    BodyOf("Hammer").AddTorque({0, pi, 0}, ForceMode::VelocityChange);
    Step(50);
    EXPECT_THAT(BodyOf("Hammer").CentreOfMass(), IsNear({2, 0, 0}));
    EXPECT_THAT(TransformOf("Hammer").Position(), IsNear({4, 0, 0}, 0.2f));
}

TEST_F(RigidbodyTest, BodiesAreDrawnAtAnEvenPaceAndStepFromTheirTruePoses) {
    options.framesPerSecond = 144;
    Place(R"(
- name: Dynamic
  components: {Rigidbody: {useGravity: false}}
  children: [{name: Carried, components: {Rigidbody: {kinematic: true}}}]
- name: Moved
  components: {Rigidbody: {kinematic: true}}
  children: [{name: Nested, components: {Rigidbody: {useGravity: false}}}]
- {name: Set, components: {Rigidbody: {kinematic: true}}}
- {name: Early, components: {Rigidbody: {useGravity: false}}}
- {name: Late, components: {Rigidbody: {useGravity: false}}}
)");
    // A body that came to life before the one above it is shown after that one's move, not before.
    TransformOf("Early").SetParent(&TransformOf("Late"));
    // This is 0.06 m a step, so the bodies moved by hand keep the same 3 m/s as those with a
    // velocity.
    const Vector3 stride = Axis::right * 3.0f * step;
    for (const char* name : {"Dynamic", "Nested", "Early", "Late"}) BodyOf(name).SetVelocity({3, 0, 0});
    int steps = 0;
    PlaceStepper().before = [&] {
        ++steps;
        BodyOf("Moved").MovePosition(BodyOf("Moved").Position() + stride);
        TransformOf("Set").SetPosition(TransformOf("Set").Position() + stride);
    };
    RunFrames(10);

    for (const char* name : {"Dynamic", "Carried", "Moved", "Nested", "Set", "Early", "Late"}) {
        std::vector<float> speeds;
        for (int frame = 0; frame < 30; ++frame) {
            const float before = TransformOf(name).Position().x;
            // Turning a body between steps must not cost it its true position.
            TransformOf(name).SetRotation(AngleAxis(static_cast<float>(frame), Axis::right));
            RunFrames();
            // At 144 frames to 50 steps many frames have no step of their own. Showing only
            // stepped poses would give speeds of 0 and 0.06 * 144 = 8.64 instead of an even 3.
            speeds.push_back((TransformOf(name).Position().x - before) * 144);
        }
        EXPECT_THAT(speeds, Each(FloatNear(3, 0.01f))) << name;
        // The body holds the pose of the last step, even while its transform shows one in between.
        EXPECT_THAT(BodyOf(name).Position(), IsNear(stride * static_cast<float>(steps))) << name;
    }

    TransformOf("Carried").SetParent(nullptr);
    BodyOf("Dynamic").SetKinematic(true);
    RunFrames(5);
    for (const char* name : {"Carried", "Dynamic"}) {
        EXPECT_THAT(BodyOf(name).Position(), IsNear(TransformOf(name).Position())) << name << " was left half way";
    }
}

TEST_F(RigidbodyTest, WhatIsNotFiniteIsReportedAndIgnored) {
    Place("- {name: Ball, components: {Rigidbody: {useGravity: false}, SphereCollider: {}}}");
    Rigidbody& ball = BodyOf("Ball");
    const Vector3 bad{std::nanf(""), 0, std::numeric_limits<float>::infinity()};
    const std::function<void()> attempts[] = {
        [&] { ball.AddForce(bad); },
        [&] { ball.SetVelocity(bad); },
        [&] { ball.SetAngularVelocity(bad); },
        [&] { ball.MovePosition(bad); },
        [&] {
            ball.SetRotation({bad.x, 0, 0, 0});
        },
        [&] { ball.GetTransform().SetPosition(bad); },
    };
    // None of the six attempts may disturb this velocity, so six steps of 0.02 s end at x = 0.12.
    ball.SetVelocity({1, 0, 0});
    for (const auto& attempt : attempts) {
        attempt();
        Step();
        // Exactly one error for each attempt also shows that no bad value lingers into a later
        // step.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/Ball"))) << &attempt - attempts;
    }
    EXPECT_THAT(ball.GetTransform().Position(), IsNear({6 * step, 0, 0}));
}

TEST_F(RigidbodyTest, BadContentIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"HingeJoint: {}", "a Rigidbody beside"},
        {"Rigidbody: {}, FixedJoint: {connectedBody: .}", "another body"},
        {"Rigidbody: {}, HingeJoint: {limits: [10, -10]}", "'limits'"},
        {"Rigidbody: {}, BallJoint: {swingAxis: [0, 2, 0]}", "across"},
        {"MeshCollider: {mesh: {vertices: [0, 1, 2], triangles: [0, 1, 3]}}", "below 3"},
    };
    for (const auto& [components, message] : cases) {
        // The doubled braces are fmt's escapes: the first case becomes objects: [{components:
        // {HingeJoint: {}}}].
        EXPECT_THAT(LoadError(fmt::format("objects: [{{components: {{{}}}}}]", components)), HasSubstr(message));
    }
}

}  // namespace
}  // namespace Engine
