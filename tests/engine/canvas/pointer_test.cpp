/*
 * Sends pointer, text and key input through the test platform and checks which canvas objects
 * react and how. Listener records the raw pointer events as words in order; the tests of real
 * widgets look at their values and callbacks instead. The first tests settle what a press is and
 * which object it goes to, and the later ones build on that for buttons, sliders, text fields,
 * dropdowns and scrolling. Positions are pixels from the bottom left, mostly given as offsets from
 * the middle.
 */
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Half of the 540 by 960 screen that the tests start with.
constexpr Vector2 middle{270, 480};

class Listener final : public Behaviour,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    // Only the horizontal part of the movement is recorded, so the expected strings hold a single
    // number for each drag event.
    void OnDrag(const PointerEvent& event) override { heard += fmt::format("drag{} ", event.delta.x); }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

class CanvasPointer : public CanvasTest {
protected:
    CanvasPointer() { types.Add<Listener>(); }

    // Empties the record while reading it, so each check sees only what came since the one before.
    std::string Heard(std::string_view name) { return std::exchange(Get<Listener>(name).heard, {}); }

    // The text is queued ahead of the keys and everything is sent before a frame runs, so the
    // field has to handle them in that order.
    void Type(const std::string& text, std::initializer_list<Key> keys = {}) {
        GetPlatform().Send({.kind = InputEvent::Kind::Text, .text = text});
        for (const Key key : keys) GetPlatform().TapKey(key);
        RunFrames();
    }
};

TEST_F(CanvasPointer, APressIsADownDragsAnUpAndAClickWhereItBegan) {
    LoadCanvas(R"({name: Pad, components: {RectTransform: {size: 100}, Listener: ~},
                   children: [{components: {Image: {blocksPointer: true}}}]})");
    // Pad's child is what the pointer hits, but it has no handlers, so the events go up to Pad. A
    // move of 4 pixels is too short for a drag and still clicks. One of 200 arrives as two moves
    // of 100 and ends outside Pad, 50 from its centre, so there is no click. A press that begins
    // outside isn't heard even if it ends on Pad.
    Drag(middle, middle + Vector2(4, 0));
    EXPECT_EQ(Heard("Pad"), "down up click ");
    Drag(middle, middle + Vector2(200, 0));
    EXPECT_EQ(Heard("Pad"), "down drag100 drag100 up ");
    Drag(middle + Vector2(200, 0), middle);
    EXPECT_EQ(Heard("Pad"), "");

    // All within one frame, and with a release that went missing.
    GetPlatform().PressPointer(middle);
    // A second press without a release first ends the earlier one, with an up but no click. Each
    // down thus keeps a matching up.
    GetPlatform().PressPointer(middle);
    GetPlatform().ReleasePointer(middle);
    RunFrames();
    EXPECT_EQ(Heard("Pad"), "down up down up click ");
}

TEST_F(CanvasPointer, TouchesTheTopmostObjectThatStopsIt) {
    // Front is drawn over Back, so Back is touched only if Front lets the pointer through. The 10
    // by 200 bar at x = 80 misses the middle until the quarter turn makes it span -20 to 180. The
    // mask covers only 45.5 to 54.5, so its child can't be touched at the middle, though its own
    // area reaches there. An invisible button that doesn't respond still blocks.
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Image: ~}", "Back"},
        {"components: {Graphic: {blocksPointer: true}}", "Front"},
        {"components: {Button: {enabled: false}}", "Back"},
        {"components: {Button: ~, CanvasGroup: {alpha: 0, interactable: false}}", "Front"},
        {"components: {Button: ~, Canvas: {order: -1}}", "Back"},
        {"components: {Button: ~, Canvas: {takesPointer: false}}", "Back"},
        {"components: {CanvasGroup: {blocksRaycasts: false}}, children: [{components: {Canvas: ~, Button: ~}}]",
         "Back"},
        {"components: {Button: ~}, scale: 0", "Back"},
        {"components: {Button: ~, RectTransform: {size: [10, 200], position: [80, 0]}}, turn: [0, 0, 90]", "Front"},
        {"components: {CanvasMask: ~, RectTransform: {size: 9, position: 50}},"
         "children: [{components: {Button: ~, RectTransform: {size: 500}}}]",
         "Back"},
    };
    for (const auto& [front, touched] : cases) {
        Restart();
        LoadCanvas(fmt::format("{{name: Back, components: {{Button: ~}}}}, {{name: Front, {}}}", front));
        EXPECT_EQ(CanvasObjectAt(GetRuntime(), middle)->Name(), touched) << front;
    }
}

