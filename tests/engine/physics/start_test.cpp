/*
 * Checks how deep bodies may start inside one another, and how many may be live at once. Templates
 * are written as files first, then used by scenes that are loaded, copied or switched on later. A
 * breach during a load or an Instantiate fails the whole of it and leaves no object behind,
 * whereas a breach on SetActive destroys the offending bodies and logs a single error. The
 * patterns have to match a whole message, including the line and column of the content.
 */
#include <regex>

#include "engine/physics/physics_test.h"
#include "engine/physics/ragdoll_content.h"
#include "engine/physics/solver/start_check.h"

namespace Engine {
namespace {

using testing::MatchesRegex;

class StartTest : public PhysicsTest {
protected:
    // A crate is 0.9 m wide, so one at rest on the ground has its centre at 0.45. The top of the
    // stack starts at 2.21 instead of 2.25, within the 0.05 m allowed. The crates of the heap are
    // 0.3 m apart and so 0.6 m deep in each other, which is too much.
    StartTest() {
        Write("crate", "{name: Crate, components: {Rigidbody: {}, BoxCollider: {size: 0.9}}}");
        Write("stack", R"(
name: Stack
children:
  - {use: crate, at: [0, 0.45, 0]}
  - {use: crate, at: [0, 1.35, 0]}
  - {use: crate, at: [0, 2.21, 0]}     # 4 cm into the one below
)");
        Write("heap", "children: [{use: crate}, {use: crate, at: [0.3, 0, 0]}]");
    }

    std::size_t Objects() { return GetRuntime().Scenes().Objects().size(); }
    // The names come in the order in which the world visits its bodies, so compare them without
    // regard to order.
    std::vector<std::string> LiveBodies() {
        std::vector<std::string> names;
        World().ForEachBody([&](const Rigidbody& body) { names.push_back(body.Object().Name()); });
        return names;
    }
};

TEST_F(StartTest, BodiesDeepInsideOneAnotherFailTheLoadNamingBoth) {
    // The depths follow from the shapes. Sunk has its underside at 0.3 - 0.45 = -0.15, below a
    // floor whose top is at 0. Bead is 1 m from the nearest face of the wall and has a radius of
    // 0.1, which makes 1.10. Speck overlaps by 0.04 - 0.01 = 0.03, which is refused because bodies
    // that small are allowed only 0.02. In the last case both crates come from one template, so
    // the message must tell where the copy was made as well.
    const std::pair<const char*, const char*> cases[] = {
        {"- {name: A, use: crate}\n- {name: B, use: crate}",
         R"(.*\.yaml:3:3: /B starts 0\.90 m inside /A \(.*\.yaml:2:3\), and a body may start at most 0\.05 m in)"},
        {"- {name: Floor, at: [0, -0.5, 0], components: {BoxCollider: {size: [9, 1, 9]}}}\n"
         "- {name: Sunk, at: [0, 0.3, 0], use: crate}",
         R"(.*\.yaml:3:3: /Sunk starts 0\.15 m inside /Floor \(.*\.yaml:2:3\), .*)"},
        {"- {name: Wall, components: {BoxCollider: {size: 4}}}\n"
         "- {name: Bead, at: [1, 1, 1], components: {Rigidbody: {}, SphereCollider: {radius: 0.1}}}",
         R"(.*:3:3: /Bead starts 1\.10 m inside /Wall .*)"},
        {"- {name: Grain, at: [0, 1, 0], components: {Rigidbody: {}, SphereCollider: {radius: 0.02}}}\n"
         "- {name: Speck, at: [0, 1.01, 0], components: {Rigidbody: {}, SphereCollider: {radius: 0.02}}}",
         R"(.*:3:3: /Speck starts 0\.03 m inside /Grain .* at most 0\.02 m in)"},
        {"- {name: Piles, children: [{use: heap}, {use: heap, at: [5, 1, 0]}]}",
         R"(.*heap\.yaml:1:26: /Piles/heap/Crate \(in the copy at .*\.yaml:2:[0-9]+\) starts 0\.60 m inside )"
         R"(/Piles/heap/Crate \(.*heap\.yaml:1:12, in the copy at .*\.yaml:2:[0-9]+\), .*)"},
    };
    for (const auto& [objects, error] : cases) {
        EXPECT_THAT(LoadError(fmt::format("objects:\n{}", objects)), MatchesRegex(error));
        EXPECT_EQ(Objects(), 0u);
    }
}

TEST_F(StartTest, PilesRestingBodiesAndFiguresLoadAndComeToLife) {
    // The limbs take their kinematic flag from the bone template, so rewriting that one file
    // loosens them. Hips sets its own flag and needs the override in the yard.
    Write("doll", ragdollTemplate);
    for (const auto& [path, text] : ragdollParts) Write(path, text);
    // A loose ragdoll, whose limbs touch where they hang from one another.
    Write("bone",
          std::regex_replace(std::string(ragdollParts[0].second), std::regex("kinematic: true"), "kinematic: false"));
    // From Tied on, the pairs share far more space than 0.05 m, and yet all must load: boxes held
    // by a joint, a loose box on a kinematic one, boxes on the Debris and Enemy layers, and crates
    // of which one is in a trigger and the other inactive.
    Write("yard", R"(
children:
  - {name: Floor, at: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}}}
  - {use: stack}
  - {use: crate, at: [2, 0.43, 0]}
  - {use: doll, at: [4, 0, 0], overrides: {Hips: {components: {Rigidbody: {kinematic: false}}}}}
  - {name: Tied, at: [6, 1, 0], components: {Rigidbody: {}, BoxCollider: {}}}
  - {at: [6, 1.5, 0], components: {Rigidbody: {}, BoxCollider: {}, FixedJoint: {connectedBody: ../Tied}}}
  - {name: Carried, at: [8, 1, 0], components: {Rigidbody: {kinematic: true}, BoxCollider: {}}}
  - {at: [8, 1, 0], components: {Rigidbody: {}, BoxCollider: {}}}
  - {at: [10, 1, 0], layer: Debris, components: {Rigidbody: {}, BoxCollider: {}}}
  - {at: [10, 1, 0], layer: Enemy, components: {Rigidbody: {}, BoxCollider: {}}}
  - {at: [12, 1, 0], components: {BoxCollider: {size: 3, trigger: true}}}
  - {at: [12, 1, 0], use: crate, active: false}
  - {at: [12, 1, 0], use: crate}
)");
    Place("- {use: yard}\n- {name: Later, use: yard, at: [0, 0, 20], active: false}");
    ASSERT_EQ(Object("Hips").FindAllInChildren<Rigidbody>().size(), 11u);
    // Shin reaches the bone template through leg, so this shows that the rewritten flag got all
    // the way down.
    EXPECT_FALSE(Get<Rigidbody>("Shin").IsKinematic());
    PlaceStepper();
    RunSeconds(1);
    // The top crate is eased out of the one below, up to 0.9 + 0.9 + 0.45 = 2.25.
    EXPECT_THAT(Object("Stack").GetTransform().Children().back()->Position(), IsNear({0, 2.25f, 0}, 0.02f));
    EXPECT_THAT(Get<Rigidbody>("Tied").Position(), IsNear({6, 0.5f, 0}, 0.02f));

