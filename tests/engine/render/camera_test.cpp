/*
 * Draws small scenes and reads pixels back to check what the camera projects, chooses, leaves out
 * and blends. Many checks go through Seen, which draws a frame, projects a place with the camera
 * Eye and gives the colour there, so projection and picture are tested against each other. Eye
 * stands at the origin and looks along z until a test moves it. Where colours cannot tell what was
 * left out, the device's count of draw calls does.
 */
#include "engine/render/environment.h"
#include "engine/render/occlusion_portal.h"
#include "engine/render/render_test.h"

namespace Engine {
namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, RaysAndProjectionAgreeWithWhatIsDrawnAtAnySize) {
    const Vector3 place(6, 3, -1);
    Load("objects: [{at: [6, 3, -1], scale: 0.3, components: {MeshRenderer: {model: cube, material: red}}}]");
    Eye().GetTransform().SetPose({1, 2, 0}, Euler({-5, 85, 20}));

    for (const ScreenInfo screen : {ScreenInfo{160, 120}, ScreenInfo{131, 200}}) {
        GetPlatform().Resize(screen);
        const Vector3 pixel = Eye().WorldToScreenPoint(place);
        const Ray ray = Eye().ScreenPointToRay(pixel);
        EXPECT_THAT(ray.At(Distance(ray.origin, place)), IsNear(place));
        EXPECT_THAT(Eye().ScreenToWorldPoint(pixel), IsNear(place));
        EXPECT_THAT(Seen(place), LooksLike(red));
        EXPECT_THAT(Seen(place + Axis::up), LooksLike(black));
    }
    EXPECT_LT(Eye().WorldToScreenPoint({-5, 2, 0}).z, 0);
}

TEST_F(CameraTest, RightAndUpInTheWorldAreRightAndUpOnTheScreen) {
    Load("objects: [{at: [2, 1.5, 4], components: {MeshRenderer: {model: cube, material: red}}}]");
    // The middle is (80, 60), and 1 m at a distance of 1 m is about 86 pixels: 2 / 4 * 86 puts the
    // cube 43 to the right, 1.5 / 4 * 86 puts it 32 up.
    EXPECT_THAT(Draw().At(123, 92), LooksLike(red));
    EXPECT_EQ(World().Screenshot(), Draw());
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneAndNeverOneWithATarget) {
    Load(R"(objects:
      - {name: Tagged, tag: MainCamera, components: {Camera: {}}}
      - {name: Mirror, components: {Camera: {target: {}}}})");
    EXPECT_EQ(Camera::Main(GetRuntime()), &Get<Camera>("Tagged"));
    Object("Tagged").SetActive(false);
    EXPECT_EQ(Camera::Main(GetRuntime()), &Eye());
    Eye().SetEnabled(false);
    // Mirror is still active here, but its target rules it out.
    EXPECT_EQ(Camera::Main(GetRuntime()), nullptr);
    EXPECT_THAT(Draw().At(80, 60), LooksLike(black));
}

TEST_F(CameraTest, ACameraDrawsItsLayersIntoATextureThatAnotherSeesUpright) {
    Write("feed", "RenderTexture: {width: 32, height: 32}");
    Load(R"(objects:
      - components: {Camera: {target: feed, layers: [UI], order: 5, backdrop: Plain, backgroundColor: 0000FF}}
      - {at: [0.7, 0.7, 2], layer: UI, components: {MeshRenderer: {model: cube, material: green}}}
      - at: [0, 0, 4]
        scale: 2
        components: {MeshRenderer: {model: cube, material: {texture: feed, mapping: Faces, glow: 1}}})");
    Eye().layers = LayerMask::Of({});

    // A texture turned over or mirrored would bring the green into one of the two places after
    // this.
    EXPECT_THAT(Seen({0.6f, 0.6f, 3}), LooksLike(green));
    EXPECT_THAT(Seen({-0.6f, 0.6f, 3}), LooksLike(blue));
    EXPECT_THAT(Seen({0.6f, -0.6f, 3}), LooksLike(blue));
    // Eye would see the green cube itself here: at its near face, z = 1.5, the line of sight
    // passes x = y = 0.75, and the cube reaches from 0.2 to 1.2.
    EXPECT_THAT(Seen({1.5f, 1.5f, 3}), LooksLike(black));
}

