#include <regex>

#include "engine/physics/physics_test.h"
#include "engine/physics/ragdoll_content.h"
#include "engine/physics/solver/start_check.h"

namespace Engine {
namespace {

using testing::MatchesRegex;

class StartTest : public PhysicsTest {
protected:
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
};

TEST_F(StartTest, BodiesDeepInsideOneAnotherFailTheLoadNamingBoth) {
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

TEST_F(StartTest, PilesRestingBodiesAndFiguresLoad) {
    Write("doll", ragdollTemplate);
    for (const auto& [path, text] : ragdollParts) Write(path, text);
    // A loose ragdoll, whose limbs touch where they hang from one another.
    Write("bone",
          std::regex_replace(std::string(ragdollParts[0].second), std::regex("kinematic: true"), "kinematic: false"));
    Place(R"(
- {name: Floor, at: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}}}
- {use: stack}
- {use: crate, at: [2, 0.43, 0]}
- {use: doll, at: [4, 0, 0], overrides: {Hips: {components: {Rigidbody: {kinematic: false}}}}}
- {name: Tied, at: [6, 1, 0], components: {Rigidbody: {}, BoxCollider: {}}}
- {at: [6, 1.5, 0], components: {Rigidbody: {}, BoxCollider: {}, FixedJoint: {connectedBody: /Tied}}}
- {name: Carried, at: [8, 1, 0], components: {Rigidbody: {kinematic: true}, BoxCollider: {}}}
- {at: [8, 1, 0], components: {Rigidbody: {}, BoxCollider: {}}}
- {at: [10, 1, 0], layer: Debris, components: {Rigidbody: {}, BoxCollider: {}}}
- {at: [10, 1, 0], layer: Enemy, components: {Rigidbody: {}, BoxCollider: {}}}
- {at: [12, 1, 0], components: {BoxCollider: {size: 3, trigger: true}}}
- {at: [12, 1, 0], use: crate, active: false}
- {at: [12, 1, 0], use: crate}
)");
    ASSERT_EQ(Object("Hips").FindAllInChildren<Rigidbody>().size(), 11u);
    EXPECT_FALSE(Get<Rigidbody>("Shin").IsKinematic());
    PlaceStepper();
    RunSeconds(1);
    EXPECT_THAT(Object("Stack").GetTransform().Children().back()->Position(), IsNear({0, 2.25f, 0}, 0.02f));
    EXPECT_THAT(Get<Rigidbody>("Tied").Position(), IsNear({6, 0.5f, 0}, 0.02f));
}

TEST_F(StartTest, ACopyFailsOnlyForBodiesOfItsOwn) {
    PlaceFloor();
    SceneManager& scenes = GetRuntime().Scenes();
    const Ref<Template> crate = GetRuntime().Assets().Load<Template>("crate");
    for (int i = 0; i < 2; ++i) scenes.Instantiate(*crate, {.position = Vector3(0, 0.2f, 0)});

    const std::size_t before = Objects();
    const Ref<Template> heap = GetRuntime().Assets().Load<Template>("heap");
    EXPECT_THAT([&] { scenes.Instantiate(*heap); },
                testing::ThrowsMessage<ContentError>(MatchesRegex(
                    R"(.*heap\.yaml:1:26: /heap/Crate starts 0\.60 m inside /heap/Crate \(.*heap\.yaml:1:12\), .*)")));
    EXPECT_EQ(Objects(), before);
}

TEST_F(StartTest, NoMoreBodiesThanTheLimitCanBeLiveAtOnce) {
    Write("row",
          "children: [{use: ball, at: [0, 0, 0]}, {use: ball, at: [1, 0, 0]}, {use: ball, at: [2, 0, 0]}, "
          "{use: ball, at: [3, 0, 0]}, {use: ball, at: [4, 0, 0]}]");
    Write("ball", "components: {Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.2}}");
    std::string rows = "objects:\n";
    for (std::size_t row = 0; row < Physics::mostBodies / 5; ++row) {
        rows += fmt::format("  - {{use: row, at: [0, {}, {}]}}\n", row % 100, row / 100);
    }
    Load(rows);
    EXPECT_THAT(
        LoadError("objects: [{name: Sign}, {name: Last, use: ball, at: [0, -5, 0]}]"),
        MatchesRegex(R"(.*\.yaml:1:25: /Last would be body number 10001, and there can be at most 10000 at once)"));
    EXPECT_EQ(LoadError("objects: [{use: row, at: [0, -5, 0], active: false}]"), "");
}

}  // namespace
}  // namespace Engine
