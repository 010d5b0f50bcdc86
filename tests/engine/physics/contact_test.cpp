#include "engine/physics/physics_test.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using ContactTest = PhysicsTest;

TEST_F(ContactTest, AContactBeginsOnceWithTheImpactAndLastsThroughSleep) {
    Place(R"(
- {name: Floor, at: [0, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}, Listener: {}}}
- name: Body
  at: [1, 2, 3]
  components: {Rigidbody: {}, Listener: {}}
  children:
    - {name: Hat, at: [0, 0.6, 0], components: {BoxCollider: {size: 0.2}, Listener: {}}}
    - {name: Foot, components: {BoxCollider: {}, Listener: {}}}
)");
    BodyOf("Body").SetVelocity({0, -20, 0});
    Step(250);
    ASSERT_TRUE(BodyOf("Body").IsSleeping());
    EXPECT_THAT(Heard("Floor"), ElementsAre("begin Foot"));
    EXPECT_THAT(Heard("Foot"), ElementsAre("begin Floor"));
    EXPECT_THAT(Heard("Body"), ElementsAre("begin Floor"));
    EXPECT_THAT(Heard("Hat"), ElementsAre());

    const Contact& contact = *Get<Listener>("Body").first;
    EXPECT_EQ(&contact.own, &Get<Collider>("Foot"));
    EXPECT_THAT(contact.point, IsNear({1, 0, 3}, 0.75f));
    EXPECT_THAT(contact.normal, IsNear(Axis::up));
    EXPECT_THAT(contact.relativeVelocity, IsNear({0, 21, 0}, 0.3f));
    EXPECT_THAT(Get<Listener>("Floor").first->normal, IsNear(-Axis::up));

    BodyOf("Body").SetVelocity({0, 10, 0});
    Step(5);
    EXPECT_THAT(Heard("Floor"), ElementsAre("end Foot"));
}

TEST_F(ContactTest, EachColliderOfABodyHasItsOwnLayerAndSurface) {
    Place(R"(
- {layer: Obstacle, at: [0, -0.5, 0], components: {BoxCollider: {size: [50, 1, 50]}}}
- name: Stool
  at: [0, 2, 0]
  components: {Rigidbody: {frozen: [TurnX, TurnY, TurnZ]}}
  children:
    - {name: Leg, layer: Collectible, at: [0, -1, 0], components: {BoxCollider: {}}}
    - {name: Seat, layer: Thrown, components: {BoxCollider: {friction: 0}}}
- {name: Rough, at: [0, 0.5, 5], components: {Rigidbody: {}, BoxCollider: {}}}
- {name: Ball, at: [0, 1, -5], components: {Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.1, bounce: 0.5}}}
)");
    BodyOf("Stool").SetVelocity({2, 0, 0});
    BodyOf("Rough").SetVelocity({2, 0, 0});
    BodyOf("Ball").SetVelocity({0, -30, 0});
    Step(100);
    EXPECT_THAT(BodyOf("Stool").Position(), IsNear({4, 0.5f, 0}, 0.02f));
    EXPECT_THAT(BodyOf("Rough").Position(), IsNear({0.33f, 0.5f, 5}, 0.05f));
    EXPECT_THAT(BodyOf("Ball").Velocity(), IsNear({0, 15, 0}, 0.5f));

    Object("Seat").SetLayer(Object("Leg").GetLayer());
    Step(50);
    EXPECT_LT(BodyOf("Stool").Position().y, -3);
}