    // The same again, switched on beside the first.
    Object("Later").SetActive(true);
    RunSeconds(1);
    // There are two objects called Stack by now, so this one is found by its place in the yard,
    // second after the floor.
    const Transform& laterStack = *Object("Later").GetTransform().Children()[1];
    EXPECT_THAT(laterStack.Children().back()->Position(), IsNear({0, 2.25f, 20}, 0.02f));
}

TEST_F(StartTest, BodiesThatComeToLifeDeepInsideOthersAreDestroyedAsTheyAreSwitchedOn) {
    PlaceFloor();
    // Three crates start too deep: B is 0.6 m inside A, Sunk has its underside at -0.35, and
    // Walled stands in the wall. Twin lies exactly on Resting, which was live before the group,
    // and is let be.
    Place(R"(
- {name: Wall, at: [-6, 1, 0], components: {BoxCollider: {size: [1, 2, 4]}}}
- {name: Resting, use: crate, at: [5, 0.45, 0]}
- name: Group
  active: false
  children:
    - {name: A, use: crate, at: [0, 0.45, 0]}
    - {name: B, use: crate, at: [0.3, 0.45, 0]}
    - {name: Sunk, use: crate, at: [-3, 0.1, 0]}
    - {name: Walled, use: crate, at: [-6, 0.45, 0]}
    - {name: Twin, use: crate, at: [5, 0.45, 0]}
    - {name: Sound, use: crate, at: [3, 0.45, 0]}
    - {name: Sign}
)");
    const std::size_t before = Objects();
    Object("Group").SetActive(true);
    // Only the first breach is told in full; the other two are just counted. Of the pair A and B
    // the later one in the content goes.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(MatchesRegex(
                    R"(.*\.yaml:9:7: /Group/B starts 0\.60 m inside /Group/A \(.*\.yaml:8:7\), and a body may start )"
                    R"(at most 0\.05 m in, so it was destroyed as it came to life, and so were 2 more bodies that )"
                    R"(started too deep)")));
    // Whole objects go, not just their bodies.
    EXPECT_EQ(Objects(), before - 3);
    // Where the loose bodies that were live already lie is the game's doing, not the content's.
    EXPECT_THAT(LiveBodies(), testing::UnorderedElementsAre("Resting", "A", "Twin", "Sound"));

    // What is left goes on as if nothing had been there.
    PlaceStepper();
    RunSeconds(0.5);
    // A push from B, however brief, would have shifted A from its place.
    EXPECT_THAT(Get<Rigidbody>("A").Position(), IsNear({0, 0.45f, 0}, 0.01f));
    // Sign comes after the destroyed crates, so the switching on must have carried on past them.
    EXPECT_TRUE(Object("Sign").IsActive());
}

