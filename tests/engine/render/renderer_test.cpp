/*
 * Checks the renderer through pictures and through the device's counts of draw calls and
 * triangles: shadows, skinning, levels of detail, shapes, materials, textures, blending, trails,
 * particles and bad content. Colours show what is seen where; the counts show what was shared or
 * left out, which a picture cannot tell. They hold for the last frame drawn, so a test draws first
 * and reads them after, with shadows turned off where their calls would blur the figures. Signpost
 * and Patchwork are models made here, simple enough that their vertices, bones and sections are
 * known.
 */
#include "engine/render/patches.h"
#include "engine/render/render_test.h"
#include "engine/render/trail_renderer.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two squares that face -z: one about the origin on the bone Base, and one 2 m up on the bone Tip, in the second slot.
/// The coarse level has only the first.
class Signpost final : public Model {
public:
    static void Describe(Description<Signpost>& type) {
        type.Base<Model>();
        type.Field("coarseBeyond", &Signpost::coarseBeyond);
    }

    Mesh BuildMesh(Detail detail, AssetLibrary&) const override {
        ++builds;
        Mesh mesh;
        for (std::uint8_t bone = 0; bone < (detail == Detail::Fine ? 2 : 1); ++bone) {
            // Clockwise as seen from -z, the side that the squares face.
            for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
                mesh.vertices.push_back({.position = {corner / 2.0f + Vector2(0, 2 * bone), 0}, .bones = {bone}});
            }
            for (const int index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(4 * bone + index);
            mesh.sections.push_back({6 * bone, 6, bone});
        }
        return mesh;
    }
    // Tip's pose at rest is the 2 m by which BuildMesh raises its square, so the square lies about
    // the bone and turns and scales around its own middle.
    std::vector<Bone> Bones() const override { return {{"Base"}, {"Tip", Compose({0, 2, 0}, {}, Vector3(1))}}; }

    // Counted in a const method, hence mutable; a test reads it to see that no mesh is built
    // before something is drawn.
    mutable int builds = 0;
};

/// Three patches of triangles: one at the origin on the bone Base, one 2 m up on the bone Tip, and one between, which
/// both bones hold.
class Patchwork final : public Model {
public:
    static void Describe(Description<Patchwork>& type) { type.Base<Model>(); }

    Mesh BuildMesh(Detail, AssetLibrary&) const override {
        Mesh mesh;
        const struct {
            float height;
            std::array<std::uint8_t, 4> bones;
            Vector4 weights;
        } patches[] = {{0, {0}, {1, 0, 0, 0}}, {2, {1}, {1, 0, 0, 0}}, {1, {0, 1}, {0.5f, 0.5f, 0, 0}}};
        for (const auto& [height, bones, weights] : patches) {
            for (int i = 0; i < 3 * patchSize; ++i) {
                mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
                // The corners of a triangle get x = 0, 0.1 and 0.2 and heights that alternate, so
                // it has an area; the whole patch stays within 0.2 by 0.1 m and is in sight or out
                // of it as one.
                const Vector3 at(0.1f * static_cast<float>(i % 3), height + 0.1f * static_cast<float>(i % 2), 0);
                mesh.vertices.push_back({.position = at, .bones = bones, .weights = weights});
            }
        }
        return mesh;
    }
    std::vector<Bone> Bones() const override { return {{"Base"}, {"Tip", Compose({0, 2, 0}, {}, Vector3(1))}}; }
};

class RendererTest : public RenderTest {
protected:
    void SetUp() override {
        types.Add<Signpost>();
        types.Add<Patchwork>();
        RenderTest::SetUp();
        // Fine wherever the tests' small picture shows it.
        Write("signpost", "Signpost: {coarseBeyond: 1000}");
        // Base's square takes red and Tip's green, by their slots, so a colour tells which bone
        // has placed it.
        Write("rig", R"(
          name: Base
          components: {SkinnedMeshRenderer: {model: signpost, materials: [red, green]}}
          children: [{name: Tip, at: [0, 2, 0]}])");
    }

    /// The triangles drawn of a model made of `shapes`, a list of them in braces, `distance` metres ahead.
    std::size_t TrianglesOf(std::string_view shapes, float distance) {
        Scene& scene =
            Load(fmt::format("objects: [{{at: [0, 0, {}], components: {{MeshRenderer: {{model: {{shapes: "
                             "[{}]}}, castsShadows: false}}}}}}]",
                             distance, shapes));
        Draw();
        // Taken away, and a frame run for it to be gone, so that the next model is counted alone.
        // RunFrames draws nothing, so the count below is still that of the Draw above.
        scene.Roots().front()->Destroy();
        RunFrames();
        return World().Device().triangles;
    }

