/*
 * Turns touches into frenzy requests by two routes that meet in one input flag,
 * isFrenzyAttackRequest. The button follows the charge each frame and asks on release; the tap
 * detector counts presses, waits a moment, and asks if they were quick and free of dragging.
 * Neither carries out the attack: FrenzyAttackSystem reacts to the flag.
 */
#include "force/frenzy/frenzy_controls.h"

#include "core/input/swipe_detectors.h"
#include "core/loop/inject_all.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/runtime.h"
#include "force/frenzy/frenzy_config.h"
#include "generated/contexts.h"

namespace Pevrane {

void FrenzyButton::Describe(Description<FrenzyButton>& type) {
    type.Field("fillImage", &FrenzyButton::fillImage).Required();
    type.Field("activeVisual", &FrenzyButton::activeVisual).Required();
    InjectAll(type, &FrenzyButton::_config, &FrenzyButton::Init);
}

void FrenzyButton::Init(Contexts& contexts) {
    _contexts = &contexts;
    _canvasGroup = &Object().Get<CanvasGroup>();
    if (_config->buttonInput) {
        fillImage->SetFillAmount(0);
    } else {
        Object().SetActive(false);
    }
}

void FrenzyButton::OnFrame() {
    if (!_contexts->game.hasFrenzyLevel()) return;
    const float charge = _contexts->game.frenzyLevel().value;
    // A kill can lift the charge above 1 for a moment, so the test has to be >= and not ==.
    _canvasGroup->SetInteractable(charge >= 1);
    activeVisual->SetActive(charge >= 1);
    fillImage->SetFillAmount(Lerp(0.1f, 0.85f, charge));
}

void FrenzyButton::OnPointerDown(const PointerEvent& event) {
    _dragSum = 0;
    Tell(Object().Parent(), &IPointerDownHandler::OnPointerDown, event);
}

void FrenzyButton::OnDrag(const PointerEvent& event) {
    // Moves of (3, 4) and (0, 5) add 25 each and leave 50. Summing squares means that moves in
    // opposite directions don't cancel out.
    _dragSum += LengthSquared(event.delta);
    Tell(Object().Parent(), &IDragHandler::OnDrag, event);
}

void FrenzyButton::OnPointerUp(const PointerEvent& event) {
    const float dpi = StrokeDensity(GetRuntime().Screen());
    if (_canvasGroup->Interactable() && _dragSum / dpi <= _config->maxButtonSqrDistance) OnClick();
    _dragSum = 0;
    Tell(Object().Parent(), &IPointerUpHandler::OnPointerUp, event);
}

void FrenzyButton::OnClick() {
    _contexts->input.isFrenzyAttackRequest(true);
}

void FrenzyTapInputDetector::Describe(Description<FrenzyTapInputDetector>& type) {
    InjectAll(type, &FrenzyTapInputDetector::_config, &FrenzyTapInputDetector::Init);
}

void FrenzyTapInputDetector::Init(Contexts& contexts) {
    _contexts = &contexts;
    SwipeDetectorContinuous::Swipe().Add(this, [this](Vector3) { Reset(); });
}

void FrenzyTapInputDetector::OnPointerDown(const PointerEvent&) {
    _previousTapTime = std::exchange(_lastTapTime, Time().Now());
    if (++_tapCount < _config->tapCount) return;
    // A further tap during the wait replaces the pending check, so a burst of taps leads to one
    // check, after its last tap.
    StopRoutines();
    Start(SendSoon());
}

void FrenzyTapInputDetector::Reset() {
    _tapCount = 0;
    _lastTapTime = std::numeric_limits<float>::max();
    _previousTapTime = 0;
}

Routine FrenzyTapInputDetector::SendSoon() {
    co_await Seconds(0.1f);
    // The count is tested again because a swipe during the wait calls Reset, which sets it to 0.
    if (!_config->tapInput || _tapCount < _config->tapCount) co_return;
    if (AreTapsClean()) {
        _contexts->input.isFrenzyAttackRequest(true);
        _tapCount = 0;
    } else {
        Reset();
    }
}

bool FrenzyTapInputDetector::AreTapsClean() const {
    const InputContext& input = _contexts->input;
    const bool isDragging =
        input.hasDirectionInput() && LengthSquared(input.directionInput().value) > _config->maxSqrDragWhenTaps;
    // Taps at 2.0 s and 2.3 s give a gap of 0.3 s to compare with the limit.
    return !isDragging && _lastTapTime - _previousTapTime <= _config->maxTimeBetweenTaps;
}

}  // namespace Pevrane
