/*
 * Turns the finger's events on the play surface into components of the Input context. The joystick
 * and displacement detectors each keep one component from press to release and measure drags from
 * a stored point, while the drag detector keeps no state and makes an entity for each move. A drag
 * counts for the first two only while their component exists, so a press made during a pause has
 * no effect after it.
 */
#include "core/input/surface_detectors.h"

#include "core/input/input_config.h"

namespace Pevrane {

void DirectionInputDetector::Describe(Description<DirectionInputDetector>& type) {
    type.Inject(&DirectionInputDetector::Init);
}

void DirectionInputDetector::Init(Contexts& contexts, const InputConfig& inputConfig) {
    _contexts = &contexts;
    _inputConfig = &inputConfig;
    // An interstitial lets go of the stick as a release does; the finger must then come down anew
    // before drags steer again.
    _listener.Renew(contexts.meta).AddAnyInterstitialTimeListener(this);
}

void DirectionInputDetector::OnPointerDown(const PointerEvent& event) {
    if (_contexts->game.isPaused()) return;
    _contexts->input.ReplaceDirectionInput({});
    _referencePosition = event.position;
}

void DirectionInputDetector::OnDrag(const PointerEvent& event) {
    if (_contexts->game.isPaused() || !_contexts->input.hasDirectionInput()) return;
    const float dpi = GetRuntime().Screen().DotsPerInch();
    const Vector2 offset = event.position - _referencePosition;
    // Pulls the centre along once the finger is further off than dragSize. With a limit of 100
    // pixels, a centre at 0 and the finger at 150, the centre moves to 50.
    _referencePosition = event.position - ClampLength(offset, _inputConfig->joystic.dragSize * dpi);
    // Uses the offset from before the centre moved, cut to length 1: with a size of 200 pixels, an
    // offset of 150 gives 0.75.
    _contexts->input.ReplaceDirectionInput(ClampLength(offset / (_inputConfig->joystic.size * dpi), 1));
}

void DirectionInputDetector::LetGo() {
    // During a pause the input stays; ScreenInputSystem removes it once the game runs again.
    if (!_contexts->game.isPaused() && _contexts->input.hasDirectionInput()) _contexts->input.RemoveDirectionInput();
}

void DisplacementInputDetector::Describe(Description<DisplacementInputDetector>& type) {
    type.Inject(&DisplacementInputDetector::Init);
}

void DisplacementInputDetector::Init(Contexts& contexts) {
    _contexts = &contexts;
    _listener.Renew(contexts.input).AddAnyDisplacementOriginRequestListener(this);
}

void DisplacementInputDetector::OnPointerDown(const PointerEvent& event) {
    if (_contexts->game.isPaused()) return;
    _contexts->input.ReplaceDisplacementInput({});
    _originPosition = event.position;
}

void DisplacementInputDetector::OnDrag(const PointerEvent& event) {
    if (_contexts->game.isPaused() || !_contexts->input.hasDisplacementInput()) return;
    // In inches and without an upper limit: 80 pixels at 160 per inch give 0.5.
    _contexts->input.ReplaceDisplacementInput((event.position - _originPosition) / GetRuntime().Screen().DotsPerInch());
}

void DisplacementInputDetector::OnPointerUp(const PointerEvent&) {
    if (!_contexts->game.isPaused() && _contexts->input.hasDisplacementInput())
        _contexts->input.RemoveDisplacementInput();
}

void DisplacementInputDetector::OnAnyDisplacementOriginRequest(InputEntity&) {
    // Only the height is moved, and the DisplacementInput keeps its old value until the next drag.
    if (!_contexts->game.isPaused()) _originPosition.y = GetRuntime().Input().PointerPosition().y;
}

void DragInputDetector::Describe(Description<DragInputDetector>& type) {
    type.Inject(&DragInputDetector::_contexts);
}

void DragInputDetector::OnDrag(const PointerEvent& event) {
    if (_contexts->game.isPaused()) return;
    // A new entity for each event keeps several moves within one frame apart, where a replaced
    // component would hold just the last.
    _contexts->input.CreateEntity().AddDragInput(event.delta / StrokeDensity(GetRuntime().Screen()));
}

}  // namespace Pevrane