    /// The triangles that the shadow of a model made of `shapes` adds to a frame, once `objects` are loaded, in which
    /// `{0}` names the model. The model is left casting.
    std::size_t ShadowTrianglesOf(std::string_view shapes, std::string_view objects) {
        // A name of its own, by which Get finds this call's object among those that earlier calls
        // have left in place.
        const std::string model = fmt::format("model{}", ++_models);
        Write(model, fmt::format("Model: {{shapes: [{}]}}", shapes));
        Load(fmt::format(fmt::runtime(objects), model));
        // The same scene is drawn without and with the shadow; what earlier calls left is in both
        // counts and drops out.
        Get<Renderer>(model).castsShadows = false;
        Draw();
        const std::size_t seen = World().Device().triangles;
        Get<Renderer>(model).castsShadows = true;
        Draw();
        return World().Device().triangles - seen;
    }

private:
    int _models = 0;  ///< written, each under its own name
};

TEST_F(RendererTest, ShadowsFallAwayFromTheSunAlsoFromWhatIsOutOfSight) {
    Load(R"(objects:
      - components: {Environment: {sunDirection: [1, 1, 0], shadeAbove: '404080'}}
      - {at: [0, -2.5, 6], scale: [20, 1, 20], components: {MeshRenderer: {model: cube, material: {gloss: 0, rim: 0}}}}
      - {name: Caster, at: [9, 7, 5], scale: 1.5, components: {MeshRenderer: {model: cube}}})");
    const Color lit = Seen({-3, -2, 5});
    EXPECT_GT(lit.r, 0.9f);
    EXPECT_THAT(Seen({0, -2, 5}), LooksLike(Color::Hex(0x404080)));

    Get<Renderer>("Caster").castsShadows = false;
    EXPECT_THAT(Seen({0, -2, 5}), LooksLike(lit));
}

TEST_F(RendererTest, WhatIsOutOfSightCastsOnlyAShadowThatCanFallIntoSight) {
    Load(R"(objects:
      - components: {Environment: {sunDirection: [1, 1, 0]}}
      - {name: Caster, components: {MeshRenderer: {model: cube}}})");
    // Shadows fall down and toward -x. One call is the shadow's, two are the cube's and its shadow's.
    const struct {
        Vector3 at;
        int drawCalls;
    } cases[] = {{{0, 0, 5}, 2}, {{9, 3, 5}, 1}, {{0, 9, 5}, 1}, {{-9, 3, 5}, 0}, {{0, -9, 5}, 0}, {{0, 0, -3}, 0}};
    // From {9, 3, 5} the shadow crosses the view, at x = 4 when it is down at y = -2; from {-9, 3,
    // 5} it moves farther away. Behind the eye, at z = -3, it stays at that z and so out of sight.
    for (const auto& [at, drawCalls] : cases) {
        Object("Caster").GetTransform().SetPosition(at);
        Draw();
        EXPECT_EQ(World().Device().drawCalls, drawCalls) << testing::PrintToString(at);
    }
}

TEST_F(RendererTest, OnlyWhatACasterLiesOverLooksUpTheShadowMap) {
    Load(R"(objects:
      - components: {Environment: {sunDirection: [1, 1, 0], shadeAbove: '404080'}}
      - at: [0, -2.5, 6]
        components:
          MeshRenderer:
            model: {shapes: [{size: [6, 1, 20], at: [-4, 0, 0], bevel: 0}, {size: [6, 1, 20], at: [4, 0, 0], bevel: 0}]}
            material: {gloss: 0, rim: 0}
            castsShadows: false
      - {name: Caster, scale: 1.5, components: {MeshRenderer: {model: cube}}})");
    // The caster is out of sight, and its shadow falls 9 m toward -x onto one half of the floor. One call is the
    // shadow map's, one the shaded half's and one the other's, which needs no taps.
    for (const float x : {-3.0f, 3.0f}) {
        Object("Caster").GetTransform().SetPosition({x + 9, 7, 5});
        EXPECT_THAT(Seen({x, -2, 5}), LooksLike(Color::Hex(0x404080))) << x;
        EXPECT_GT(Seen({-x, -2, 5}).r, 0.9f) << x;
        EXPECT_EQ(World().Device().drawCalls, 3) << x;
    }
    Get<Renderer>("Caster").castsShadows = false;
    Draw();
    EXPECT_EQ(World().Device().drawCalls, 1);
}