TEST_F(CameraTest, SkyAndFogFollowTheEnvironmentInForce) {
    Load(R"(objects:
      - name: Night
        components: {Environment: {skyColor: 00FF00, horizonColor: 0000FF, fogColor: 0000FF, fogStart: 4, fogEnd: 8}}
      - {at: [0, 0, 6.5], components: {MeshRenderer: {model: cube, material: red}}})");
    Eye().backdrop = Backdrop::Sky;
    // The cube's face at 6 m is halfway from fogStart to fogEnd, so half its red has turned to
    // blue.
    EXPECT_THAT(Seen({0, 0, 6}), LooksLike({0.5f, 0, 0.5f}));
    EXPECT_THAT(Seen({0, 0.68f, 1}), LooksLike(green));
    EXPECT_THAT(Seen({0, -0.5f, 1}), LooksLike(blue));

    // The horizon stays level whichever way the eye turns: above it the sky, below it the horizon's colour.
    for (const Vector3& turn : {Vector3(-20, 0, 30), Vector3(25, 40, -35), Vector3(-90, 0, 0), Vector3(90, 0, 0)}) {
        Eye().GetTransform().SetRotation(Euler(turn));
        const Picture picture = Draw();
        for (float x = -0.8f; x <= 0.8f; x += 0.4f) {
            for (float y = -0.6f; y <= 0.6f; y += 0.3f) {
                const Vector3 place = Eye().GetTransform().Rotation() * Vector3(x, y, 1);
                // The sky is pure green and the horizon pure blue, so a pixel's green is the share
                // of the sky.
                const float skyward = glm::smoothstep(0.0f, 0.55f, Normalized(place).y);
                const glm::ivec3 pixel = Eye().WorldToScreenPoint(place);
                // A pixel's centre is a little off the place, where the colour changes quickly.
                EXPECT_NEAR(picture.At(pixel.x, pixel.y).g, skyward, 0.06f)
                    << testing::PrintToString(turn) << " " << testing::PrintToString(place);
            }
        }
    }
    Eye().GetTransform().SetRotation({});

    Object("Night").SetActive(false);
    EXPECT_THAT(Seen({0, 0, 6}), LooksLike(red));
}

TEST_F(CameraTest, WhatIsOutOfSightOrWhollyBehindAClosedPortalIsLeftOut) {
    Load(R"(objects:
      - {name: Door, at: [0, 0, 3], components: {OcclusionPortal: {size: 2}}}
      - {name: Cube, components: {MeshRenderer: {model: cube, castsShadows: false}}})");
    const struct {
        Vector3 at;
        bool open;
        int drawCalls;
    } cases[] = {{{0, 0, 6}, true, 1},  {{0, 0, 6}, false, 0}, {{2, 0, 6}, false, 1}, {{0, 0, 2}, false, 1},
                 {{0, 0, -3}, true, 0}, {{8, 0, 6}, true, 0},  {{6, 0, 6}, true, 1}};
    // The view reaches about 0.93 of the distance to either side, so 6.1 m at the cubes' far face,
    // z = 6.5: a cube at x = 8 begins at 7.5 and is out, one at x = 6 begins at 5.5 and is partly
    // in.
    for (const auto& [at, open, drawCalls] : cases) {
        Object("Cube").GetTransform().SetPosition(at);
        Get<OcclusionPortal>("Door").open = open;
        Draw();
        EXPECT_EQ(World().Device().drawCalls, drawCalls) << testing::PrintToString(at) << " open: " << open;
    }
}

TEST_F(CameraTest, AntiAliasingBlendsTheEdges) {
    Load("objects: [{at: [0, 0, 3], turn: [0, 0, 20], components: {MeshRenderer: {model: cube, material: red}}}]");
    const auto mixedPixels = [this] {
        // Plain red on black has bytes near 0 or 255, so those between come from blended edges.
        return std::ranges::count_if(Draw().bytes, [](int byte) { return byte > 30 && byte < 225; });
    };
    EXPECT_GT(mixedPixels(), 50);
    World().antiAliasing = false;
    EXPECT_EQ(mixedPixels(), 0);
}

}  // namespace
}  // namespace Engine
