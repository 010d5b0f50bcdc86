/*
 * Checks figures as meshes, in motion and when their content is bad. For meshes, Build loads a
 * figure over a small skeleton of two arms that the fixture writes. For motion, Place loads a
 * figure from the templates and the test sends triggers to its Animator, then runs frames and
 * reads the directions and heights of bones found by name, or the name of the state that the
 * animator is in.
 */
#include "engine/render/figures/figure.h"

#include "engine/animation/animation_types.h"
#include "engine/animation/animator.h"
#include "engine/render/render_types.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class FigureTest : public SceneTest {
protected:
    FigureTest() {
        RegisterAnimationTypes(types);
        RegisterRenderTypes(types);
        Write("bones", "children: [{name: ArmL, at: [-1, 0, 0]}, {name: ArmR, at: [1, 0, 0]}]");
    }

    Mesh Build(std::string_view path, Detail detail = Detail::Fine) {
        AssetLibrary& assets = GetRuntime().Assets();
        return assets.Load<Figure>(path)->BuildMesh(detail, assets);
    }

    Animator& Place(const std::string& figure) {
        const Scene& scene = Load("objects: [{use: templates/figures/" + figure + "}]");
        return scene.Roots().front()->Get<Animator>();
    }
    static Transform& BoneOf(Animator& figure, std::string_view name) {
        return *figure.GetTransform().FindDescendant(name);
    }
};

/// Right only for a closed mesh whose triangles all face outward.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // Sums the signed volumes between each triangle and the origin; what lies outside the mesh
        // is added by one side and taken off by the other.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(FigureTest, SkinsAPartAndItsMirrorImageInTheSpreadPose) {
    // One part is given, on ArmR, and its mirror image on ArmL is expected. The spread turns it by
    // 90 degrees, so that it points from x = 1 to x = 2 and not down.
    Write("arms", R"(Figure: {skeleton: bones, spread: {ArmR: [0, 0, 90]},
        surfaces: [{cell: [0.03, 0.06], parts: [{bone: ArmR, to: [0, -1, 0], radius: 0.2}]}]})");
    const Mesh mesh = Build("arms");
    const std::vector<Bone> bones = GetRuntime().Assets().Load<Figure>("arms")->Bones();

    // A cylinder 1 m long with a half sphere of radius r at either end: pi * r * r + 4 / 3 * pi *
    // r * r * r.
    const float capsule = pi * 0.2f * 0.2f * (1 + 0.2f * 4 / 3);
    EXPECT_NEAR(VolumeOf(mesh), 2 * capsule, 0.02f * capsule);
    for (const Vertex& vertex : mesh.vertices) {
        const float side = vertex.position.x < 0 ? -1 : 1;
        // The nearest place on the arm's axis: a vertex at x = -2.1, in the round end, belongs to
        // -2.
        const Vector3 onAxis(side * std::clamp(side * vertex.position.x, 1.0f, 2.0f), 0, 0);
        ASSERT_THAT(vertex.position, IsNear(onAxis + vertex.normal * 0.2f, 0.004f));
        ASSERT_EQ(bones[vertex.bones[0]].name, side < 0 ? "ArmL" : "ArmR");
        ASSERT_FLOAT_EQ(vertex.weights[0], 1);
    }
    EXPECT_LT(Build("arms", Detail::Coarse).indices.size(), mesh.indices.size() / 3);
}

TEST_F(FigureTest, BonesShareTheSkinWhereTheyMeet) {
    Write("joined", R"(Figure: {skeleton: bones,
        surfaces: [{cell: 0.05, softness: 0.05, parts: [{bone: ArmR, to: [-0.9, 0, 0], radius: 0.2}]}]})");
    const Mesh mesh = Build("joined");
    // ArmR's part ends at x = 0.1 and its mirror image at -0.1, so with a radius of 0.2 they run
    // into each other, and near x = 0 both bones pull alike.
    const Vertex seam = std::ranges::min(mesh.vertices, {}, [](const Vertex& v) { return std::abs(v.position.x); });
    EXPECT_NEAR(seam.weights[0], 0.5f, 0.15f);
    EXPECT_NEAR(seam.weights[0] + seam.weights[1], 1, 0.0001f);
}

TEST_F(FigureTest, BadFiguresFailToLoad) {
    const std::pair<std::string, std::string> cases[] = {
        {"surfaces: [{parts: [{bone: Tail}]}]", "no bone 'Tail'"},
        {"spread: {Tail: 0}, surfaces: [{parts: [{bone: ArmR}]}]", "no bone 'Tail'"},
        {"surfaces: [{cell: 0.0001, parts: [{bone: ArmR}]}]", "too small"},
    };
    for (const auto& [fields, message] : cases) {
        EXPECT_THAT(
            LoadError("objects: [{components: {MeshRenderer: {model: {Figure: {skeleton: bones, " + fields + "}}}}}]"),
            HasSubstr(message));
    }
}

TEST_F(FigureTest, GettingUpStartsLyingAtOnceAndEndsStanding) {
    for (const char* name : {"humanoid", "sumo"}) {
        Animator& figure = Place(name);
        // The second trigger comes a frame after the first, so it breaks off a movement that has
        // just begun.
        for (const auto& [trigger, facing] : {std::pair{"GetUpBack", Axis::up}, {"GetUpBelly", -Axis::up}}) {
            figure.SetTrigger(trigger);
            RunFrames();
            EXPECT_THAT(BoneOf(figure, "Hips").Forward(), IsNear(facing, 0.05f)) << name << trigger;
        }
        RunSeconds(2);
        EXPECT_EQ(figure.StateName(), "Move");
        EXPECT_GT(BoneOf(figure, "Head").Position().y, 1.2f);
    }
}

TEST_F(FigureTest, AShooterPointsItsGunsAheadAfterFiringBothAtOnce) {
    Animator& shooter = Place("humanoid");
    shooter.SetBool("Aggro", true);
    RunSeconds(0.5);
    shooter.SetTrigger("Shoot Left");
    shooter.SetTrigger("Shoot Right");
    RunFrames(5);
    // Both arms must kick up together; one shot must not hold back the other.
    for (const char* grip : {"GripL", "GripR"}) EXPECT_GT(BoneOf(shooter, grip).Forward().y, 0.4f) << grip;
    RunSeconds(1);
    for (const char* grip : {"GripL", "GripR"})
        EXPECT_THAT(BoneOf(shooter, grip).Forward(), IsNear(Axis::forward, 0.1f));
}

TEST_F(FigureTest, EveryGestureOfTheHandsPlaysAndSettles) {
    Animator& hands = Place("hands");
    // Order counts: ReleaseGrab and HoldRelease start from the states in which the gesture before
    // them settled.
    const std::pair<std::string, std::string> gestures[] = {
        {"PushForward", "Rest"}, {"PushBack", "Rest"}, {"PushLeft", "Rest"},    {"PushRight", "Rest"},
        {"Frenzy", "Rest"},      {"Grab", "Grabbing"}, {"ReleaseGrab", "Rest"}, {"Hold", "Holding"},
        {"HoldRelease", "Rest"}, {"Upgrade", "Rest"},
    };
    for (const auto& [trigger, settled] : gestures) {
        hands.SetTrigger(trigger);
        RunFrames();
        EXPECT_EQ(hands.StateName(), trigger);
        RunSeconds(2);
        EXPECT_EQ(hands.StateName(), settled) << trigger;
    }
}

}  // namespace
}  // namespace Engine