TEST_F(RendererTest, WhatBarelyStandsOutOfABiggerPieceCastsNoShadowOfItsOwn) {
    const auto shadowTriangles = [&](std::string_view shapes) {
        return ShadowTrianglesOf(shapes, R"(objects:
          - components: {{Environment: {{sunDirection: [1, 1, 0]}}}}
          - {{name: {0}, at: [0, 0, 5], components: {{MeshRenderer: {{model: {0}}}}}}})");
    };
    // A bump of a centimetre or two is lost in the blur of the bigger piece's shadow.
    const struct {
        std::string_view holder;
        std::string_view stud;
        bool casts;
    } cases[] = {
        {"{size: 1}", "{size: 0.2, at: [0, 0.41, 0]}", false},
        {"{size: 1}", "{size: 0.2, at: [0, 0.6, 0]}", true},
        {"{size: 1}", "{size: [0.6, 0.2, 0.2], at: [0, 0.41, 0]}", false},
        {"{size: 1}", "{size: [0.6, 0.2, 0.2], at: [0, 0.41, 0], turn: [0, 0, 90]}", true},
        {"{size: 1}", "{size: 0.2, at: [0, 0.41, 0], slot: 1}", true},
        {"{kind: Cylinder, size: 1}", "{kind: Torus, size: [1.02, 0.1, 1.02]}", false},
        {"{kind: Cylinder, size: 1}", "{size: [1.02, 0.1, 1.02]}", true},
    };
    // The cube ends at 0.5, so a stud at 0.41 reaches 1 cm out of it and one at 0.6 reaches 20.
    // The long stud reaches 1 cm lying down, but 21 turned upright: 0.41 + 0.3 = 0.71. The torus
    // stands 1 cm out of the cylinder all round, whereas the corners of the box of the same width
    // are 0.51 * 1.41 = 0.72 from the axis. A stud in another slot keeps its shadow at 1 cm too.
    for (const auto& [holder, stud, casts] : cases) {
        const std::size_t alone = shadowTriangles(holder);
        EXPECT_EQ(shadowTriangles(fmt::format("{}, {}", holder, stud)) > alone, casts) << stud;
    }
}

TEST_F(RendererTest, WhatStandsALittleFartherOutOfABoxGrowsTheBoxsShadowInsteadOfCastingItsOwn) {
    // The shadow's triangles, and how bright the floor looks a little beyond the edge of the slab's own shadow.
    const auto cast = [&](std::string_view shapes) {
        const std::size_t triangles = ShadowTrianglesOf(shapes, R"(objects:
          - components: {{Environment: {{sunDirection: [1, 1, 0], shadeAbove: '404080'}}}}
          - {{at: [0, -1.5, 3], scale: [20, 1, 20], components: {{MeshRenderer: {{model: cube, material: {{gloss: 0, rim: 0}}, castsShadows: false}}}}}}
          - {{name: {0}, at: [0, 0, 2.5], components: {{MeshRenderer: {{model: {0}}}}}}})");
        // This draws once more after the count is taken, and relies on ShadowTrianglesOf leaving
        // the model casting.
        return std::pair(triangles, Seen({-1.05f, -1, 2.5f}).r);
    };
    // The sun is 45 degrees high, so the slab's edge at x = 0 throws its shadow to about x = -1 on the floor.
    const std::string_view slab = "{size: [1, 0.2, 2], at: [0.5, 0, 0], bevel: 0}";
    const auto [slabTriangles, slabBrightness] = cast(slab);
    // A strip along that edge that stands out of it by two texels of the shadow map.
    const auto [triangles, brightness] =
        cast(fmt::format("{}, {{size: [0.3, 0.2, 2], at: [0.06, 0, 0], bevel: 0}}", slab));
    // The strip reaches from x = -0.09 to 0.21, 9 cm out of the slab. No triangle is added for it,
    // yet the floor at x = -1.05 gets darker, so the slab's shadow has grown to cover it.
    EXPECT_EQ(triangles, slabTriangles);
    EXPECT_LT(brightness, slabBrightness - 0.2f) << slabBrightness;
}

TEST_F(RendererTest, EachCopyOfASkinFollowsItsOwnBonesInSharedCalls) {
    Load(R"(objects:
      - {use: rig, at: [-2, 0, 6]}
      - {use: rig, at: [2, 0, 6], overrides: {Tip: {at: [0, -2, 0], scale: [3, 1, 1]}}})");
    Eye().shadows = false;
    EXPECT_THAT(Seen({-2, 0, 6}), LooksLike(red));
    EXPECT_THAT(Seen({-2, 2, 6}), LooksLike(green));
    // This copy's Tip hangs 2 m below Base, so nothing is left where it stood at rest. Scaled by
    // 3, its square reaches from x = 0.5 to 3.5, which takes in 3.2.
    EXPECT_THAT(Seen({2, 2, 6}), LooksLike(black));
    EXPECT_THAT(Seen({3.2f, -2, 6}), LooksLike(green));
    // One call for each of the two materials, shared by both copies.
    EXPECT_EQ(World().Device().drawCalls, 2);
}

