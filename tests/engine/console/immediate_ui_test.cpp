#include "engine/console/immediate_ui.h"

#include "engine/console/console_types.h"
#include "support/drawing_test.h"

namespace Engine {
namespace {

class ImmediateUiTest : public DrawingTest, public Referable {
protected:
    ImmediateUiTest() { RegisterConsoleTypes(types); }

    void SetUp() override {
        Write("skin", "WidgetSkin: {styles: {group: {background: 204020}, tip: {text: 000000, background: FFFF80}}}");
        Ui().pass.Add(this, [this] { Show(); });
        RunFrames(2);
    }

    ImmediateUi& Ui() { return GetRuntime().Get<ImmediateUi>(); }

    void Show() {
        ImmediateUi& ui = Ui();
        ui.SetScale(2);
        ui.SetSkin(GetRuntime().Assets().Load<WidgetSkin>("skin"));
        ui.Panel("Tuning", {{10, 20}, {200, 200}}, [&] {
            ui.Row([&] {
                for (const char* caption : {"Player", "Enemies", "Weapons", "Sounds"}) {
                    if (ui.Button(caption, caption[0] != 'E')) clicked.emplace_back(caption);
                }
            });
            ui.Group("group", [&] {
                ui.Row([&] {
                    ui.Label("speed", 60);
                    ui.TextField(speed);
                });
                if (std::exchange(failing, false)) throw Error("it broke");
            });
        });
        ui.Note("A tip", {{50, 150}, {100, 50}}, "tip");
    }

    Vector2 PlaceOf(std::string_view text) {
        const auto found = std::ranges::find(Ui().Shown(), text, &ImmediateUi::Widget::text);
        if (found == Ui().Shown().end()) throw Error("'{}' is not shown", text);
        return found->centre;
    }

    /// Whether the game saw the click.
    bool Click(Vector2 at) {
        GetPlatform().PressPointer(at);
        GetPlatform().ReleasePointer(at);
        RunFrames();
        const bool seen = !GetRuntime().Input().Events().empty();
        RunFrames(3);
        return seen;
    }

    std::vector<std::string> clicked;
    std::string speed = "4.5";
    bool failing = false;
};

TEST_F(ImmediateUiTest, ClicksReachEnabledButtonsAndOnlyThoseBesideThePanelReachTheGame) {
    EXPECT_EQ(PlaceOf("Enemies").y, PlaceOf("Player").y);
    EXPECT_LT(PlaceOf("Sounds").y, PlaceOf("Player").y) << "a full row wraps";
    for (const char* caption : {"Sounds", "Enemies", "Player"}) EXPECT_FALSE(Click(PlaceOf(caption)));
    EXPECT_THAT(clicked, testing::ElementsAre("Sounds", "Player"));
    EXPECT_TRUE(Click({500, 100}));
}

TEST_F(ImmediateUiTest, AFieldTakesTheKeysWhileItIsEdited) {
    Click(PlaceOf("4.5"));
    GetPlatform().Send({.kind = InputEvent::Kind::Text, .text = "7"});
    GetPlatform().TapKey(Key::W);
    RunFrames();
    EXPECT_EQ(speed, "7");
    EXPECT_FALSE(GetRuntime().Input().KeyWentDown(Key::W));

    GetPlatform().TapKey(Key::Return);
    RunFrames(4);
    GetPlatform().TapKey(Key::W);
    RunFrames();
    EXPECT_TRUE(GetRuntime().Input().KeyWentDown(Key::W));
}

TEST_F(ImmediateUiTest, DrawsInTheSkinsColoursAlsoAfterAPassHasFailed) {
    failing = true;
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("it broke")));

    Click(PlaceOf("Player"));
    const Picture picture = Shoot("immediate_ui");
    EXPECT_THAT(picture.At(380, static_cast<int>(PlaceOf("speed").y)), LooksLike(Color::Hex(0x204020)));
    EXPECT_THAT(picture.At(280, 580), LooksLike(Color::Hex(0xFFFF80)));
}

}  // namespace
}  // namespace Engine
