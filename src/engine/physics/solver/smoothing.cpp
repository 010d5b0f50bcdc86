/*
 * Remembers a local pose from before and after a step and draws the transform between them, giving
 * way to whatever is set in the meantime.
 */
#include "engine/physics/solver/smoothing.h"

namespace Engine::Physics {
namespace {

Pose LocalPose(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation()};
}

}  // namespace

void Smoothing::BeginStep(Transform& transform) {
    if (_state == State::Between) {
        // Must come before the true pose goes back, or a position set during the frame would be
        // overwritten.
        SkipWhatWasSet(transform);
        transform.SetLocalPose(_to.position, _to.rotation);
    }
    _from = LocalPose(transform);
    _state = State::Stepping;
}

void Smoothing::Show(Transform& transform, float fraction, float longestMove) {
    if (_state == State::Stepping) {
        _to = _drawn = LocalPose(transform);
        _state = _from != _to && Distance(_from.position, _to.position) <= longestMove ? State::Between : State::Still;
    }
    if (_state != State::Between) return;
    SkipWhatWasSet(transform);
    const Pose between = _from.Toward(_to, fraction);
    transform.SetLocalPose(between.position, between.rotation);
    // Read back rather than copied from between, since SkipWhatWasSet compares exactly with what
    // the transform reports.
    _drawn = LocalPose(transform);
}

void Smoothing::SkipWhatWasSet(const Transform& transform) {
    if (transform.LocalPosition() != _drawn.position) SkipPosition(transform);
    if (transform.LocalRotation() != _drawn.rotation) SkipRotation(transform);
}

}  // namespace Engine::Physics
