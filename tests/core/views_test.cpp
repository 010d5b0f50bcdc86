/*
 * Boots small levels made of view components and checks what is visible after changes of state,
 * result, pause and signals. Shown runs frames first, so that the views can react, and then
 * returns one letter for each visible object in the order asked for. A whole screen can thus be
 * compared as a short string.
 */
#include "common/gui/windows/window.h"
#include "core/signals/signal_views.h"
#include "core/time/pause_service.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

class ViewsTest : public GameTest {
protected:
    /// The first letters of those among the objects that are active, and open if they are windows.
    std::string Shown(std::initializer_list<const char*> names) {
        RunFrames();
        std::string shown;
        for (const char* name : names) {
            // An open window is told by its alpha, since a closed one may still be an active
            // object. An object without a CanvasGroup counts by being active alone.
            const auto* group = Object(name).Find<CanvasGroup>();
            if (Object(name).IsActive() && (!group || group->Alpha() > 0)) shown += name[0];
        }
        return shown;
    }
};

TEST_F(ViewsTest, FollowTheStateTheResultAndAPerfectLevel) {
    // Objects a, b and g are windows for a state, a result and a perfect level. The last object
    // switches c on half a second after GameOver and d off during play and at its end.
    Boot(R"(
objects:
  - {name: a, components: {CanvasGroup: , Window: , GameStateWindow: {state: GameOver}}}
  - {name: b, components: {CanvasGroup: {alpha: 0}, Window: , GameResultWindow: {result: Failure}}}
  - {name: c, active: false}
  - {name: d}
  - {name: e, active: false, components: {EnableOnPerfectBehaviour: }}
  - {name: f, components: {SuccessLabel: }}
  - {name: g, components: {CanvasGroup: {alpha: 0}, PerfectWindow: }}
  - components:
      EnableOnGameState: {toEnable: /c, states: [GameOver], delay: 0.5}
      DisableOnGameState: {toDisable: /d, states: [Gameplay, GameOver]}
)");
    const auto shown = [&] { return Shown({"a", "b", "c", "d", "e", "f", "g"}); };
    EXPECT_EQ(shown(), "df");
    Command("SetGameState GameOver Failure true");
    // c is missing because its delay has not passed, and f, the label for success, is hidden by
    // the failure.
    EXPECT_EQ(shown(), "abeg");
    RunSeconds(0.6);
    EXPECT_EQ(shown(), "abceg");
    Command("SetGameState Gameplay None false");
    // The two windows for state and result stay open after their cause has gone, while c, e and g
    // are hidden again. d stays off because Gameplay is in its list too.
    EXPECT_EQ(shown(), "abf");
}

TEST_F(ViewsTest, AnAutoStarterStartsPlayOnceUnlessItIsInactive) {
    Boot("objects: [{name: Starter, components: {AutoStartGameBehaviour: {delay: 0.5}}}]");
    RunSeconds(0.3);
    EXPECT_EQ(State(), GameState::MainMenu);
    RunSeconds(0.3);
    EXPECT_EQ(State(), GameState::Gameplay);
    // The starter removes its object once play has begun, so it cannot start play a second time.
    EXPECT_THROW(Object("Starter"), Error);

    // The level is overwritten before Continue loads it again, this time with an inactive starter,
    // which must leave the menu alone.
    Write("levels/test", "objects: [{active: false, components: {AutoStartGameBehaviour: }}]");
    Continue();
    RunSeconds(1);
    EXPECT_EQ(State(), GameState::MainMenu);
}

TEST_F(ViewsTest, ThePauseButtonWorksDuringPlayAlone) {
    Boot(R"(
objects:
  - components: {Canvas: {order: 500}}
    children:
      - {name: Stop, components: {Image: , Button: , CanvasGroup: , PauseButton: {playSprite: {shapes: [{circle: [0, 0, 9], color: FFFFFF}]}}}}
      - {name: Blend, components: {PauseBlend: {enable: true}}}
)");
    // Outside play the button is invisible and a tap on it must not pause the game.
    Tap(PixelOf("Stop"));
    EXPECT_EQ(Shown({"Stop", "Blend"}), "");

    StartPlay();
    Tap(PixelOf("Stop"));
    EXPECT_EQ(Shown({"Stop", "Blend"}), "SB");
    // The image had no sprite to begin with, so having one shows that playSprite was put in; going
    // on puts the empty one back.
    EXPECT_TRUE(Get<Image>("Stop").GetSprite());
    Service<PauseService>().SetPause(false);
    EXPECT_EQ(Shown({"Stop", "Blend"}), "S");
    EXPECT_FALSE(Get<Image>("Stop").GetSprite());
}

TEST_F(ViewsTest, SignalsReachTheirListenersInOrderAlsoWhenInactive) {
    Write("on", "Signal: {}");
    Write("off", "Signal: {}");
    // The signal on is in both lists of a, and opening has to win. b starts inactive and must hear
    // the signal that activates it all the same.
    Boot(R"(
objects:
  - {name: a, components: {CanvasGroup: {alpha: 0}, Window: , SignalWindow: {openSignals: [on], closeSignals: [on, off]}}}
  - {name: b, components: {ActivateOnSignal: {activateSignals: [on], deactivateSignals: [off]}}}
  - {name: c, components: {TweenAnimation: {value: [0, 5, 0], duration: 0.1}, MoveInOutAnimation: }}
  - components:
      InvokeOnSignal:
        activateSignals: [on]
        deactivateSignals: [off]
        OnActivateSignal: [{on: /c, call: MoveInOutAnimation.MoveIn}]
        OnDeactivateSignal: [{on: /c, call: MoveInOutAnimation.MoveOut}]
  - {name: OnThenOff, components: {SignalEvent: {signals: [on, off]}}}
  - components: {Canvas: {order: 500}}
    children: [{name: OnButton, components: {Button: , SignalButton: {signal: on}}}]
)");
    EXPECT_EQ(Shown({"a", "b", "c"}), "");
    Tap(PixelOf("OnButton"));
    RunSeconds(0.2);
    EXPECT_EQ(Shown({"a", "b", "c"}), "abc");
    EXPECT_THAT(PositionOf("c"), IsNear({0, 5, 0}));

    // Raises on and then off in one call. Taken in that order they leave a closed, b inactive and
    // c back where it started; the other way round they would leave them on.
    Get<SignalEvent>("OnThenOff").Signal();
    EXPECT_EQ(Shown({"a", "b"}), "");
    EXPECT_THAT(PositionOf("c"), IsNear({0, 0, 0}));
    // Signals travel as entities, and none may remain once they have been delivered.
    EXPECT_TRUE(Meta().GetGroup(MetaMatcher::Signal).IsEmpty());
}

}  // namespace
}  // namespace Pevrane
