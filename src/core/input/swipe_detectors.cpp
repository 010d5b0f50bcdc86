/*
 * Recognises swipes in two ways, both of which end in the Input context's Swipe and in an event of
 * their own. SwipeDetectorContinuous samples the held pointer each frame and judges the stretch
 * from its oldest sample to the release, so a slow start does not matter. SwipeDetector notes only
 * where and when the press began and judges the stroke as a whole. Both drop strokes that are not
 * longer than the minimum distance.
 */
#include "core/input/swipe_detectors.h"

#include "core/loop/frame_timer.h"
#include "core/loop/inject_all.h"
#include "core/state/game_state.h"

namespace Pevrane {
namespace {

// Kept by the runtime and not by a detector, so that the static accessors work without an instance
// and listeners do not depend on one.
struct SwipeEvents {
    Event<Vector3> continuous;
    Event<Vector3> discrete;
    Callback<bool> inputStateChanged;
};

}  // namespace

void SwipeDetectorContinuous::Describe(Description<SwipeDetectorContinuous>& type) {
    InjectAll(type, &SwipeDetectorContinuous::_contexts, &SwipeDetectorContinuous::_inputConfig,
              &SwipeDetectorContinuous::_frameTimer);
}

Event<Vector3>& SwipeDetectorContinuous::Swipe() {
    return Runtime::Current().Get<SwipeEvents>().continuous;
}

Callback<bool>& SwipeDetectorContinuous::onInputStateChanged() {
    return Runtime::Current().Get<SwipeEvents>().inputStateChanged;
}

void SwipeDetectorContinuous::OnStart() {
    // Room for one sample per frame and one to spare: 0.25 seconds at 60 frames make 16. It is
    // only a reserve, and the buffer grows if frames come faster.
    _inputBuffer.reserve(static_cast<std::size_t>(std::ceil(_inputConfig->swipe.time * targetFrameRate)) + 1);
}

void SwipeDetectorContinuous::OnFrame() {
    // The touch flag stays as it is, so a finger held through the pause goes on with fresh
    // samples, and nothing from before the pause counts towards a swipe.
    if (_contexts->game.isPaused()) return _inputBuffer.clear();

    const InputState& pointer = GetRuntime().Input();
    if (pointer.PointerWentDown()) {
        // The last release may have gone unseen, in a pause or within one frame.
        _inputBuffer.clear();
        SetTouching(true);
    } else if (pointer.PointerWentUp()) {
        // Has to come before SetTouching(false), which empties the buffer that it reads.
        CheckSwipe();
        SetTouching(false);
    }
    // A press and release within one frame takes the first branch above; as the pointer is no
    // longer held, no sample is stored.
    if (!_isTouching || !pointer.PointerHeld()) return;

    const float now = _frameTimer->SimulationTime();
    if (!_inputBuffer.empty() && now - _inputBuffer.front().time > _inputConfig->swipe.time) {
        _inputBuffer.erase(_inputBuffer.begin());
    }
    _inputBuffer.push_back({pointer.PointerPosition(), now});
}

void SwipeDetectorContinuous::SetTouching(bool value) {
    _isTouching = value;
    if (!value) _inputBuffer.clear();
    onInputStateChanged()(value);
}

void SwipeDetectorContinuous::CheckSwipe() {
    if (!_isTouching || _inputBuffer.empty()) return;
    const Vector2 from = _inputBuffer.front().position;
    const Vector2 to = GetRuntime().Input().PointerPosition();
    const float inches = Distance(from, to) / StrokeDensity(GetRuntime().Screen());
    const InputConfig::Swipe& swipe = _inputConfig->swipe;
    if (inches <= swipe.minDistance) return;

    // One that no physics step has taken yet gives way.
    InputContext& input = _contexts->input;
    // The strength is where the length lies between the two distances. With 0.5 and 2.5 inches, a
    // stroke of 1.5 gives a direction of length 0.5.
    input.ReplaceSwipe(Normalized(to - from) * InverseLerp(swipe.minDistance, swipe.maxDistance, inches));
    // Follows ReplaceSwipe because that call is what ensures there is a swipe entity to carry the
    // two positions.
    input.swipeEntity()->ReplacePreviousPosition({from, 0});
    input.swipeEntity()->ReplacePosition({to, 0});
    Swipe().Raise({to - from, 0});
}

void SwipeDetector::Describe(Description<SwipeDetector>& type) {
    InjectAll(type, &SwipeDetector::_contexts, &SwipeDetector::_inputConfig);
}

Event<Vector3>& SwipeDetector::Swipe() {
    return Runtime::Current().Get<SwipeEvents>().discrete;
}

void SwipeDetector::OnFrame() {
    if (_contexts->game.isPaused()) return;

    const InputState& pointer = GetRuntime().Input();
    // Leaving gameplay forgets the stroke, so a finger held since then makes no swipe on its
    // release.
    if (!IsGameplay(*_contexts)) {
        _isTouching = false;
        return;
    }
    if (pointer.PointerWentDown() && !_isTouching) {
        _isTouching = true;
        _startPosition = pointer.PointerPosition();
        _startTime = Time().Now();
    }
    // The flag is cleared together with the test, so a release without a tracked press is ignored
    // and one stroke is checked once.
    if (pointer.PointerWentUp() && std::exchange(_isTouching, false)) CheckSwipe();
}

void SwipeDetector::CheckSwipe() {
    const float elapsed = Time().Now() - _startTime;
    const Vector2 stroke = GetRuntime().Input().PointerPosition() - _startPosition;
    // A press and release at the same moment would divide by zero below; a stroke that took longer
    // than swipe.time is no swipe.
    if (elapsed <= 0 || elapsed > _inputConfig->swipe.time) return;
    if (Length(stroke) <= _inputConfig->swipe.minDistance * StrokeDensity(GetRuntime().Screen())) return;

    // A velocity, not a strength: 300 pixels in 0.2 seconds give a length of 1500.
    _contexts->input.ReplaceSwipe(stroke / elapsed);
    Swipe().Raise({stroke / elapsed, 0});
}

}  // namespace Pevrane