TEST_F(CanvasPointer, ReachesACanvasInTheWorld) {
    Load(R"(objects:
      - {tag: MainCamera, components: {Camera: ~}}
      - {name: Sign, at: [1, 1, 5], turn: [0, 30, 0], scale: 0.01,
         components: {Canvas: {space: World}, RectTransform: {size: 100}, Listener: ~}})");
    // The sign is about one unit wide and centred at 1, 1, so the line of sight through the middle
    // passes it by. This shows that a hit depends on the canvas's real place in the world.
    Tap(middle);
    EXPECT_EQ(Heard("Sign"), "");
    Tap(CentreOf("Sign"));
    EXPECT_EQ(Heard("Sign"), "down up click ");
}

TEST_F(CanvasPointer, AButtonAnswersTapsAndSubmitsOnlyWhileItResponds) {
    LoadCanvas("{name: Group, components: {CanvasGroup: ~}, children: [{use: templates/ui/button}]}");
    auto& button = Get<Button>("Button");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // Tries a tap and then a submit, and returns how many clicks they made while resetting the
    // count: 2 if the button responds, 0 if neither gets through.
    const auto tryBoth = [&] {
        Tap(middle);
        Submit(button.Object());
        return std::exchange(clicks, 0);
    };
    EXPECT_EQ(tryBoth(), 2);
    button.SetInteractable(false);
    EXPECT_EQ(tryBoth(), 0);
    // The button itself is made to respond again first, so the refusal that follows can only come
    // from the group above it.
    button.SetInteractable(true);
    Get<CanvasGroup>("Group").SetInteractable(false);
    EXPECT_EQ(tryBoth(), 0);
}

TEST_F(CanvasPointer, SurvivesATargetThatFailsOrDiesMidPress) {
    LoadCanvas("{use: templates/ui/button}");
    Get<Button>("Button").onClick.Add([] { throw Error("jammed"); });
    Tap(middle);
    // An exception from a handler is reported under the path of its object and doesn't escape from
    // Tap. TakeErrors has to collect it, as it is expected here.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("/Canvas/Button")));

    // The drag follows Destroy with no frame asked for in between. Looking for an object
    // afterwards gives null.
    Object("Canvas").Destroy();
    Drag(middle, middle + Vector2(30, 0));
    EXPECT_EQ(CanvasObjectAt(GetRuntime(), middle), nullptr);
}

TEST_F(CanvasPointer, AToggleFlipsAndASliderFollowsTheFinger) {
    LoadCanvas(R"({use: templates/ui/toggle, at: [0, 200, 0]},
                  {use: templates/ui/slider, components: {Slider: {min: 10, max: 20, value: 10, wholeNumbers: true}}})");
    Tap(CentreOf("Toggle"));
    EXPECT_TRUE(Get<Toggle>("Toggle").IsOn());
    EXPECT_TRUE(Object("WhenOn").IsActive());
    EXPECT_FALSE(Object("WhenOff").IsActive());

    std::vector<float> values;
    Get<Slider>("Slider").onValueChanged.Add([&](float value) { values.push_back(value); });
    // The track reaches 130 to either side, 260 for a range of 10. The press at -80 gives 10 + 50
    // / 26, rounded to 12; the halfway move to 80 gives 18; the end at 240 is held to 20. The
    // upward movement of 300 makes no difference, and the value already changes on the press.
    Drag(middle - Vector2(80, 0), middle + Vector2(240, 300));
    EXPECT_THAT(values, ElementsAre(12, 18, 20));
    EXPECT_EQ(Get<Image>("Fill").FillAmount(), 1);
    EXPECT_EQ(ScreenCentreOf(Object("Track").GetTransform().FindChild("Knob")->Object()), middle + Vector2(130, 0));
}