TEST_F(ContactTest, KinematicBodiesMeetTriggersAndOnRequestSolids) {
    Place(R"(
- {name: Mover, components: {Rigidbody: {kinematic: true, kinematicContacts: true}, BoxCollider: {}, Listener: {}}}
- {name: Fixed, at: [2, 0, 0], components: {SphereCollider: {trigger: true}, Listener: {}}}
- {name: Beside, at: [2, 0.9, 0], components: {SphereCollider: {}}}
- {name: Held, at: [5, 0, 0], components: {Rigidbody: {kinematic: true}, BoxCollider: {trigger: true}}}
- {name: Diamond, at: [7, 0, 1.3], turn: [0, 45, 0], components: {BoxCollider: {trigger: true}}}
- {name: Solid, at: [9, 0, 0], components: {Rigidbody: {kinematic: true}, BoxCollider: {}}}
)");
    for (int i = 0; i < 120; ++i) {
        TransformOf("Mover").SetPosition({0.1f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_THAT(Heard("Mover"), ElementsAre("enter Fixed", "begin Beside", "end Beside", "leave Fixed", "enter Held",
                                            "leave Held", "begin Solid", "end Solid"));
    EXPECT_THAT(Heard("Fixed"), ElementsAre("enter Mover", "leave Mover"));
}

// What lies well inside a large trigger is taken as inside without the exact test, which the rest still get.
TEST_F(ContactTest, ALargeTriggerHoldsWhatReachesIntoItAndNothingBesideIt) {
    Place(R"(
- {name: Ball, components: {SphereCollider: {trigger: true, radius: 5}, Listener: {}}}
- {name: Rod, at: [0, 20, 0], components: {CapsuleCollider: {trigger: true, radius: 2, height: 12, axis: X}, Listener: {}}}
)");
    const auto box = [&](std::string_view name, Vector3 at, float size) {
        Place(
            fmt::format("- {{name: {}, at: [{}, {}, {}], components: {{Rigidbody: {{kinematic: true}}, "
                        "BoxCollider: {{size: {}}}}}}}",
                        name, at.x, at.y, at.z, size));
    };
    box("Deep", {1, 0, 0}, 1);
    box("AtTheRim", {4.895f, 0, 0}, 0.2f);
    box("Across", {5.3f, 0, 0}, 1);
    box("InTheCorner", {4, 4, 0}, 0.5f);
    box("InTheCap", {5, 20, 0}, 1);
    box("AcrossTheCap", {5.5f, 21.4f, 0}, 1);
    box("PastTheCap", {5.9f, 21.5f, 0}, 0.5f);
    Step();
    EXPECT_THAT(Heard("Ball"), UnorderedElementsAre("enter Deep", "enter AtTheRim", "enter Across"));
    EXPECT_THAT(Heard("Rod"), UnorderedElementsAre("enter InTheCap", "enter AcrossTheCap"));
}

TEST_F(ContactTest, APlayerMovedEachFrameMeetsEveryThinTriggerAtAnyFrameRate) {
    for (const double rate : {10, 60, 144}) {
        Restart();
        options.framesPerSecond = rate;
        Place(
            "- {name: Player, components: {Rigidbody: {kinematic: true}, CapsuleCollider: {radius: 0.3}, Listener: "
            "{}}}");
        std::vector<std::string> expected;
        for (int i = 1; i <= 10; ++i) {
            Place(fmt::format(
                "- {{name: T{}, at: [0, -0.9, {}], components: {{BoxCollider: {{trigger: true, size: 0.05}}}}}}", i,
                i * 3.3));
            expected.insert(expected.end(), {fmt::format("enter T{}", i), fmt::format("leave T{}", i)});
        }
        PlaceStepper();
        while (GetRuntime().Time().Now() < 2) {
            BodyOf("Player").FollowPath(Axis::forward * GetRuntime().Time().Now() * 20.0f, std::nullopt);
            RunFrames();
        }
        EXPECT_EQ(Heard("Player"), expected) << rate;
    }
}

/// Each hears one kind of event, and writes it down where all of them do.
std::vector<std::string> heardByOne;

class HearsContactBegin : public Behaviour {
    void OnContactBegin(const Contact&) override { heardByOne.emplace_back("contact begin"); }
};
class HearsContactEnd final : public Behaviour {
    void OnContactEnd(const Contact&) override { heardByOne.emplace_back("contact end"); }
};
class HearsTriggerBegin final : public Behaviour {
    void OnTriggerBegin(Collider&) override { heardByOne.emplace_back("trigger begin"); }
};
class HearsTriggerEnd final : public Behaviour {
    void OnTriggerEnd(Collider&) override { heardByOne.emplace_back("trigger end"); }
};
class HearsJointBroken final : public Behaviour {
    void OnJointBroken(float) override { heardByOne.emplace_back("joint broken"); }
};
/// Hears what its base class does.
class HearsAsItsBase final : public HearsContactBegin {};

// Behaviours whose classes override none of the callbacks are passed over, so each must be told of what it overrides,
// also through a base class.
TEST_F(ContactTest, EachBehaviourHearsWhatItsClassOverrides) {
    types.Add<HearsContactBegin, HearsContactEnd, HearsTriggerBegin, HearsTriggerEnd, HearsJointBroken,
              HearsAsItsBase>();
    PlaceFloor();
    Place(R"(
- {name: Zone, at: [0, 1, 0], components: {BoxCollider: {size: 2, trigger: true}}}
- name: Ball
  at: [0, 0.6, 0]
  components:
    Rigidbody: {}
    SphereCollider: {}
    FixedJoint: {breakForce: 1}
    HearsContactBegin: {}
    HearsContactEnd: {}
    HearsTriggerBegin: {}
    HearsTriggerEnd: {}
    HearsJointBroken: {}
    HearsAsItsBase: {}
)");
    heardByOne.clear();
    Step(20);
    EXPECT_THAT(heardByOne, UnorderedElementsAre("trigger begin", "joint broken", "contact begin", "contact begin"));
    heardByOne.clear();
    BodyOf("Ball").SetPosition({20, 10, 0});
    Step(2);
    EXPECT_THAT(heardByOne, UnorderedElementsAre("trigger end", "contact end"));
}

TEST_F(ContactTest, HandlersMayChangeAndDestroyAnything) {
    PlaceFloor();
    Place(R"(
- {name: Plate, components: {BoxCollider: {size: 9, trigger: true}, Listener: {}}}
- {name: Off, at: [-2, 0.4, 0], components: {Rigidbody: {}, BoxCollider: {}}}
- {name: Gone, at: [2, 0.4, 0], components: {Rigidbody: {}, BoxCollider: {}, FixedJoint: {connectedBody: /Off}}}
)");
    Get<Listener>("Plate").react = [&](Collider& other) {
        if (other.Object().Name() == "Gone") return other.Object().Destroy();
        other.Object().SetActive(false);
        EXPECT_THROW(World().Simulate(step), Error);
    };
    PlaceStepper();
    RunSeconds(0.2);
    EXPECT_THAT(Heard("Plate"), UnorderedElementsAre("enter Off", "enter Gone", "leave Off"));
}

TEST_F(ContactTest, NoShotPassesThroughAThinWallOrMissesATrigger) {
    Place(R"(
- {name: Target, at: [0, 0, 4], components: {Rigidbody: {kinematic: true}, CapsuleCollider: {radius: 0.35, trigger: true}}}
- {name: Wall, at: [0, 0, 6], components: {BoxCollider: {size: [40, 40, 0.2]}}}
- {name: Ball, active: false, components: {Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.06}, Listener: {}}}
- name: Dart
  active: false
  components: {Rigidbody: {useGravity: false}, Listener: {}}
  children: [{turn: [0, 10, 0], components: {BoxCollider: {size: [0.1, 0.1, 0.5]}}}]
)");
    RandomSource& random = GetRuntime().Random();
    for (int shot = 0; shot < 1000; ++shot) {
        const char* name = shot % 2 ? "Ball" : "Dart";
        const Vector3 from{random.Range(-2.0f, 2.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        const Vector3 aim{random.Range(-0.34f, 0.34f), random.Range(-0.6f, 0.6f), 4};
        TransformOf(name).SetPose(from, LookRotation(aim - from));
        Object(name).SetActive(true);
        BodyOf(name).SetVelocity(Normalized(aim - from) * random.Range(10.0f, 60.0f));
        Step(50);
        ASSERT_LT(BodyOf(name).Position().z, 6) << shot;
        ASSERT_THAT(Heard(name), testing::AllOf(Contains("enter Target"), Contains("begin Wall"))) << shot;
        Object(name).SetActive(false);
        Step();
    }
}

TEST_F(ContactTest, AFastShotHitsALooseCrate) {
    Place(R"(
- {name: Crate, at: [0, 0, 3], components: {Rigidbody: {useGravity: false}, BoxCollider: {size: 0.3}}}
- {name: Shot, components: {Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.05}}}
)");
    BodyOf("Shot").SetVelocity({0, 0, 60});
    Step(10);
    EXPECT_THAT(BodyOf("Crate").Velocity(), IsNear({0, 0, 30}, 1));
}

TEST_F(ContactTest, AMeshIsHollowWhileStaticAndAHullOnADynamicBody) {
    Write("funnel", R"(
CollisionMesh:
  vertices: [[0, 0, 0], [-1, 1, -1], [-1, 1, 1], [1, 1, 1], [1, 1, -1]]
  triangles: [0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1]
)");
    PlaceFloor();
    Place(R"(
- {name: Funnel, scale: 2, components: {MeshCollider: {mesh: funnel}}}
- {name: Ball, at: [0.5, 9, 0], components: {Rigidbody: {angularDrag: 5}, SphereCollider: {radius: 0.1}, Listener: {}}}
- name: Pyramid
  at: [9, 2, 0]
  turn: [180, 0, 0]
  components: {Rigidbody: {kinematic: true}, MeshCollider: {mesh: funnel}}
)");
    const Ray upward{{9, 0.01f, 0.5f}, Axis::up};
    EXPECT_NEAR(World().CastRay(upward, 5).value().point.y, 1.5f, 0.001f);
    BodyOf("Pyramid").SetKinematic(false);
    EXPECT_NEAR(World().CastRay(upward, 5).value().point.y, 1, 0.001f);
    Step(400);
    EXPECT_THAT(BodyOf("Ball").Position(), IsNear({0, 0.14f, 0}, 0.03f));
    EXPECT_EQ(Heard("Ball").at(0), "begin Funnel");
    EXPECT_NEAR(BodyOf("Pyramid").Position().y, 1, 0.02f);
}

// A fast ball that ends inside a zone is found both by the zone and by its own way through it. Which of the two finds
// is kept decides which side hears first, and it must not hang on how many other pairs begin in the same step.
TEST_F(ContactTest, APairFoundFromBothSidesKeepsTheFirstFind) {
    constexpr int pairs = 24;
    std::string objects;
    for (int i = 0; i < pairs; ++i) {
        objects += fmt::format(
            "- {{name: Ball{0}, at: [{1}, 0, -0.5], components: {{Rigidbody: {{useGravity: false}}, "
            "SphereCollider: {{radius: 0.1}}, Listener: {{}}}}}}\n",
            i, 3 * i);
    }
    for (int i = 0; i < pairs; ++i) {
        objects += fmt::format(
            "- {{name: Zone{0}, at: [{1}, 0, 0], components: {{BoxCollider: {{trigger: true}}, Listener: {{}}}}}}\n", i,
            3 * i);
    }
    Place(objects);
    std::vector<std::string> order;
    for (int i = 0; i < pairs; ++i) {
        for (const std::string& name : {fmt::format("Ball{}", i), fmt::format("Zone{}", i)}) {
            Get<Listener>(name).react = [&order, name](Collider&) { order.push_back(name); };
        }
        BodyOf(fmt::format("Ball{}", i)).SetVelocity({0, 0, 20});
    }
    Step();
    // The balls were enabled first, so each is found on its way before its zone finds it, and hears first.
    ASSERT_EQ(order.size(), 2 * pairs);
    for (int i = 0; i < pairs; ++i) {
        const auto ball = std::ranges::find(order, fmt::format("Ball{}", i));
        const auto zone = std::ranges::find(order, fmt::format("Zone{}", i));
        EXPECT_LT(ball, zone) << i;
    }
}

}  // namespace
}  // namespace Engine
