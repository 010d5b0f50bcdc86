/*
 * Loads single interface widgets and checks what they show as time passes: countdown texts, links,
 * materials and flipbooks. Most tests put one object called Widget on a canvas through LoadWidget,
 * then read it back with Text or Cell. Flipbook cells are told apart by the lower corner of their
 * texture rectangle, on a sheet of 4 by 2 cells that is read from the top row down.
 */
#include "common/flipbooks/flipbooks.h"
#include "common/framework_test.h"
#include "common/gui/widgets/counter.h"
#include "common/gui/widgets/stoper_indicator.h"

namespace Pevrane::Common {
namespace {

using namespace std::chrono_literals;

class WidgetsTest : public FrameworkTest {
protected:
    void SetUp() override { LoadServices(); }

    /// Loads one object, named Widget, with those components.
    template <class T>
    T& LoadWidget(std::string_view components) {
        LoadCanvas(fmt::format("{{name: Widget, components: {{{}}}}}", components));
        return Get<T>("Widget");
    }
    std::string Text() { return Get<Label>("Widget").Text(); }
    Vector2 Cell() { return Get<RawImage>("Widget").UvRect().min; }
};

TEST_F(WidgetsTest, ACounterShowsItsSignificantUnits) {
    // The first number limits how many units are shown, starting from the largest that is not
    // zero. Zeros after it still count, as in "1d0h4m", and the rest is cut off, not rounded:
    // 2h59m gives "2h". A limit of 0 acts like 1, so 49 hours give "2d".
    const std::tuple<int, TimeSpan, const char*> cases[] = {
        {2, 29h, "1d5h"},   {2, 3h, "3h0m"},           {2, 7min + 5s, "7m05s"}, {2, 42s + 7ms, "42s.007"},
        {2, 900ms, ".900"}, {3, 24h + 4min, "1d0h4m"}, {1, 2h + 59min, "2h"},   {0, 49h, "2d"},
    };
    for (const auto& [digits, span, expected] : cases) {
        const Scene& scene = Load(fmt::format(
            "objects: [{{components: {{Label: ~, Counter: {{significantDigits: {}, millisecondsFormat: '{}'}}}}}}]",
            digits, ".{0:000}"));
        EXPECT_EQ(scene.Roots()[0]->Get<Counter>().BuildString(span), expected);
    }
    EXPECT_THAT(LoadError("objects: [{components: {Label: ~, Counter: {daysFormat: '{d'}}}]"), HasSubstr("brace"));
}

TEST_F(WidgetsTest, ACounterRunsDownAndCallsBackOnce) {
    auto& counter = LoadWidget<Counter>("Label: ~, Counter: {prefix: attention_header}");
    int finished = 0;
    counter.Set(Calendar::Now() + 2500ms, true);
    counter.On([&] { ++finished; });
    // The 2.5 seconds left are shown as 2, and 1.1 seconds later the remaining 1.4 as 1: fractions
    // are dropped.
    EXPECT_EQ(Text(), "ATTENTION 02s");
    RunSeconds(1.1);
    EXPECT_EQ(Text(), "ATTENTION 01s");
    // Runs well past the end, so a callback repeated on later frames would raise finished above 1.
    RunSeconds(5);
    EXPECT_EQ(Text(), "ATTENTION ");
    EXPECT_FALSE(counter.IsRunning());
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetsTest, AStoperCountsRealMinutesAndStopsAtZero) {
    auto& stoper = LoadWidget<StoperIndicator>("Label: ~, StoperIndicator: {timerText: .}");
    // Stopped game time must not hold up the stoper, which is moved below by stalling the
    // platform's clock.
    GetRuntime().Time().SetScale(0);
    // Minutes are rounded up: 45181 seconds are just over 753 minutes, shown as 754, which is
    // 12:34. Negative times show zero. The last entry, 125, is also the starting value of the
    // countdown below.
    for (const auto& [seconds, expected] :
         {std::pair{-200, "00:00"}, {120, "00:02"}, {45181, "12:34"}, {125, "00:03"}}) {
        stoper.SetTime(seconds);
        EXPECT_EQ(Text(), expected);
    }
    for (const auto& [wait, expected] : {std::pair{5, "00:02"}, {60, "00:01"}, {60, "00:00"}, {60, "00:00"}}) {
        GetPlatform().Stall(wait);
        RunFrames();
        EXPECT_EQ(Text(), expected);
    }
}

TEST_F(WidgetsTest, ButtonsAndLinksOpenTheirAddresses) {
    LoadCanvas(R"(
        {name: Site, use: templates/ui/button, components: {OpenURLButton: {url: 'https://example.org/site'}}},
        {name: Terms, components: {RectTransform: {size: [500, 60], position: [0, 200]}, HyperLinkOpener: ~,
                                   Label: {text: '<link=https://example.org/terms>Terms</link>'}}})");
    // The third tap is 200 to the right of the centre, still inside the label of width 500 but
    // beyond the short link text, so it opens nothing.
    for (const Vector2& at : {CentreOf("Site"), CentreOf("Terms"), CentreOf("Terms") + Vector2(200, 0)}) Tap(at);
    EXPECT_THAT(GetPlatform().OpenedUrls(), ElementsAre("https://example.org/site", "https://example.org/terms"));
}

TEST_F(WidgetsTest, WorldImagesGetMaterialsOfTheirOwn) {
    Write("shared", "Material: {color: FF0000}");
    LoadCanvas(R"({components: {WorldUiOverEverythingRecursively: ~},
                   children: [{name: Hidden, active: false, components: {Image: {material: shared}}}]})");
    // The image is inactive and still gets its own copy, which keeps the red of the shared
    // material. Changing the depth test on the shared one would affect its other users.
    const Material& own = *Get<Image>("Hidden").GetMaterial();
    EXPECT_EQ(own.depthTest, DepthTest::Always);
    EXPECT_EQ(own.color, Color::Hex(0xFF0000));
    EXPECT_EQ(GetRuntime().Assets().Load<Material>("shared")->depthTest, DepthTest::Nearer);
}

TEST_F(WidgetsTest, AFlipbookAdvancesOneCellAtATimeAndLoopsOrHolds) {
    // At 1000 cells a second many are due in each frame, yet a frame advances by just one.
    auto& flipbook = LoadWidget<UISpriteAnimation>(
        "RawImage: ~, UISpriteAnimation: {image: ., uvTieX: 4, uvTieY: 2, fps: 1000, startingFrame: 4}");
    flipbook.Restart();
    RunFrames();
    // Cell 4 opens the lower row at (0, 0); one frame later cell 5 is shown. Three more frames
    // pass 6 and 7 and loop back to 4, the starting cell, not to 0.
    EXPECT_EQ(flipbook.image->UvRect(), (Rect{{0.25f, 0}, {0.5f, 0.5f}}));
    RunFrames(3);
    EXPECT_EQ(Cell(), Vector2(0, 0));
    flipbook.looping = false;
    // Nine frames would be enough to loop twice; without looping the flipbook stays on cell 7.
    RunFrames(9);
    EXPECT_EQ(Cell(), Vector2(0.75f, 0));
}

TEST_F(WidgetsTest, AControlledFlipbookPlaysOnce) {
    auto& flipbook = LoadWidget<UISpriteAnimationControlled>(
        "RawImage: ~, UISpriteAnimationControlled: {image: ., uvTieX: 4, uvTieY: 2}");
    EXPECT_FALSE(flipbook.Object().IsActive());
    int ended = 0;
    flipbook.Play([&] { ++ended; });
    RunSeconds(0.55);
    // This fits ten cells a second: after 0.55 seconds cell 5 is shown, the second of the lower
    // row. The eighth cell is still up at 0.75, so the callback has not come yet.
    EXPECT_EQ(Cell(), Vector2(0.25f, 0));
    RunSeconds(0.2);
    EXPECT_EQ(ended, 0);
    RunSeconds(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(flipbook.Object().IsActive());
}

TEST_F(WidgetsTest, AMaterialFlipbookCountsFromTheLoadingOfItsLevel) {
    // Lets the clock run before the level exists. At ten cells a second, 0.95 seconds from loading
    // give cell 9, which wraps to 1; counting the earlier 0.3 as well would give cell 4 in the
    // lower row.
    RunSeconds(0.3);
    Write("level", "objects: [{name: Fire, components: {SpriteAnimation: {uvTieX: 4, uvTieY: 2, material: {}}}}]");
    GetRuntime().Scenes().LoadNow("level", LoadMode::Single);
    RunSeconds(0.95);
    EXPECT_EQ(Get<SpriteAnimation>("Fire").material->textureOffset, Vector2(0.25f, 0.5f));
}

}  // namespace
}  // namespace Pevrane::Common