TEST_F(RendererTest, PatchesOfASkinThatAreOutOfSightAreLeftOut) {
    Write("patchwork", "Patchwork: {}");
    Load(R"(objects:
      - name: Base
        components: {SkinnedMeshRenderer: {model: patchwork, material: red}}
        children: [{name: Tip, at: [0, 2, 0]}])");
    Eye().shadows = false;
    // The patch that both bones hold lies halfway between where each of them would put it, and is kept while either
    // would put it in sight.
    const struct {
        Vector3 base;
        Vector3 tip;
        int patches;
    } cases[] = {{{0, 0, 6}, {0, 2, 0}, 3}, {{0, 0, 6}, {0, 40, 0}, 2}, {{-20, 0, 6}, {40, 2, 0}, 1}};
    // With Tip raised to 40, the shared patch is drawn about 20 m up, out of sight, but counts
    // because Base alone would put it in view. In the last case the bones are at x = -20 and 20,
    // both out of sight, and the patch between them at x = 0 is the one that remains.
    for (const auto& [base, tip, patches] : cases) {
        Object("Base").GetTransform().SetPosition(base);
        Object("Tip").GetTransform().SetLocalPosition(tip);
        Draw();
        EXPECT_EQ(World().Device().triangles, static_cast<std::size_t>(patches * patchSize))
            << testing::PrintToString(tip);
    }
}

TEST_F(RendererTest, ASkinIsSeenWhereItsBonesAreAndAlsoWhenMirrored) {
    // Tip's square is at z = -3 + 8 = 5 while the object itself is behind the eye, so bounds taken
    // from the object alone would lose it. The scale of -1 reverses the winding of the triangles,
    // and the square must show its front all the same.
    Load("objects: [{use: rig, name: Base, at: [0, 0, -3], scale: [-1, 1, 1], overrides: {Tip: {at: [0, 0, 8]}}}]");
    EXPECT_THAT(Seen({0, 0, 5}), LooksLike(green));
}

TEST_F(RendererTest, AMissingBoneIsReportedOnce) {
    Load("objects: [{name: Base, components: {SkinnedMeshRenderer: {model: signpost}}}]");
    Draw();
    Draw();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no bone named 'Tip'")));
}

TEST_F(RendererTest, MeshesAreBuiltOnlyForDrawingAndAreCoarseWhereTheyLookSmall) {
    // Under 5 degrees the test's 120 pixels show as much as 1920 under 70, at which the model's distances hold.
    Eye().fieldOfView = 5;
    Write("post", "Signpost: {coarseBeyond: 8}");
    Load("objects: [{name: Post, components: {MeshRenderer: {model: post, material: red}}}]");
    RunFrames(3);
    EXPECT_EQ(GetRuntime().Assets().Load<Signpost>("post")->builds, 0);
    // Only the fine level has the sign's top.
    const auto fine = [&](float distance, float degrees) {
        // Lowered by 2 m, so that the square on Tip, which the coarse level lacks, is in the
        // middle of the picture.
        Object("Post").GetTransform().SetPosition({0, -2, distance});
        Eye().fieldOfView = degrees;
        return Seen({0, 0, distance}).r > 0.5f;
    };
    EXPECT_TRUE(fine(6, 5));
    EXPECT_FALSE(fine(10, 5));
    // Half the angle makes things look twice as large: 10 m count as 5, under the limit of 8.
    // Below, twice the angle makes 6 m count as 12.
    EXPECT_TRUE(fine(10, 2.5f));
    EXPECT_FALSE(fine(6, 10));
}

