/*
 * Checks what casts and overlap queries report: exact hits, filtering, order and full buffers,
 * then the triangles of colliders and the moves of a character. Many tests change the scene and
 * query again without a step between, so the world has to take in changes by the time it is asked.
 * NameOfHit turns a hit into its object's name, so that a miss can be compared as "nothing".
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

using QueryTest = PhysicsTest;

std::string NameOfHit(const std::optional<CastHit>& hit) {
    return hit ? hit->collider->Object().Name() : "nothing";
}

TEST_F(QueryTest, CastsGiveTheExactPointNormalAndDistance) {
    PlaceFloor();
    Place(R"(
- {at: [0, 5, 10], scale: [1, 2, 1], components: {SphereCollider: {}}}
- {at: [10, 5, 10], turn: [0, 0, 90], components: {CapsuleCollider: {height: 4}}}
- {at: [20, 5, 10], turn: [0, 45, 0], components: {BoxCollider: {size: 2}}}
)");
    const float root = std::sqrt(0.5f);
    // A ray given by its origin alone points along +z. The first direction is not of unit length,
    // yet distances are in world units. The sphere scaled by [1, 2, 1] acts as a ball of radius 1,
    // from its largest scale: at x = 0.6 it is met 0.8 before its centre, at z = 9.2.
    const struct {
        Ray ray;
        float radius;
        Vector3 point;
        Vector3 normal;
    } cases[] = {
        {{{-95, 1, -50}, {190, -1, 0}}, 0, {95, 0, -50}, Axis::up},
        {{{0.6f, 5, 0}}, 0, {0.6f, 5, 9.2f}, {0.6f, 0, -0.8f}},
        {{{11.5f, 5.6f, 0}}, 0.5f, {11.5f, 5.3f, 9.6f}, {0, 0.6f, -0.8f}},
        {{{20.5f, 5, 0}}, 0, {20.5f, 5, 10.5f - 2 * root}, {root, 0, -root}},
        {{{20, 5, 0}}, 1, {20, 5, 10 - 2 * root}, -Axis::forward},
    };
    for (const auto& [ray, radius, point, normal] : cases) {
        const std::optional<CastHit> hit = World().CastSphere(ray, radius, 200);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear(point, 0.002f));
        EXPECT_THAT(hit->normal, IsNear(normal, 0.002f));
        // The distance is how far the centre of the cast sphere travels, not how far away the
        // touched point is. For the capsule the centre stops at z = 9.6 - 0.8 * 0.5 = 9.2, so the
        // distance is 9.2.
        EXPECT_NEAR(hit->distance, Distance(ray.origin, point + normal * radius), 0.002f);
        EXPECT_FALSE(World().CastSphere(ray, radius, hit->distance - 0.1f));
    }
    EXPECT_FALSE(World().CastRay({{1.01f, 5, 0}}, std::numeric_limits<float>::infinity()));
    // The line starts within the ball around z = 10, and a collider that holds the start is not
    // reported. A sphere cast differs: it reports an overlap at its start with distance 0.
    EXPECT_FALSE(World().CastLine({0, 5, 9.5f}, {0, 5, 20})) << "from inside";
}

TEST_F(QueryTest, QueriesFilterAndSeeChangesBetweenSteps) {
    Place(R"(
- {name: Zone, at: [0, 0, 2], components: {BoxCollider: {trigger: true}}}
- name: Crate
  layer: Obstacle
  at: [0, 0, 4]
  components: {Rigidbody: {}}
  children: [{name: Lid, components: {BoxCollider: {}}}]
- {name: Wall, layer: Wall, at: [0, 0, 6], components: {BoxCollider: {}}}
)");
    const auto firstSolid = [&] { return NameOfHit(World().CastRay({}, 10, LayerMask::All(), Triggers::Ignore)); };
    EXPECT_EQ(NameOfHit(World().CastRay({}, 10)), "Zone");
    EXPECT_EQ(NameOfHit(World().CastRay({}, 10, Only("Wall"))), "Wall");
    EXPECT_EQ(firstSolid(), "Lid");
    // Moving the body takes its child's collider along, so the lid leaves the ray. The local
    // offset of -5 below brings it back to x = 0.
    TransformOf("Crate").SetPosition({5, 0, 4});
    EXPECT_EQ(firstSolid(), "Wall");
    TransformOf("Lid").SetLocalPosition({-5, 0, 0});
    EXPECT_EQ(firstSolid(), "Lid");
    BodyOf("Crate").SetDetectCollisions(false);
    EXPECT_EQ(firstSolid(), "Wall");
    // Without its parent the lid no longer belongs to the body whose collisions are off. It keeps
    // its place in the world, is found again and now counts as static.
    TransformOf("Lid").SetParent(nullptr);
    EXPECT_EQ(firstSolid(), "Lid");
    EXPECT_THAT(World().StaticColliders(), ElementsAre(&Get<Collider>("Lid"), &Get<Collider>("Wall")));
    Get<Collider>("Zone").SetTrigger(false);
    EXPECT_EQ(firstSolid(), "Zone");
}

// A collider on its body's own object hears of what is done to that object through the body.
TEST_F(QueryTest, QueriesSeeWhatIsDoneToTheObjectOfABody) {
    Place(R"(
- {name: Crate, layer: Obstacle, at: [0, 2, 4], components: {Rigidbody: {kinematic: true}, BoxCollider: {}}}
- {name: Wall, layer: Wall, at: [0, 0, 6], components: {BoxCollider: {}}}
)");
    const auto firstSolid = [&] { return NameOfHit(World().CastRay({}, 10, LayerMask::All(), Triggers::Ignore)); };
    EXPECT_EQ(firstSolid(), "Wall");
    // The crate is centred 2 above the ray and clears it at scale 1. At scale 5 it reaches down
    // across it.
    TransformOf("Crate").SetLocalScale(Vector3(5));
    EXPECT_EQ(firstSolid(), "Crate");
    TransformOf("Crate").SetLocalScale(Vector3(1));
    EXPECT_EQ(firstSolid(), "Wall");
    RunFrames(2);
    TransformOf("Crate").SetLocalScale(Vector3(5));
    EXPECT_EQ(firstSolid(), "Crate");
}

// The tree keeps a moving collider in a box that reaches ahead of it, which must hold it wherever it turns.
TEST_F(QueryTest, QueriesFindWhatFliesFastWhereverItTurns) {
    Place(R"(
- {name: Ball, at: [0, 5, 0], components: {Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.1}}}
)");
    Rigidbody& ball = BodyOf("Ball");
    // At a speed of 15 the ball moves 0.3 per step, more than its diameter of 0.2, so a query that
    // relied on its previous place would miss it. The second heading reverses the first.
    const Vector3 headings[] = {{15, 0, 0}, {-15, 0, 0}, {0, 12, 9}, {0, -12, 0}};
    std::array<Collider*, 1> found;
    for (const Vector3& heading : headings) {
        ball.SetVelocity(heading);
        for (int i = 0; i < 6; ++i) {
            Step();
            const Vector3 at = ball.Position();
            ASSERT_EQ(World().CollidersInSphere(at, 0.01f, found).size(), 1u) << testing::PrintToString(at);
            ASSERT_EQ(NameOfHit(World().CastRay({at - Axis::forward, Axis::forward}, 2)), "Ball")
                << testing::PrintToString(at);
        }
    }
    ball.SetPosition({30, 5, 0});
    EXPECT_EQ(NameOfHit(World().CastRay({{30, 5, -1}, Axis::forward}, 2)), "Ball") << "after a jump";
}

TEST_F(QueryTest, BuffersTakeTheNearestAndDropTheRest) {
    // Placed from far to near, so results in order of creation would not pass for results in order
    // of distance.
    for (int i = 59; i >= 0; --i)
        Place(fmt::format("- {{name: B{0}, at: [0, 0, {0}], components: {{SphereCollider: {{}}}}}}", i));
    std::array<CastHit, 3> hits;
    ASSERT_EQ(World().CastSphereAll({{0.6f, 0, 10}}, 0.2f, 100, hits).size(), 3u);
    EXPECT_THAT((std::array{NameOfHit(hits[0]), NameOfHit(hits[1]), NameOfHit(hits[2])}),
                ElementsAre("B10", "B11", "B12"));
    EXPECT_EQ(hits[0].distance, 0);
    // Without a direction the sphere stays where it is and finds just B10, which it overlaps: 0.6
    // is less than 0.5 + 0.2.
    EXPECT_EQ(World().CastSphereAll({{0.6f, 0, 10}, {}}, 0.2f, 100, hits).size(), 1u) << "no direction";

    std::array<Collider*, 2> found;
    EXPECT_THAT(World().CollidersInSphere({1, 0, 30.2f}, 9, found),
                ElementsAre(&Get<Collider>("B30"), &Get<Collider>("B31")));
    // The centres are about 1.414 apart and the radii add up to 1.4. The query does reach into the
    // bounds of B30, so comparing bounds alone would report it.
    EXPECT_TRUE(World().CollidersInSphere({1, 1, 30}, 0.9f, found).empty());
}

TEST_F(QueryTest, TrianglesFaceOutwardAndFillTheBounds) {
    for (const char* kind : {"BoxCollider", "SphereCollider", "CapsuleCollider"}) {
        Place(fmt::format(
            "- {{name: {0}, at: [1, 2, 3], turn: [90, 0, 0], scale: [1, -2, 3], components: {{{0}: {{}}}}}}", kind));
        const Bounds bounds = Get<Collider>(kind).WorldBounds();
        std::vector<Vector3> corners;
        Get<Collider>(kind).AppendTriangles(corners);
        // Starts as a point at the collider's position and grows by each corner, so it matches the
        // bounds only if the triangles reach all sides.
        Bounds filled = Bounds::Around({1, 2, 3}, {});
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vector3 normal = Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            // The negative scale mirrors the shape, which would turn the triangles inward if their
            // corners kept their order. The small tolerance lets triangles without area pass.
            EXPECT_GT(Dot(normal, corners[i] - bounds.Centre()), -0.0001f) << kind;
            for (const Vector3& corner : std::span(corners).subspan(i, 3)) filled.Include(corner);
        }
        EXPECT_THAT(filled.Size(), IsNear(bounds.Size())) << kind;
    }
}

TEST_F(QueryTest, ACharacterSlidesAlongWallsAndClimbsOnlyWhatIsLowOrGentle) {
    const struct {
        const char* obstacle;
        Vector3 end;
    } cases[] = {
        {"at: [0, 0, 7], components: {BoxCollider: {size: [20, 0.5, 10]}}", {1, 0.25f, 5}},
        {"at: [0, 0, 7], components: {BoxCollider: {size: [20, 0.8, 10]}}", {1, 0, 1.58f}},
        {"at: [0, 0, 2], turn: [-20, 0, 0], components: {BoxCollider: {size: [20, 0.01, 20]}}", {1, 1, 4.65f}},
        {"at: [0, 0, 2], turn: [-60, 0, 0], components: {BoxCollider: {size: [20, 0.01, 20]}}", {1, 0, 1.75f}},
    };
    for (const auto& [obstacle, end] : cases) {
        Restart();
        PlaceFloor();
        Place(fmt::format("- {{{}}}", obstacle));
        Place(R"(
- {name: Zone, at: [0, 1, 1], components: {BoxCollider: {trigger: true, size: 0.1}, Listener: {}}}
- {name: Walker, at: [0, 0.5, 0], components: {CharacterController: {radius: 0.4, centre: [0, 1, 0]}}}
)");
        CharacterController& walker = Get<CharacterController>("Walker");
        walker.Move({0, -0.1f, 0});
        EXPECT_FALSE(walker.IsGrounded());
        for (int i = 0; i < 100; ++i) {
            // The moves add up to 1 along x and 5 along z. A walker held by the 0.8 box still gets
            // its full 1 along x, but stops at z = 2 - 0.4 - 0.02 = 1.58: the box's face less the
            // radius and a small gap. The step after each move lets the zone notice the walker
            // passing.
            walker.Move({0.01f, -0.1f, 0.05f});
            Step();
        }
        EXPECT_TRUE(walker.IsGrounded()) << obstacle;
        EXPECT_THAT(walker.GetTransform().Position(), IsNear(end + Axis::up * 0.02f, 0.1f)) << obstacle;
        EXPECT_THAT(Heard("Zone"), ElementsAre("enter Walker", "leave Walker"));
    }
}

}  // namespace
}  // namespace Engine
