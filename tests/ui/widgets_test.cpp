/*
 * Checks small interface parts one at a time, each in a scene written as text inside its test. A
 * test boots the scene, taps, holds or calls the component, lets time run and then reads scale,
 * alpha, label text or active state. Many expected values follow from the delays, durations and
 * offsets in that text, so the two have to change together.
 */
#include "common/gui/windows/window.h"
#include "common/localization/localization_service.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/render/renderer.h"
#include "support/game_test.h"
#include "ui/widgets/button_effects.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/switches.h"

namespace Pevrane {
namespace {

using namespace std::chrono_literals;

class Widgets : public GameTest {
protected:
    /// The object is called "It", and lies on a canvas above the screens.
    void BootWith(std::string_view fields) {
        // The fields are pasted in behind the name, so they can bring children as well as
        // components.
        Boot(
            fmt::format("objects: [{{components: {{Canvas: {{order: 200}}}}, children: [{{name: It, {}}}]}}]", fields));
    }
    float Scale() { return Object("It").GetTransform().LocalScale().x; }
};

TEST_F(Widgets, AFadeButtonWaitsAfterEveryEnableAndWorksWhileItFadesIn) {
    BootWith("components: {Button: ~, CanvasGroup: {alpha: 0.8}, FadeButton: {delay: 0.5, fadeTime: 0.4}}");
    const auto expectFade = [&] {
        // The seconds are steps, not totals. After 0.4 s the delay of 0.5 s still holds; at 0.7 s
        // half of the 0.4 s fade is done, giving 0.5 * 0.8 = 0.4; at 1.0 s it is back at the
        // group's own 0.8.
        for (const auto& [seconds, alpha] : {std::pair{0.4, 0.0}, {0.3, 0.4}, {0.3, 0.8}}) {
            RunSeconds(seconds);
            EXPECT_NEAR(Get<CanvasGroup>("It").Alpha(), alpha, 0.05);
            EXPECT_EQ(Get<Button>("It").Interactable(), alpha > 0);
        }
    };
    for (int round = 0; round < 2; ++round) {
        Object("It").SetActive(false);
        Object("It").SetActive(true);
        expectFade();
    }
    // With game time stopped the fade must take the same course, so it cannot depend on scaled
    // time.
    GetRuntime().Time().SetScale(0);
    Get<FadeButton>("It").ForceFade(true);
    expectFade();
}

TEST_F(Widgets, AButtonTweenShrinksForAsLongAsItIsPressed) {
    BootWith("components: {Button: ~, ButtonTween: ~}");
    Hold(PixelOf("It"), 0.2f);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    Release();
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(Widgets, AToggleTweenGoesThereAndBackAndReturnsWhenTheStateChanges) {
    BootWith(
        "components: {TweenAnimation: {property: Scale, value: 2, duration: 0.1}, ToggleTween: {offOnAnyState: true}}");
    // An odd number of toggles leaves the scale at 2; after an even one the return to 1 below
    // would prove nothing.
    for (const float scale : {2, 1, 2}) {
        Get<ToggleTween>("It").Toggle();
        RunSeconds(0.2);
        EXPECT_FLOAT_EQ(Scale(), scale);
    }
    StartPlay();
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(Widgets, ACountdownRunsWhileItsWindowIsOpen) {
    BootWith(R"(components: {CanvasGroup: ~, Window: ~, Label: ~, CountdownLabel: {format: 'd\d hh:mm:ss'}})");
    int done = 0;
    const auto countDown = [&](Common::TimeSpan span, double seconds) {
        Get<CountdownLabel>("It").SetTime(Common::Calendar::Now() + span, [&] { ++done; });
        RunSeconds(seconds);
        return Get<Label>("It").Text();
    };
    // After 1.1 s there are 1d 02:02:59.4 left, and the fraction is cut off.
    EXPECT_EQ(countDown(26h + 3min + 500ms, 1.1), "1d 02:02:59");
    // A time already past calls back but leaves the old text. Together with the 1 s countdown
    // below that makes the two calls.
    EXPECT_EQ(countDown(-1s, 0.5), "1d 02:02:59");
    EXPECT_EQ(countDown(1s, 1.5), "0d 00:00:00");
    EXPECT_EQ(done, 2);
    EXPECT_EQ(countDown(5500ms, 0), "0d 00:00:05");
    // The 6 s would be enough to finish the countdown of 5.5 s, but a closed window holds back
    // both the text and the callback.
    Get<Common::Window>("It").Close();
    RunSeconds(6);
    EXPECT_EQ(Get<Label>("It").Text(), "0d 00:00:05");
    EXPECT_EQ(done, 2);
}

TEST_F(Widgets, SwitchesFollowTheLanguageAndTheZoneLoop) {
    Boot(R"(objects:
      - {name: InGerman, components: {EnableOnLanguage: {language: DE, target: .}}}
      - {name: NotInGerman, components: {EnableOnLanguage: {language: DE, disable: true, target: .}}}
      - {components: {ZoneLoopSelector: }, children: [{name: Loop0}, {name: Loop1}, {name: Loop2}]})");
    for (const bool german : {true, false}) {
        Service<Common::LocalizationService>().SetCurrentLanguage(german ? Common::Language::DE : Common::Language::JA);
        EXPECT_EQ(Object("InGerman").IsActive(), german);
        EXPECT_EQ(Object("NotInGerman").IsActive(), !german);
    }
    Command("LoadStage 4 0");
    RunSeconds(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Object(fmt::format("Loop{}", i)).IsActive(), i == 1);
}

TEST_F(Widgets, EmitParticlesIgnoresPlacesThatHoldNoSystem) {
    BootWith("components: {ParticleSystem: {looping: true, rateOverTime: 50}, EmitParticles: {particles: [~, .]}}");
    auto& emit = Get<EmitParticles>("It");
    // Place 0 holds null, and -1 and 2 lie outside the list of two.
    for (const int id : {-1, 0, 2}) emit.Emit(id);
    EXPECT_FALSE(Get<ParticleSystem>("It").IsPlaying());
    emit.Emit(1);
    RunSeconds(0.2);
    // Ends the emission but not the system, which plays on while its particles live; HardStopEmit
    // ends it at once.
    emit.StopEmit(1);
    EXPECT_TRUE(Get<ParticleSystem>("It").IsPlaying());
    emit.HardStopEmit(1);
    EXPECT_FALSE(Get<ParticleSystem>("It").IsPlaying());
}

TEST_F(Widgets, AResultButtonEndsTheLevelWhenAPressOnItIsReleased) {
    Play("objects: [{name: Win, at: [0, 1.6, 6], components: {BoxCollider: ~, GameResultButton: {isSucces: true}}}]");
    // A tap beside the object and a press still held both have to leave the level running.
    Tap({20, 500});
    Hold(PixelOf("Win"), 0.1f);
    EXPECT_EQ(State(), GameState::Gameplay);
    Release();
    EXPECT_EQ(State(), GameState::GameOver);
    EXPECT_EQ(Result(), GameResult::Success);
}

TEST_F(Widgets, TheOnesThatActOnceDoSoAsTheLevelBegins) {
    Boot(R"(objects:
      - {name: Hidden, components: {MeshRenderer: {model: models/weapons/gun}, EnableRendererOnStartUp: {shouldEnable: false}}}
      - {name: LeftOpen, active: false, components: {CanvasGroup: , Window: , CloseWindowOnGameStart: }}
      - {name: Shop, components: {DisableIfChinaApp: {ulvoroSettings: {purchasesEnabled: true}}}}
      - {name: NoShop, components: {DisableIfChinaApp: {ulvoroSettings: {purchasesEnabled: false}}}}
      - {name: Count, components: {Label: , LevelLabel: {mode: WithinZone, offset: 3}}}
      - components:
          Animator:
            graph: {layers: [{states: [{name: Begin, behaviours: [{BroadcastMessageOnEnter: {methodName: Open}}]}]}]}
        children: [{name: Told, components: {CanvasGroup: {alpha: 0}, Window: }}])");
    EXPECT_FALSE(Get<Renderer>("Hidden").IsEnabled());
    EXPECT_TRUE(Object("LeftOpen").IsActive());
    EXPECT_FALSE(Get<Common::Window>("LeftOpen").IsActive());
    EXPECT_TRUE(Object("Shop").IsActive());
    EXPECT_FALSE(Object("NoShop").IsActive());
    EXPECT_EQ(Get<Label>("Count").Text(), "3");
    // Entering the state Begin sends Open down to the child, which nothing else in this scene
    // opens.
    EXPECT_TRUE(Get<Common::Window>("Told").IsActive());
}

TEST_F(Widgets, ABlankControlKeepsATapFromTheMenuAndAStateButtonEntersItsState) {
    // End lies 200 away with a size of 50, so a tap in the middle of It misses it and meets the
    // blank control, which must keep the menu from starting play.
    BootWith(R"(components: {BlankControl: }, children: [{name: End, components:
        {RectTransform: {size: 50, position: [0, 200]}, Button: , GameStateButton: {dstState: GameOver}}}])");
    RunSeconds(1);
    Tap(PixelOf("It"));
    EXPECT_EQ(State(), GameState::MainMenu);
    Tap(PixelOf("End"));
    EXPECT_EQ(State(), GameState::GameOver);
}

}  // namespace
}  // namespace Pevrane