TEST_F(RendererTest, EachShapeHasItsOutline) {
    // The places are on a shape of size 2, which is seen from so far away that there is no perspective.
    const struct {
        const char* fields;
        Vector2 inside, outside;
    } cases[] = {
        {"bevel: 0", {0.93f, 0.93f}, {1.07f, 0}},
        {"bevel: 0, turn: [90, 0, 0]", {0.93f, -0.93f}, {1.07f, 0}},
        {"bevel: 0, turn: [-90, 0, 0]", {-0.93f, 0.93f}, {0, 1.07f}},
        {"bevel: 0.6", {0.93f, 0.3f}, {0.93f, 0.93f}},
        {"taper: 0.5", {0.85f, -0.85f}, {0.7f, 0.8f}},
        {"kind: Sphere", {0.62f, 0.62f}, {0.8f, 0.8f}},
        {"kind: Cylinder, turn: [90, 0, 0]", {0.62f, 0.62f}, {0.8f, 0.8f}},
        {"kind: Cone", {0, 0.7f}, {0.4f, 0.5f}},
        {"kind: Wedge, turn: [0, 90, 0]", {0.8f, 0.6f}, {-0.2f, 0.1f}},
        {"kind: Torus, turn: [90, 0, 0], size: [2, 0.5, 2]", {0, 0.8f}, {0, 0}},
        {"kind: Capsule", {0, 0.9f}, {0.8f, -0.8f}},
        {"kind: Wedge, turn: [0, 90, 0], at: [1, 0, 0], mirror: true", {-1.8f, 0.6f}, {-0.2f, 0.6f}},
        {"at: [-1, 0, 0], repeat: [2, 1, 1], step: 2.4", {1.8f, 0}, {0.2f, 0}},
        {"at: [0, 0, 1.3], kind: Sphere, around: 4", {-1.9f, 0}, {0.65f, 0.95f}},
    };
    // At 100 m this angle shows 3.5 m in 120 pixels, about 3 cm each, so places 7 cm from an edge,
    // at 0.93 and 1.07, are more than two pixels clear of it.
    Eye().fieldOfView = 2;
    // The places follow from the numbers in the fields. A sphere of radius 1 holds (0.62, 0.62),
    // 0.88 from its middle, and not (0.8, 0.8), 1.13 away. Repeated with a step of 2.4, a cube
    // from -2 to 0 has its copy from 0.4 to 2.4, so 0.2 lies in the gap.
    for (const auto& [fields, inside, outside] : cases) {
        SCOPED_TRACE(fields);
        const char* size = std::string_view(fields).find("size") == std::string_view::npos ? "size: 2, " : "";
        const std::string model = fmt::format("{{shapes: [{{{}{}}}]}}", size, fields);
        Scene& scene = Load("objects: [{at: [0, 0, 100], components: {MeshRenderer: {model: " + model +
                            ", material: {color: FF0000, glow: 1, fog: 0}}}}]");
        EXPECT_THAT(Seen({inside, 100}), LooksLike(red));
        EXPECT_THAT(Seen({outside, 100}), LooksLike(black));
        scene.Roots().front()->Destroy();
        RunFrames();
    }
}

TEST_F(RendererTest, ARingsTubeIsAsRoundAsItsOwnThicknessNeeds) {
    const auto triangles = [&](const char* size) {
        return TrianglesOf(fmt::format("{{kind: Torus, size: {}}}", size), 1.5f);
    };
    // As wide, so as finely round along the ring.
    EXPECT_LT(triangles("[2, 0.02, 2]") * 2, triangles("[2, 1, 2]"));
}

TEST_F(RendererTest, ARoundShapeAFewPixelsAcrossHasFewSidesButARingKeepsThoseOfWhatItGirds) {
    const auto triangles = [&](const char* kind, float distance) {
        return TrianglesOf(fmt::format("{{kind: {}, size: [1, 0.2, 1]}}", kind), distance);
    };
    // Under 70 degrees and 120 pixels, a shape of 1 m is 11 pixels across at 8 m and 3 at 30.
    for (const char* kind : {"Sphere", "Cylinder"}) EXPECT_LT(triangles(kind, 30), triangles(kind, 8)) << kind;
    // A ring with fewer sides would cut the corners and sink into what it surrounds, so it keeps
    // its count at a distance.
    EXPECT_EQ(triangles("Torus", 30), triangles("Torus", 8));
}

TEST_F(RendererTest, AThinPieceOfNearlyTheColourOfWhatHoldsItIsLeftOutWhereItIsAPixelOrSoWide) {
    const auto triangles = [&](std::string_view batten, float distance) {
        return TrianglesOf(fmt::format("{{size: 1}}{}", batten), distance);
    };
    // Under 70 degrees and 120 pixels, its 0.1 m are 4 pixels at 2 m and 1 at 10.
    const struct {
        const char* color;
        float distance;
        bool shown;
    } cases[] = {{"EEEEEE", 10, false}, {"EEEEEE", 2, true}, {"404040", 10, true}};
    // The cube with its batten is compared with the bare cube at the same distance, since distance
    // can change the count of either. Nearly the cube's colour, the batten is lost at one pixel
    // and kept at four; a dark one is kept even at one, where it would be missed.
    for (const auto& [color, distance, shown] : cases) {
        const std::string batten = fmt::format(", {{size: [0.8, 0.1, 0.04], at: [0, 0, 0.51], color: {}}}", color);
        EXPECT_EQ(triangles(batten, distance) > triangles("", distance), shown) << color << " at " << distance;
    }
}

