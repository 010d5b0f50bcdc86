/*
 * Coroutines that play a running game through one scripted finger. They wait in real seconds, look
 * at the scene afresh and then tap either mid-screen or the centre of a button that passed the
 * reach filter. Leaving a level and idle play loop without an exit, so whoever runs them has to
 * stop them.
 */
#include "policy.h"

#include "core/state/game_state.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "tutorial/play_video_tutorial.h"
#include "ui/levels/level_change.h"

namespace Pevrane {
namespace {

/// Real seconds for which a player looks at a screen before tapping it.
constexpr float readingTime = 1.5f;

}  // namespace

Routine Policy::StartLevel() {
    while (!IsGameplay(_contexts)) {
        co_await RealSeconds(readingTime);
        // Read after the wait, since the state may have changed meanwhile; continuing goes back to
        // the loop's test, so no tap lands once play has begun.
        if (StateOf(_contexts) != GameState::MainMenu) continue;
        const Vector2 middle = _session.GetRuntime().Screen().Size() * 0.5f;
        co_await _finger.Tap(middle);
    }
}

Routine Policy::LeaveLevel() {
    // The level's routine can be stopped in mid-touch, so the finger is lifted before any new tap.
    co_await _finger.Release();
    for (;;) {
        co_await RealSeconds(readingTime);
        const std::vector<Button*> buttons = ButtonsInReach();
        const auto found = std::ranges::find_if(
            buttons, [](const Button* button) { return button->Object().Find<ContinueGameRequestButton>(); });
        if (found != buttons.end()) co_await Press(**found);
    }
}

const Button* Policy::ClipCloseButton() const {
    for (const Button* button : ButtonsInReach()) {
        if (button->Object().FindInParents<PlayVideoTutorial>()) return button;
    }
    return nullptr;
}

Routine IdlePolicy::PlayLevel() {
    co_await StartLevel();
    for (;;) {
        co_await RealSeconds(readingTime);
        if (const Button* close = ClipCloseButton()) co_await Press(*close);
    }
}

std::vector<Button*> Policy::ButtonsInReach() const {
    Runtime& runtime = _session.GetRuntime();
    std::vector<Button*> buttons = runtime.Scenes().FindAll<Button>();
    std::erase_if(buttons, [&](const Button* button) {
        // The topmost object may be a part of the button, such as its label, so the search climbs
        // to the owning button; another owner means the centre is covered.
        const SceneObject* touched = CanvasObjectAt(runtime, ScreenCentreOf(button->Object()));
        return !button->Responds() || !touched || touched->FindInParents<Button>() != button;
    });
    return buttons;
}

Routine Policy::Press(const Button& button) {
    return _finger.Tap(ScreenCentreOf(button.Object()));
}

}  // namespace Pevrane
