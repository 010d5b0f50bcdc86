/*
 * Turns one input behaviour off and on as the tutorial changes state. The base class finds the
 * device in OnStart, keeps it and decides when to switch, while the subclasses name the device and
 * the states that enable it. Init attaches the listener, but states heard before OnStart has found
 * a device are ignored.
 */
#include "tutorial/tutorial_input.h"

#include <algorithm>

#include "core/input/surface_detectors.h"
#include "core/input/swipe_detectors.h"
#include "engine/canvas/canvas.h"
#include "force/frenzy/frenzy_controls.h"

namespace Pevrane {

void TutorialInputSwitch::Init(Contexts& contexts) {
    _listener.Renew(contexts.game).AddAnyTutorialListener(this);
}

void TutorialInputSwitch::OnStart() {
    _device = FindDevice();
    // With `disableOnState` the device is left as it is until `stateToDisable` comes.
    if (_device && !disableOnState) Switch(*_device, false);
}

void TutorialInputSwitch::OnDestroy() {
    _listener.Destroy();
    // The device may outlive this object, so it is handed back switched on, whatever step was
    // reached.
    if (_device) Switch(*_device, true);
}

void TutorialInputSwitch::OnAnyTutorial(GameEntity&, TutorialState state) {
    if (!_device) return;
    // Disabling is tested first and wins where a state is in both roles: with `disableOnState` set
    // and `stateToDisable` at Done, Done turns swipes off although it is an enabling state. A
    // state in neither role changes nothing.
    if (disableOnState && state == stateToDisable) {
        Switch(*_device, false);
    } else if (std::ranges::find(EnablingStates(), state) != EnablingStates().end()) {
        Switch(*_device, true);
    }
}

void TutorialInputSwitch::Switch(Behaviour& device, bool on) {
    device.SetEnabled(on);
}

Behaviour* DisableSwipeInTutorial::FindDevice() {
    return GetRuntime().Scenes().Find<SwipeDetectorContinuous>();
}

std::span<const TutorialState> DisableSwipeInTutorial::EnablingStates() const {
    // The array is static because the span only points at it. OnAnyTutorial also calls this twice
    // and compares iterators, which needs both spans to view the same array.
    static constexpr TutorialState states[] = {TutorialState::Swipe, TutorialState::Done};
    return states;
}

Behaviour* DisableDisplacementInTutorial::FindDevice() {
    return GetRuntime().Scenes().Find<DisplacementInputDetector>();
}

std::span<const TutorialState> DisableDisplacementInTutorial::EnablingStates() const {
    static constexpr TutorialState states[] = {TutorialState::Grab, TutorialState::Done, TutorialState::GrabMove,
                                               TutorialState::GrabThrow};
    return states;
}

Behaviour* DisableFrenzyInTutorial::FindDevice() {
    return GetRuntime().Scenes().Find<FrenzyButton>();
}

std::span<const TutorialState> DisableFrenzyInTutorial::EnablingStates() const {
    static constexpr TutorialState states[] = {TutorialState::Frenzy, TutorialState::Done};
    return states;
}

void DisableFrenzyInTutorial::Switch(Behaviour& device, bool on) {
    device.SetEnabled(on);
    if (auto* group = device.Object().Find<CanvasGroup>()) group->SetInteractable(on);
}

}  // namespace Pevrane