TEST_F(RendererTest, ARingThatGirdsAShapeLeavesOutTheHalfOfItsTubeHiddenInIt) {
    const auto triangles = [&](std::string_view shapes) { return TrianglesOf(shapes, 2); };
    // The hoop reaches 3 cm out of the first barrel, and its whole tube out of the second. Near the top of a barrel of
    // sharp edges, it reaches out of it by as little, but its inner rim would show above it.
    const char* barrel = "{kind: Cylinder, size: [0.66, 0.9, 0.66], bevel: 0.07, color: 800080}";
    const struct {
        const char* barrel;
        float height;
        bool girds;
    } cases[] = {{barrel, 0.2f, true},
                 {"{kind: Cylinder, size: [0.5, 0.9, 0.5], color: 800080}", 0.2f, false},
                 {"{kind: Cylinder, size: [0.66, 0.9, 0.66], bevel: 0, color: 800080}", 0.43f, false}};
    // The hoop's tube lies between 0.29 and 0.36 m from the axis. The first barrel has a radius of
    // 0.33 and hides the inner half; the second ends at 0.25 and hides nothing. The third is as
    // wide as the first, but the tube goes up to 0.43 + 0.035 = 0.465 and the barrel's top is at
    // 0.45, so the inner half would be missed there.
    for (const auto& [barrel, height, girds] : cases) {
        const std::string hoop = fmt::format("{{kind: Torus, size: [0.72, 0.07, 0.72], at: [0, {}, 0]}}", height);
        const std::size_t alone = triangles(hoop);
        EXPECT_EQ(triangles(fmt::format("{}, {}", barrel, hoop)) - triangles(barrel), girds ? alone / 2 : alone)
            << barrel << " at " << height;
    }
}

TEST_F(RendererTest, BoxesOfAnySizeAndColourShareACallAndKeepTheirBevels) {
    Write("block", "Model: {shapes: [{bevel: 0.3}]}");
    Load(R"(objects:
      - {at: [0, 1, 5], scale: [8, 1, 1], components: {MeshRenderer: {model: block, material: red}}}
      - {at: [0, -1, 5], components: {MeshRenderer: {model: {shapes: [{size: [2, 1, 1], bevel: 0.3}]}, material: blue}}})");
    Eye().shadows = false;
    // Stretched by the scale of 8, the bevel would begin 2.4 m from the end of the box and cut
    // this place off. Kept at 0.3 m, it begins at x = 3.7.
    EXPECT_THAT(Seen({3.5f, 1.42f, 4.8f}), LooksLike(red));
    EXPECT_THAT(Seen({0, -1, 5}), LooksLike(blue));
    EXPECT_EQ(World().Device().drawCalls, 1);
}

TEST_F(RendererTest, AnOwnMaterialChangesOneRendererAndASharedOneAllOthers) {
    // With a textureScale of 0, a whole face shows the colour at the offset: red at 0 and blue at
    // 1.
    Write("ramp", R"(Material:
      glow: 1
      mapping: Faces
      textureScale: 0
      texture: {pattern: Ramp, colors: [[0, FF0000], [1, 0000FF]], repeats: false})");
    Load(R"(objects:
      - {name: A, at: [-1, 0, 4], components: {MeshRenderer: {model: cube, material: ramp}}}
      - {name: B, at: [1, 0, 4], components: {MeshRenderer: {model: cube, material: ramp}}})");
    Renderer& a = Get<Renderer>("A");
    Material& own = a.OwnMaterial();
    own.textureOffset = {1, 0};
    EXPECT_EQ(&a.OwnMaterial(), &own);
    Get<Renderer>("B").SharedMaterial()->color = {0.5f, 0.5f, 0.5f};
    // A's material was made its own before the shared colour was halved, so the blue keeps its
    // full strength.
    EXPECT_THAT(Seen({-1, 0, 3.5f}), LooksLike(blue));
    EXPECT_THAT(Seen({1, 0, 3.5f}), LooksLike({0.5f, 0, 0}));

    a.SetAllMaterials(GetRuntime().Assets().Load<Material>("green"));
    EXPECT_EQ(a.OwnMaterial().color, green);
    a.SetEnabled(false);
    EXPECT_THAT(Seen({-1, 0, 3.5f}), LooksLike(black));
    EXPECT_THAT(Seen({1, 0, 3.5f}), LooksLike({0.5f, 0, 0}));
}

