#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation_types.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

class Navigation : public SceneTest {
protected:
    void SetUp() override {
        RegisterPhysicsTypes(types);
        RegisterNavigationTypes(types);
    }

    /// A floor 12 m wide from z = 0 to 30, and then the given objects.
    void LoadOnFloor(const std::string& objects) {
        Load("objects:\n- {at: [0, -0.5, 15], components: {BoxCollider: {size: [12, 1, 30]}}}\n" + objects);
    }
    Vector3 PositionOf(std::string_view name) { return Object(name).GetTransform().Position(); }
};

TEST_F(Navigation, ChasesAMovingTargetRoundWallsAndObstaclesAndUpARamp) {
    LoadOnFloor(R"(
- {name: Wall, at: [-2, 2, 8], components: {BoxCollider: {size: [8, 4, 3]}}}
- {name: Crates, at: [2, 0.5, 16], turn: [0, 20, 0], components: {NavObstacle: {size: [8, 1, 1]}}}
- {at: [0, 1.4, 34], turn: [-20.556, 0, 0], components: {BoxCollider: {size: [4, 0.2, 8.6]}}}
- {at: [0, 2.5, 43], components: {BoxCollider: {size: [12, 1, 10]}}}
- {name: Runner, at: [-4, 0, 2], components: {NavAgent: {speed: 5}}})");
    auto& agent = Get<NavAgent>("Runner");
    Vector3 target;
    const bool caught = RunUntil(
        [&] {
            const Vector3 at = PositionOf("Runner");
            const auto ground = GetRuntime().Get<PhysicsWorld>().CastRay({at + Axis::up, -Axis::up}, 2);
            EXPECT_NEAR(ground ? ground->distance : 0, 1, 0.02f);
            EXPECT_FALSE(Get<Collider>("Wall").WorldBounds().Contains(at + Axis::up));
            EXPECT_FALSE(Bounds::Around({}, {8, 4, 1}).Contains(Get<Transform>("Crates").PointToLocal(at)));
            EXPECT_LT(Length(agent.Velocity()), 5.1f);

            target = {4 * std::sin(GetRuntime().Time().Now() / 2), 3, 45};
            agent.SetDestination(target);
            return Distance(at, target) < 0.5f || HasFailure();
        },
        20);
    EXPECT_TRUE(caught) << testing::PrintToString(PositionOf("Runner"));
}

TEST_F(Navigation, WaitsAtObstaclesUntilTheyAreSwitchedOff) {
    // More than the tile cache takes in one go.
    std::string objects = "- {name: Runner, at: [0, 0, 2], components: {NavAgent: }}\n- name: Barrier\n  children:\n";
    for (int i = 0; i < 100; ++i) {
        objects += fmt::format("  - {{at: [{}, 0.5, 15], components: {{NavObstacle: }}}}\n", -6 + i * 0.12);
    }
    LoadOnFloor(objects);
    auto& agent = Get<NavAgent>("Runner");
    agent.SetDestination({0, 0, 25});
    RunSeconds(6);
    EXPECT_NEAR(PositionOf("Runner").z, 14, 0.5f);

    Object("Barrier").SetActive(false);
    RunSeconds(6);
    EXPECT_THAT(PositionOf("Runner"), IsNear({0, 0, 25}, 0.2f));
}

TEST_F(Navigation, WhatIsTooLargeToNavigateIsReportedOnceAtItsPlace) {
    for (const std::string bad :
         {"{components: {NavObstacle: {size: [40, 1, 1]}}}", "{scale: 1e6, components: {NavObstacle: }}",
          "{at: [9000, 0, 9000], components: {BoxCollider: }}", "{at: [0, -900, 0], components: {BoxCollider: }}"}) {
        Restart();
        LoadOnFloor("- " + bad + "\n- {at: [0, 0, 2], components: {NavAgent: }}");
        RunFrames(3);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(".yaml:3:3: "))) << bad;
    }
}

TEST_F(Navigation, AgentsPassEachOther) {
    LoadOnFloor(R"(
- {name: A, at: [0, 0, 5], components: {NavAgent: }}
- {name: B, at: [0.05, 0, 20], components: {NavAgent: }})");
    Get<NavAgent>("A").SetDestination({0, 0, 20});
    Get<NavAgent>("B").SetDestination({0, 0, 5});
    EXPECT_FALSE(RunUntil([&] { return Distance(PositionOf("A"), PositionOf("B")) < 0.7f; }, 7));
    EXPECT_THAT(PositionOf("A"), IsNear({0, 0, 20}, 0.2f));
    EXPECT_THAT(PositionOf("B"), IsNear({0, 0, 5}, 0.2f));
}

TEST_F(Navigation, StandsStillWhenOffTheMeshSwitchedOffOrWithoutSpeed) {
    LoadOnFloor("- {name: Runner, at: [20, 0, 5], components: {NavAgent: }}");
    auto& agent = Get<NavAgent>("Runner");
    const auto moves = [&] {
        agent.SetDestination({0, 0, 28});
        RunSeconds(0.5);
        const Vector3 before = PositionOf("Runner");
        RunSeconds(0.5);
        return Distance(PositionOf("Runner"), before) > 0.001f;
    };
    EXPECT_FALSE(moves());
    EXPECT_FALSE(agent.IsOnMesh());

    agent.GetTransform().SetPosition({0, 0, 2});
    EXPECT_TRUE(moves());
    agent.SetEnabled(false);
    EXPECT_FALSE(moves());
    EXPECT_EQ(agent.Velocity(), Vector3());
    agent.SetEnabled(true);
    EXPECT_TRUE(moves());
    agent.SetSpeed(0);
    EXPECT_FALSE(moves());

    agent.SetDestination({NAN, 0, 0});
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Navigation, APersistentAgentFindsTheMeshOfEachNewLevel) {
    Load("objects: [{name: Runner, components: {NavAgent: }}]");
    Object("Runner").MakePersistent();
    Get<NavAgent>("Runner").SetDestination({0, 0, 4});
    RunFrames(5);
    EXPECT_FALSE(Get<NavAgent>("Runner").IsOnMesh());

    Write("level", "objects: [{at: [0, -0.5, 0], components: {BoxCollider: {size: [10, 1, 10]}}}]");
    GetRuntime().Scenes().LoadNow("level", LoadMode::Single);
    RunSeconds(3);
    EXPECT_THAT(PositionOf("Runner"), IsNear({0, 0, 4}, 0.2f));
}

}  // namespace
}  // namespace Engine
