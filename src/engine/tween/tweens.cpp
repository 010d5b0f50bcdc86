/*
 * Builds tweens for common properties by pairing a getter with a setter and handing both to the
 * world of the target's runtime. Punches have a tween class of their own, because they end where
 * they began instead of going to another value.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"

namespace Engine {
namespace {

class PunchTween final : public Tween {
public:
    // The swing count is vibrato times seconds, rounded: 10 over 0.5 seconds makes 5, and 10 over
    // 0.04 seconds would make 0 but is raised to 1. It must be whole for the fade in `Show` to
    // reach zero at the end.
    PunchTween(const Referable& target, std::function<Vector3()> get, std::function<void(Vector3)> set, Punch punch,
               float seconds)
        : Tween(target, seconds),
          _get(std::move(get)),
          _set(std::move(set)),
          _punch(punch),
          _swings(std::max(1.0f, std::round(static_cast<float>(punch.vibrato) * seconds))) {}

private:
    void Show(float progress) override {
        // Read once, at the first step. Reading again in mid-swing would take a displaced value
        // for the resting one.
        if (!_rest) _rest = _get();
        const float swing = std::floor(progress * _swings);
        // Each swing is half a sine wave, weaker than the one before. With 5 swings, progress 0.1
        // gives a reach of 1, and progress 0.3 gives -0.8, which an elasticity of 0.5 cuts to
        // -0.4. At progress 1 the factor is 1 - 5/5, so the value is back at rest.
        const float reach = std::sin(progress * _swings * pi) * (1 - swing / _swings);
        _set(*_rest + _punch.strength * (reach < 0 ? reach * _punch.elasticity : reach));
    }

    void ShowStart() override {
        // Before the first step no resting value is known, so there is nothing to put back.
        if (_rest) _set(*_rest);
    }

    std::function<Vector3()> _get;
    std::function<void(Vector3)> _set;
    Punch _punch;
    float _swings;
    std::optional<Vector3> _rest;
};

}  // namespace

ValueHandle<Vector3> TweenPosition(Transform& target, Vector3 to, float seconds) {
    return TweenProperty(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

ValueHandle<Vector3> TweenLocalPosition(Transform& target, Vector3 to, float seconds) {
    return TweenProperty(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

ValueHandle<Quaternion> TweenRotation(Transform& target, Quaternion to, float seconds) {
    return TweenProperty(target, &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

ValueHandle<Quaternion> TweenLocalRotation(Transform& target, Quaternion to, float seconds) {
    return TweenProperty(target, &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

ValueHandle<Vector3> TweenScale(Transform& target, Vector3 to, float seconds) {
    return TweenProperty(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

ValueHandle<float> TweenAlpha(IFadeable& target, float to, float seconds) {
    // The interface alone does not give a `Referable`, so the cast looks for one in the whole
    // object and throws `std::bad_cast` if there is none.
    return TweenWith<float>(
        dynamic_cast<Referable&>(target), [&target] { return target.Alpha(); },
        [&target](float alpha) { target.SetAlpha(alpha); }, to, seconds);
}

TweenHandle PunchWith(const Referable& target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                      Punch punch, float seconds) {
    return TweenHandle(TweenWorld::Of(target).Make<PunchTween>(target, std::move(get), std::move(set), punch, seconds));
}

TweenHandle PunchScale(Transform& target, Punch punch, float seconds) {
    return PunchWith(
        target, [&target] { return target.LocalScale(); }, [&target](Vector3 scale) { target.SetLocalScale(scale); },
        punch, seconds);
}

SequenceHandle TweenSequence(const Referable& target) {
    return SequenceHandle(TweenWorld::Of(target).Make<Sequence>(target));
}

void KillTweens(const Referable& target) {
    TweenWorld::Of(target).KillAll(target);
}

}  // namespace Engine