TEST_F(CanvasPointer, AnInputFieldEditsWholeCharactersWhileItHasTheFocus) {
    LoadCanvas("{use: templates/ui/input_field, components: {InputField: {maxLength: 5}}}");
    auto& field = Get<InputField>("InputField");
    std::vector<std::string> ended;
    field.onEditEnded.Add([&](const std::string& text) { ended.push_back(text); });

    Type("unheard");
    Tap(middle);
    // Left puts the caret before b, so Backspace removes 語 as one character, not one byte. After
    // Home a Backspace has nothing to remove, and Delete takes the a.
    Type("aЖ語b", {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete});
    EXPECT_EQ(field.Text(), "Жb");
    // The caret is still at the start, and with two characters present only 123 fits within the
    // limit of 5. The limit counts characters: 123Жb is six bytes. Return ends the edit, so the
    // Backspace after it is ignored.
    Type("123456", {Key::Return, Key::Backspace});
    // A tap to the right of the text puts the caret at the end, so the next Backspace removes b.
    // The tap in the screen's corner then takes the focus away, which ends the edit a second time.
    Tap(middle + Vector2(100, 0));
    Type("", {Key::Backspace});
    Tap({5, 5});
    Type("unheard");
    EXPECT_THAT(ended, ElementsAre("123Жb", "123Ж"));
    EXPECT_EQ(Get<Label>("Text").Text(), "123Ж");
}

TEST_F(CanvasPointer, ADropdownOpensOverOtherThingsAndStaysOnTheScreen) {
    LoadCanvas(R"({use: templates/ui/dropdown, components: {Dropdown: {options: [A, B, C]}}},
                  {name: Cover, components: {RectTransform: {size: 200, position: [0, -130]}, Listener: ~}})");
    auto& dropdown = Get<Dropdown>("Dropdown");
    Tap(middle);
    // The list opens downwards, and 105 below the middle lies its second option. Cover is a later
    // sibling and spans 30 to 230 below the middle, so it would take this tap if the list weren't
    // on top.
    Tap(middle - Vector2(0, 105));
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(Get<Label>("Text").Text(), "B");
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Heard("Cover"), "");

    // 40 above the bottom edge there is no room for the list below, so it has to open upwards.
    Get<RectTransform>("Dropdown").SetAnchoredPosition({0, -440});
    Tap(CentreOf("Dropdown"));
    EXPECT_GT(CentreOf("List").y, CentreOf("Dropdown").y);
    Tap({5, 900});
    EXPECT_FALSE(dropdown.IsOpen());

    // Value 1 is no longer in range once the options are gone, and an empty list settles at 0.
    dropdown.SetOptions({});
    EXPECT_EQ(dropdown.Value(), 0);
}

TEST_F(CanvasPointer, AScrollViewTakesOverDragsGlidesAndComesToRestWithinItsEnds) {
    LoadCanvas(R"({use: templates/ui/scroll_view, overrides: {Content: {children: [
                    {use: templates/ui/button, components: {RectTransform: {size: 984}}}]}}})");
    const auto scrolled = [&] { return Get<RectTransform>("Content").AnchoredPosition(); };
    // The drags start on the button, so a click would mean that the scroll view had not taken the
    // press over.
    Get<Button>("Button").onClick.Add([] { ADD_FAILURE() << "a drag clicked"; });
    Vector2 reported;
    Get<ScrollView>("ScrollView").onValueChanged.Add([&](Vector2 position) { reported = position; });

    Drag(middle, middle + Vector2(40, 100));
    EXPECT_FALSE(Get<Button>("Button").IsPressed());
    RunSeconds(0.05);
    // The finger moved 100, so anything past 120 comes from the glide after it let go.
    EXPECT_GT(scrolled().y, 120);
    // Pulls far beyond the end. After two seconds the content has come back to its limit of 700,
    // which the callback must have reported too.
    Drag(middle, middle + Vector2(0, 900));
    RunSeconds(2);
    EXPECT_THAT(Vector3(reported, 0), IsNear({0, 700, 0}, 0.02f));

    GetPlatform().MovePointer(middle);
    // The wheel's distance is more than enough to reach the start, where the content must stop at
    // 0.
    GetPlatform().Send({InputEvent::Kind::Scroll, {0, 50}});
    RunFrames();
    EXPECT_NEAR(scrolled().y, 0, 0.02);
}

}  // namespace
}  // namespace Engine