TEST_F(RendererTest, ACopyKeepsTheOwnMaterialsOfAnOriginalThatIsGone) {
    Load("objects: [{name: A, active: false, components: {MeshRenderer: {model: cube, materials: [green, green]}}}]");
    for (const int slot : {0, 1}) Get<Renderer>("A").OwnMaterial(slot).color = blue;
    SceneObject& original = Object("A");
    const Renderer& copy = GetRuntime().Scenes().Instantiate(original).Get<Renderer>();
    // The original goes before the check, so the copy cannot lean on materials that belong to it.
    original.Destroy();
    RunFrames();
    for (const int slot : {0, 1}) EXPECT_EQ(copy.SharedMaterial(slot)->color, blue);
}

TEST_F(RendererTest, APngTextureIsUprightAndCanBeUpdatedInPart) {
    Picture picture = Picture::Blank(8, 8);
    // Rows count from the bottom: 0 to 3 are red and 4 to 7 green.
    for (int i = 0; i < 64; ++i) picture.Set(i % 8, i / 8, i < 32 ? red : green);
    WriteFile(content.Path() / "flag.png", picture.ToPng());
    Load(
        "objects: [{at: [0, 0, 2], components: {MeshRenderer: {model: cube, material: {texture: flag, mapping: Faces, "
        "glow: 1}}}}]");
    EXPECT_THAT(Seen({0.25f, 0.25f, 1.5f}), LooksLike(green));

    Texture& texture = *GetRuntime().Assets().Load<Texture>("flag");
    // Sixteen pixels of four bytes, at 255 white and opaque, for the upper right quarter; the
    // green and red checks below show that its neighbours are untouched.
    texture.Update(4, 4, 4, 4, std::vector<std::uint8_t>(64, 255));
    EXPECT_THAT(Seen({0.25f, 0.25f, 1.5f}), LooksLike({1, 1, 1}));
    EXPECT_THAT(Seen({-0.25f, 0.25f, 1.5f}), LooksLike(green));
    EXPECT_THAT(Seen({0.25f, -0.25f, 1.5f}), LooksLike(red));
    EXPECT_THROW(texture.Update(5, 4, 4, 4, std::vector<std::uint8_t>(64)), Error);
}

TEST_F(RendererTest, BlendedSurfacesLieOverEachOtherByDistance) {
    Load(R"(objects:
      - {at: [0, 0, 2], components: {MeshRenderer: {model: cube, material: {color: FF000080, glow: 1, blend: Alpha}}}}
      - {at: [0, 0, 6], components: {MeshRenderer: {model: cube, material: {color: 0000FF, glow: 1, blend: Alpha}}}}
      - {at: [0, 0, 4], components: {MeshRenderer: {model: cube, material: {color: 00FF00, glow: 1, blend: Additive}}}})");
    // From far to near: blue, then green added makes (0, 1, 1), then red at half strength makes
    // (0.5, 0.5, 0.5). The objects are listed in another order, so it is distance that sorts them.
    EXPECT_THAT(Seen({0, 0, 1}), LooksLike({0.5f, 0.5f, 0.5f}));
}

TEST_F(RendererTest, TheForegroundAndWhatIgnoresDepthShowThroughAWall) {
    Load(R"(objects:
      - {at: [0, 0, 1], scale: [9, 9, 1], components: {MeshRenderer: {model: cube, material: blue}}}
      - {at: [-2, 0, 4], components: {MeshRenderer: {model: cube, material: red, foreground: true}}}
      - {at: [0, 0, 4], components: {MeshRenderer: {model: cube, material: red}}}
      - {at: [2, 0, 4], components: {MeshRenderer: {model: cube, material: {color: 00FF00, glow: 1, depthTest: Always}}}})");
    EXPECT_THAT(Seen({-2, 0, 4}), LooksLike(red));
    EXPECT_THAT(Seen({0, 0, 4}), LooksLike(blue));
    EXPECT_THAT(Seen({2, 0, 4}), LooksLike(green));
}