TEST_F(StartTest, ACopyFailsOnlyForBodiesOfItsOwn) {
    PlaceFloor();
    SceneManager& scenes = GetRuntime().Scenes();
    const Ref<Template> crate = GetRuntime().Assets().Load<Template>("crate");
    // Both copies lie 0.25 m deep in the floor and exactly on each other. Neither fails, since
    // only bodies of the same copy count against it.
    for (int i = 0; i < 2; ++i) scenes.Instantiate(*crate, {.position = Vector3(0, 0.2f, 0)});

    const std::size_t before = Objects();
    const Ref<Template> heap = GetRuntime().Assets().Load<Template>("heap");
    // The two crates of the heap are at fault among themselves, so the call throws, and the crate
    // made before the breach was found must not remain.
    EXPECT_THAT([&] { scenes.Instantiate(*heap); },
                testing::ThrowsMessage<ContentError>(MatchesRegex(
                    R"(.*heap\.yaml:1:26: /heap/Crate starts 0\.60 m inside /heap/Crate \(.*heap\.yaml:1:12\), .*)")));
    EXPECT_EQ(Objects(), before);

    // What comes to life later in a copy is checked against the rest of its copy alone.
    Write("dormant", "{name: Dormant, active: false, children: [{use: crate}]}");
    Write("dormant_heap",
          "{name: DormantHeap, active: false, children: [{use: crate}, {use: crate, at: [0.3, 0, 0]}]}");
    // This crate, too, comes to life inside the others. An error from it would show up in the
    // TakeErrors below, which expects just one.
    scenes.Instantiate(*GetRuntime().Assets().Load<Template>("dormant"), {.position = Vector3(0, 0.2f, 0)})
        .SetActive(true);
    SceneObject& late = scenes.Instantiate(*GetRuntime().Assets().Load<Template>("dormant_heap"));
    const std::size_t beforeLate = Objects();
    late.SetActive(true);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(MatchesRegex(
                                  R"(.*dormant_heap\.yaml:1:.*: /DormantHeap/Crate starts 0\.60 m inside )"
                                  R"(/DormantHeap/Crate \(.*dormant_heap\.yaml:1:.*\), .*, so it was destroyed as it )"
                                  R"(came to life)")));
    // The first crate of the late heap stays, though it overlaps crates from other copies.
    EXPECT_EQ(Objects(), beforeLate - 1);
}

TEST_F(StartTest, NoMoreBodiesThanTheLimitCanBeLiveAtOnce) {
    Write("row",
          "children: [{use: ball, at: [0, 0, 0]}, {use: ball, at: [1, 0, 0]}, {use: ball, at: [2, 0, 0]}, "
          "{use: ball, at: [3, 0, 0]}, {use: ball, at: [4, 0, 0]}]");
    Write("ball", "components: {Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.2}}");
    std::string rows = "objects:\n";
    // With a limit of 10000 this makes 2000 rows of five, 100 high and 20 deep. The balls are 1 m
    // apart with a radius of 0.2, so none touch and only their number can matter.
    for (std::size_t row = 0; row < Physics::mostBodies / 5; ++row) {
        rows += fmt::format("  - {{use: row, at: [0, {}, {}]}}\n", row % 100, row / 100);
    }
    Load(rows);
    EXPECT_THAT(
        LoadError("objects: [{name: Sign}, {name: Last, use: ball, at: [0, -5, 0]}]"),
        MatchesRegex(R"(.*\.yaml:1:25: /Last would be body number 10001, and there can be at most 10000 at once)"));
    // An empty error means that the load went through: bodies that are switched off do not count
    // towards the limit.
    EXPECT_EQ(LoadError("objects: [{name: Late, use: row, at: [0, -5, 0], active: false}]"), "");

    // All five balls are past the limit, so one is named and four are counted. Late itself has no
    // body and remains, without children.
    Object("Late").SetActive(true);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(MatchesRegex(
                    R"(.*row\.yaml:1:12: /Late/ball \(in the copy at .*\.yaml:1:11\) would be body number 10001, and )"
                    R"(there can be at most 10000 at once, so it was destroyed as it came to life, and so were 4 )"
                    R"(more bodies past the limit)")));
    EXPECT_TRUE(Object("Late").GetTransform().Children().empty());
    EXPECT_EQ(LiveBodies().size(), Physics::mostBodies);
}

}  // namespace
}  // namespace Engine
