/*
 * Loads canvases from inline YAML, lets the layout run and compares the resulting rectangles with
 * positions worked out by hand. ExpectAt does the comparing in pixels from the bottom left of the
 * screen. Layout normally happens as frames run, so a test that changes something calls RunFrames
 * before it looks, unless it asks for a layout directly. The last two tests cover tweens halfway
 * through and the messages for content that can't be loaded.
 */
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/label.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class CanvasLayout : public CanvasTest {
protected:
    /// Left, bottom, right and top, in pixels.
    void ExpectAt(std::string_view name, Vector4 sides) {
        // The area is in the object's own units, so its corners go through the transform to become
        // pixels. Comparing two opposite corners catches a wrong scale as well as a wrong place.
        const Rect area = AreaOf(Object(name));
        const Transform& transform = Object(name).GetTransform();
        EXPECT_THAT(transform.PointToWorld({area.min, 0}), IsNear({sides.x, sides.y, 0}, 0.01f)) << name;
        EXPECT_THAT(transform.PointToWorld({area.max, 0}), IsNear({sides.z, sides.w, 0}, 0.01f)) << name;
    }
};

TEST_F(CanvasLayout, AnchorsFollowTheScreenThroughResizes) {
    LoadCanvas(R"(
        {name: Corner, components: {RectTransform: {anchor: TopRight, pivot: 1, position: -10, size: [100, 40]}}},
        {name: Strip, components: {RectTransform: {anchor: FillBottom, pivot: 0, size: [-20, 60]}},
         children: [{name: Plain}]})");
    // In these cases a unit is the smaller of width / 540 and height / 960, so 1, 2 and 0.75
    // pixels. Corner's right edge is 10 units in: 540 - 10 = 530, 1080 - 20 = 1060 and 1280 - 7.5
    // = 1272.5. Strip is its parent's width less 20 units, so 1280 - 15 = 1265 in the last.
    const struct {
        ScreenInfo screen;
        Vector4 corner;
        Vector4 strip;
    } cases[] = {
        {{540, 960}, {430, 910, 530, 950}, {0, 0, 520, 60}},
        {{1080, 2340}, {860, 2240, 1060, 2320}, {0, 0, 1040, 120}},
        {{1280, 720}, {1197.5, 682.5, 1272.5, 712.5}, {0, 0, 1265, 45}},
    };
    for (const auto& [screen, corner, strip] : cases) {
        // Going by way of a tiny screen makes each case a real change of size, the first one
        // included, and shows that nothing is lost at an extreme size.
        GetPlatform().Resize({1, 1});
        RunFrames();
        GetPlatform().Resize(screen);
        RunFrames();
        ExpectAt("Corner", corner);
        ExpectAt("Strip", strip);
        // Plain has no RectTransform and takes the whole area of its parent.
        ExpectAt("Plain", strip);
    }
}

TEST_F(CanvasLayout, AMoveOfTheTransformOutlastsLayoutAndCopying) {
    LoadCanvas("{name: Arrow, components: {RectTransform: {anchor: BottomLeft, position: 5, size: 20}}}");
    Object("Arrow").GetTransform().SetPosition({100, 200, 0});
    // The anchor is the screen's bottom left corner and a unit is one pixel here, so the anchored
    // position equals the world position. The move has to be written back to it, or the next
    // layout would return the arrow to 5, 5.
    EXPECT_EQ(Get<RectTransform>("Arrow").AnchoredPosition(), Vector2(100, 200));
    GetRuntime().Scenes().Instantiate(Object("Arrow"), {.parent = &Object("Canvas").GetTransform()}).SetName("Copy");

    GetPlatform().Resize({1080, 2340});
    RunFrames();
    // At 2 pixels a unit the centre moves to 200, 400 and the side grows to 40, so the edges lie
    // 20 to either side.
    ExpectAt("Arrow", {180, 380, 220, 420});
    ExpectAt("Copy", {180, 380, 220, 420});
}

