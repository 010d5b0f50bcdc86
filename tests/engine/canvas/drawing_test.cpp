/*
 * Renders small canvases described in inline YAML and checks the resulting frames, either at
 * single pixels or by how much red they hold in total. Most scenes go through LoadOverBlack, whose
 * black backdrop adds nothing to that total, so DrawnRed can be compared with an area worked out
 * by geometry. Pixels are addressed from the middle of the screen with y upwards. The tests then
 * change a component in place and draw again, so they also check that a change reaches the next
 * frame.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/utf8.h"
#include "engine/render/material.h"
#include "engine/render/render_world.h"

namespace Engine {
namespace {

constexpr Color black{0, 0, 0};
constexpr Color white{1, 1, 1};
constexpr Color red{1, 0, 0};

class CanvasDrawing : public CanvasFixture<DrawingTest> {
protected:
    // The backdrop comes first among the siblings, so the children are drawn over it. Doubled
    // braces are fmt's escape for a literal brace; only the last {} is filled in.
    void LoadOverBlack(std::string_view children) {
        LoadCanvas(fmt::format("{{components: {{Image: {{color: '000000'}}}}}}, {}", children));
    }

    /// By its offset from the middle of the screen.
    static Color At(const Picture& picture, int x, int y) {
        return picture.At(picture.width / 2 + x, picture.height / 2 + y);
    }

    /// How many pixels' worth of red a frame has.
    float DrawnRed() {
        // Sums every fourth byte from the first, the red channel. White counts as much as pure
        // red, and a half-covered edge pixel counts as about half, which is why smooth shapes come
        // out close to their true area.
        const Picture picture = Draw();
        int sum = 0;
        for (std::size_t i = 0; i < picture.bytes.size(); i += 4) sum += picture.bytes[i];
        return static_cast<float>(sum) / 255;
    }
};

TEST_F(CanvasDrawing, GroupAlphasMultiplyAlsoIntoAnInnerCanvas) {
    // The left square spans -125 to -75, so x = -128 falls in its 5 wide outline. The middle one
    // multiplies both groups and its own colour's alpha: 0.5 * 0.5 * 0x80/255 is about 0.125.
    LoadOverBlack(R"({name: Outer, components: {CanvasGroup: {alpha: 0.5}}, children: [
        {components: {RectTransform: {size: 50, position: [-100, 0]}, Image: {outline: {width: 5, color: FF0000}}}},
        {components: {RectTransform: {size: 50}, Canvas: ~, CanvasGroup: {alpha: 0.5}, Image: {color: FFFFFF80}}}]})");
    const Picture picture = Draw();
    EXPECT_THAT(At(picture, -100, 0), LooksLike(white * 0.5f));
    EXPECT_THAT(At(picture, -128, 0), LooksLike(red * 0.5f));
    EXPECT_THAT(At(picture, 0, 0), LooksLike(white * 0.125f));
    // Alpha 0 on the outer group has to blank the nested canvas too, or its white would still show
    // up in the red sum.
    Get<CanvasGroup>("Outer").SetAlpha(0);
    EXPECT_EQ(DrawnRed(), 0);
}

TEST_F(CanvasDrawing, AFillAmountShowsThatShareFromTheRightSide) {
    LoadOverBlack("{name: Meter, components: {RectTransform: {size: 200}, Image: {fillAmount: 0.25}}}");
    auto& image = Get<Image>("Meter");
    Write("square", "Sprite: {shapes: [{polygon: [[-50, -50], [50, -50], [50, 50], [-50, 50]]}]}");
    // Each point lies within the quarter that its direction fills first. Right starts at the left
    // edge and covers x from -100 to -50, hence -75; the two turning fills start at the top, so
    // they differ in which upper quadrant they cover.
    const std::tuple<FillDirection, int, int> cases[] = {
        {FillDirection::Right, -75, 0}, {FillDirection::Left, 75, 0},       {FillDirection::Up, 0, -75},
        {FillDirection::Down, 0, 75},   {FillDirection::Clockwise, 40, 40}, {FillDirection::Anticlockwise, -40, 40},
    };
    // Runs without a sprite and then with a polygon sprite, since both must fill alike. A quarter
    // of 200 * 200 is 10000 in either case.
    for (const Ref<Sprite>& sprite : {Ref<Sprite>(), GetRuntime().Assets().Load<Sprite>("square")}) {
        image.SetSprite(sprite);
        for (const auto& [direction, x, y] : cases) {
            SCOPED_TRACE(EnumName(direction));
            image.fillDirection = direction;
            EXPECT_NEAR(DrawnRed(), 10000, 100);
            EXPECT_THAT(At(Draw(), x, y), LooksLike(white));
        }
    }
    image.SetFillAmount(0);
    EXPECT_EQ(DrawnRed(), 0);
}

TEST_F(CanvasDrawing, ShapesCoverTheAreaTheyShould) {
    // Areas follow from the geometry. A rounding of 999 is held to the half size, giving a circle
    // of radius 100. The ring keeps its proportions in a 400 by 200 area, with radii 100 and 70. A
    // 30 border keeps its corners unstretched, so only (4 - pi) * 900 is lost. The masks span -50
    // to 50 and, after the 1.5 scale, -25 to 125, which leaves 75 by 75 in common.
    const std::pair<const char*, float> cases[] = {
        {"components: {RectTransform: {size: 200}, Image: {round: 999}}", pi * 10000},
        {"components: {RectTransform: {size: [400, 200]}, Image: {sprite: sprites/ring}}", pi * (10000 - 4900)},
        {"components: {RectTransform: {size: [400, 100]}, Image: {sprite: {border: 30, shapes: [{box: [0, 0, 100, "
         "100], "
         "round: 30}]}}}",
         40000 - (4 - pi) * 900},
        {"components: {RectTransform: {size: 100}, CanvasMask: ~}, children: [{components: {RectTransform: {size: 100, "
         "position: 50}, CanvasMask: ~}, scale: 1.5, children: [{components: {RectTransform: {size: 500}, Image: "
         "~}}]}]",
         75 * 75},
        {"components: {CanvasParticles: ~, ParticleSystem: {playOnEnable: true, bursts: [{count: 1}], speed: 0, size: "
         "100}}",
         pi * 2500},
    };
    for (const auto& [object, area] : cases) {
        Restart();
        LoadOverBlack(fmt::format("{{{}}}", object));
        EXPECT_NEAR(DrawnRed(), area, area / 100) << object;
    }
}

TEST_F(CanvasDrawing, TextHasAnOutlineAndItsCharactersMoveAlone) {
    LoadOverBlack("{name: Text, components: {Label: {text: I, size: 200, outline: {width: 20, color: FF0000}}}}");
    // The stem covers the middle, the outline is met at 25, and 45 is past both.
    Picture picture = Draw();
    EXPECT_THAT(At(picture, 0, 0), LooksLike(white));
    EXPECT_THAT(At(picture, 25, 0), LooksLike(red));
    EXPECT_THAT(At(picture, 45, 0), LooksLike(black));

    Get<Label>("Text").SetText("III");
    // Index 1 is the middle of the three letters, so it exists only once the text is III. Moving
    // it up by 300 must leave a gap at the middle while its neighbours stay put.
    Get<Label>("Text").SetCharacterPose(1, {.offset = {0, 300}, .tint = {0, 1, 0}});
    picture = Draw();
    EXPECT_THAT(At(picture, 0, 300), LooksLike({0, 1, 0}));
    EXPECT_THAT(At(picture, 0, 0), LooksLike(black));
}

TEST_F(CanvasDrawing, MoreGlyphsThanTheAtlasHoldsStillGetDrawn) {
    LoadOverBlack("{name: Text, components: {Label: {text: 語, size: 20}}}");
    const float before = DrawnRed();
    std::u32string many;
    // These 700 characters run from U+4E00 to U+50BB and so leave out 語 (U+8A9E), which therefore
    // isn't kept in use by the long text.
    for (char32_t character = 0x4E00; character < 0x4E00 + 700; ++character) many += character;
    Get<Label>("Text").SetText(EncodeUtf8(many));
    Draw();
    Get<Label>("Text").SetText("語");
    // An exact match shows that the glyph comes back the same after the crowding. The check below
    // rules out that both frames were simply blank.
    EXPECT_EQ(DrawnRed(), before);
    EXPECT_GT(before, 100);
}

TEST_F(CanvasDrawing, AMaterialTintsAndUncovers) {
    LoadOverBlack("{name: Wipe, components: {Image: {material: {color: '800000', properties: {_Transition: 0}}}}}");
    Material& material = *Get<Image>("Wipe").GetMaterial();
    // The image fills the 540 by 960 screen, and its tint 80 in hex is 128 of 255 in red.
    const float whole = 540 * 960 * 128 / 255.0f;
    EXPECT_EQ(DrawnRed(), 0);
    material.SetProperty("_Transition", 0.5f);
    // The wide tolerance accepts from a quarter to three quarters of the screen, so the test
    // doesn't depend on the exact shape of the transition.
    EXPECT_NEAR(DrawnRed(), whole / 2, whole / 4);
    material.SetProperty("_Transition", 1);
    EXPECT_NEAR(DrawnRed(), whole, 1);
}

TEST_F(CanvasDrawing, AButtonSquashesUnderTheFingerAndGreysOut) {
    LoadOverBlack("{name: Go, components: {RectTransform: {size: 200}, Image: {color: FF0000}, Button: ~}}");
    // With game time stopped, the squash and the return below must run on unscaled time, as in a
    // paused game.
    GetRuntime().Time().SetScale(0);
    GetPlatform().PressPointer(CentreOf("Go"));
    RunSeconds(0.2);
    // 36000 is nine tenths of the full 200 * 200, so each side has to shrink by at least about 5
    // percent.
    EXPECT_LT(DrawnRed(), 36000);
    GetPlatform().ReleasePointer(CentreOf("Go"));
    RunSeconds(0.5);
    EXPECT_NEAR(DrawnRed(), 40000, 1);
    Get<Button>("Go").SetInteractable(false);
    // The image was pure red, so three equal channels show that the colour is drained and not
    // merely dimmed.
    EXPECT_THAT(At(Draw(), 0, 0), LooksLike(white * 0.32f, 0.06f));
}

TEST_F(CanvasDrawing, TheWorldHidesACanvasInItUnlessItsMaterialSaysOtherwise) {
    // The box at depth 3 stands before the sign at depth 5. The sign is 300 * 0.01 = 3 units wide
    // and reaches out past the box, so x = 150 sees it while the middle doesn't. The empty
    // material gives the image one of its own to change below.
    Load(R"(objects:
      - {components: {Camera: ~}}
      - {at: [0, 0, 3], scale: 0.5, components: {MeshRenderer: {model: {shapes: [{kind: Box}]}}}}
      - {name: Sign, at: [0, 0, 5], scale: 0.01,
         components: {Canvas: {space: World}, RectTransform: {size: 300}, Image: {color: FF0000, material: {}}}})");
    const Picture picture = Draw();
    EXPECT_THAT(At(picture, 150, 0), LooksLike(red));
    EXPECT_THAT(At(picture, 0, 0), testing::Not(LooksLike(red)));
    Get<Image>("Sign").GetMaterial()->depthTest = DepthTest::Always;
    EXPECT_THAT(At(Draw(), 0, 0), LooksLike(red));
}

TEST_F(CanvasDrawing, TheWidgetPanelHasEveryGlyphAndTakesFewDrawCalls) {
    Load("objects: [{components: {Camera: ~}}, {use: templates/showcase/widget_panel}]");
    for (const ScreenInfo screen : {ScreenInfo{540, 960}, {1080, 2340}, {1280, 720}}) {
        GetPlatform().Resize(screen);
        Shoot(fmt::format("widget_panel_{}x{}", screen.width, screen.height));
        // The count belongs to the frame just shot, so this has to follow Shoot for each screen.
        EXPECT_LE(GetRuntime().Get<RenderWorld>().Device().drawCalls, 12);
    }
    for (Label* label : GetRuntime().Scenes().FindAll<Label>()) {
        // Index 0 is a font's glyph for a missing character.
        for (const PlacedGlyph& placed : label->Layout().Glyphs()) EXPECT_NE(placed.glyph.index, 0) << label->Text();
    }
}

}  // namespace
}  // namespace Engine