TEST_F(RendererTest, ATrailFollowsItsObjectUntilItAgesOrIsCleared) {
    Load(
        "objects: [{name: Shot, components: {TrailRenderer: {time: 0.5, width: 0.5, widthOverLength: 1, tint: "
        "FF0000}}}]");
    const auto fly = [this] {
        // The object is not placed at x = 0, so what is seen there is the trail drawn between two
        // places.
        for (const float x : {-2.0f, -1.0f, 1.0f, 2.0f}) {
            Object("Shot").GetTransform().SetPosition({x, 0, 4});
            RunFrames();
        }
    };
    fly();
    EXPECT_THAT(Seen({0, 0, 4}), LooksLike(red));
    // At 0.4 m up, this is outside the trail, half of whose width is 0.25 m.
    EXPECT_THAT(Seen({0, 0.4f, 4}), LooksLike(black));
    RunSeconds(0.6);
    EXPECT_THAT(Seen({0, 0, 4}), LooksLike(black));

    fly();
    Get<TrailRenderer>("Shot").Clear();
    EXPECT_THAT(Seen({0, 0, 4}), LooksLike(black));
}

TEST_F(RendererTest, ADebugLineLastsItsTime) {
    Draw();
    Eye().fieldOfView = 10;
    World().DrawDebugLine({-1, 0, 4}, {1, 0, 4}, green, 0.2f);
    EXPECT_THAT(Seen({0, 0, 4}), LooksLike(green));
    RunSeconds(0.3);
    EXPECT_THAT(Seen({0, 0, 4}), LooksLike(black));
}

TEST_F(RendererTest, ParticlesShowTheirShapesBlendByDistanceAndHideBehindWalls) {
    // One particle that stands still where its system is, so places can be read off the scene.
    Write("puff",
          "components: {ParticleSystem: {playOnEnable: true, bursts: [{count: 1}], speed: 0, size: 2, lifetime: 9}}");
    Load(R"(objects:
      - {use: puff, at: [0, 0, 3], components: {ParticleSystem: {colors: [FF0000], shape: Ring}}}
      - {use: puff, at: [0, 0, 1], components: {ParticleSystem: {nearFade: 3.5}}}
      - {use: puff, at: [0, 0, 5], scale: 2, components: {ParticleSystem: {colors: [0000FF], shape: Square}}}
      - {use: puff, at: [0, 0, 4], components: {ParticleSystem: {colors: [00FF00], blend: Additive}}}
      - {at: [-1, 0, 2], components: {MeshRenderer: {model: cube, material: green}}})");
    RunFrames(3);
    // The blue square is farthest, and green is added to it. The ring in front is open in the
    // middle, and the puff at 1 m is faded out, being so near.
    EXPECT_THAT(Seen({0, 0, 4}), LooksLike({0, 1, 1}));
    EXPECT_THAT(Seen({0.9f, 0, 3}), LooksLike(red, 0.1f));
    // The square is 2 m wide and scaled by 2, so it reaches to 2; a round shape would leave this
    // corner empty.
    EXPECT_THAT(Seen({1.8f, 1.8f, 5}), LooksLike(blue));
    EXPECT_THAT(Seen({-0.9f, 0, 3}), LooksLike(green));
}

TEST_F(RendererTest, BadContentIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"MeshRenderer: {}", "model"},
        {"MeshRenderer: {model: {shapes: [{size: [1, 0, 1]}]}}", "above 0"},
        {"MeshRenderer: {model: {shapes: [{repeat: [2, 1, 1]}]}}", "needs a 'step'"},
        {"MeshRenderer: {model: {shapes: [{kind: Torus, taper: 0.5}]}}", "can taper"},
        {"MeshRenderer: {model: {shapes: [{repeat: 1.5, step: 1}]}}", "whole numbers"},
        {"MeshRenderer: {model: {shapes: [{repeat: 400, step: 1}]}}", "at most 10000"},
        {"MeshRenderer: {model: cube, material: {texture: broken}}", "not a PNG"},
        {"MeshRenderer: {model: cube, material: {texture: wide}}", "at most 4096 pixels"},
        {"MeshRenderer: {model: cube, material: {texture: cut}}", "cut short"},
        {"Camera: {nearPlane: 5, farPlane: 5}", "beyond 'nearPlane'"},
        {"Environment: {sunDirection: 0}", "above the horizon"},
    };
    WriteFile(content.Path() / "broken.png", "nonsense");
    WriteFile(content.Path() / "wide.png", Picture::Blank(5000, 1).ToPng());
    // 45 bytes hold the PNG's signature and header, 33 bytes, and break off soon after, so the
    // file is taken for a PNG but its pixels are missing.
    WriteFile(content.Path() / "cut.png", Picture::Blank(8, 8).ToPng().substr(0, 45));
    for (const auto& [component, message] : cases) {
        EXPECT_THAT(LoadError(fmt::format("objects: [{{components: {{{}}}}}]", component)),
                    testing::AllOf(HasSubstr(message), HasSubstr(":1:")));
    }
}

}  // namespace
}  // namespace Engine