TEST_F(CanvasLayout, GroupsShareRoomFitTheirChildrenAndNoticeChanges) {
    // Column's height is 10 + 50 + 5 + 40 + 10 = 115, so its bottom is at 960 - 115 = 845. Frame
    // is ignored by the group and fills Column, which makes it a probe for the fitted size. In
    // Row, Fixed takes 200 of the 500 and the remaining 300 is shared 1 to 2, so Two gets 200 and
    // One 100; their own width of 10 isn't added.
    LoadCanvas(R"(
        {name: Column,
         components: {RectTransform: {anchor: FillTop, pivot: 1},
                      LayoutGroup: {padding: [20, 10], spacing: 5, stretch: true, fit: true}},
         children: [
           {name: Head, components: {RectTransform: {size: 50}}},
           {name: Frame, components: {RectTransform: {anchor: Fill}, LayoutItem: {ignore: true}}},
           {name: Row, components: {RectTransform: {size: 40}, LayoutGroup: {direction: Row, align: Top}}, children: [
             {name: Fixed, components: {RectTransform: {size: [200, 10], pivot: 0}}},
             {name: One, components: {RectTransform: {size: 10}, LayoutItem: {share: 1}}},
             {name: Two, components: {RectTransform: {size: 10}, LayoutItem: {share: 2}}}]}]})");
    ExpectAt("Frame", {0, 845, 540, 960});
    ExpectAt("Head", {20, 900, 520, 950});
    ExpectAt("Fixed", {20, 885, 220, 895});
    ExpectAt("Two", {320, 885, 520, 895});

    // Order among siblings is order in the row, so Two now starts at the left edge with its width
    // unchanged.
    Object("Two").GetTransform().SetSiblingIndex(0);
    RunFrames();
    ExpectAt("Two", {20, 885, 220, 895});

    Object("Head").SetActive(false);
    // Lays out at once, with no frame in between. An inactive child gives up both its height and
    // its spacing: 10 + 40 + 10 = 60, so the bottom rises to 900.
    Get<RectTransform>("Column").LayOutNow();
    ExpectAt("Frame", {0, 900, 540, 960});
}

TEST_F(CanvasLayout, AFittedLabelPushesItsNeighbours) {
    LoadCanvas(R"(
        {components: {RectTransform: {size: [200, 960]}, LayoutGroup: {align: Top, stretch: true}}, children: [
          {name: Text, components: {RectTransform: ~, Label: {text: Short, size: 40, lineHeight: 1, fit: Height}}},
          {name: Below, components: {RectTransform: {size: 10}}}]})");
    // One line is 40 high, so Below has its top at 960 - 40 = 920. The longer text wraps to three
    // lines in the width of 200, which moves that to 960 - 120 = 840.
    ExpectAt("Below", {170, 910, 370, 920});
    Get<Label>("Text").SetText("Rather longer words");
    RunFrames();
    ExpectAt("Below", {170, 830, 370, 840});
}

TEST_F(CanvasLayout, DesignersTweenPlaceAlphaColourAndFill) {
    // Keys in a YAML mapping must be unique, so a second component of the same type carries a #2
    // suffix.
    LoadCanvas(R"(
        {name: Card, components: {
          RectTransform: {anchor: Top}, CanvasGroup: ~, Image: {fillAmount: 0},
          TweenAnimation: {value: [0, -100, 0], ease: Linear, playOnEnable: true},
          TweenAnimation#2: {property: Alpha, value: 0, ease: Linear, playOnEnable: true},
          CanvasTween: {color: 000000, ease: Linear, playOnEnable: true},
          CanvasTween#2: {fillAmount: 1, ease: Linear, playOnEnable: true}}})");
    // Linear easing makes half the time half the way: the card drops 50 of its 100 from 960 to
    // 910, and the others pass 0.5. The tolerances of 3 in 100 allow for whole frames not ending
    // exactly on the half second.
    RunSeconds(0.5);
    EXPECT_NEAR(CentreOf("Card").y, 910, 3);
    EXPECT_NEAR(Get<CanvasGroup>("Card").Alpha(), 0.5, 0.03);
    EXPECT_NEAR(Get<Image>("Card").GetColor().r, 0.5, 0.03);
    EXPECT_NEAR(Get<Image>("Card").FillAmount(), 0.5, 0.03);
}

TEST_F(CanvasLayout, BadContentSaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"RectTransform: {anchor: Middle}", "FillTop"},
        {"Slider: {value: 3}", "from 0 to 1"},
        {"Image: {sprite: {shapes: [{round: 2}]}}", "exactly one of box"},
        {"Image: {sprite: {shapes: [{arc: [0, 0, 5]}]}}", "[x, y, radius, from, to]"},
        {"Image: {sprite: {shapes: [{circle: 5, cut: true}]}}", "nothing to be cut out of"},
        {"CanvasParticles: ~", "ParticleSystem"},
    };
    for (const auto& [component, message] : cases) {
        EXPECT_THAT(LoadError(fmt::format("objects: [{{components: {{{}}}}}]", component)),
                    testing::AllOf(HasSubstr(":1:"), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Engine
