#pragma once

#include "engine/tween/animatable.h"
#include "engine/tween/tween_world.h"
#include "engine/tween/value_tween.h"

// The ways to start a tween. The first argument is always its target, with which it dies.

namespace Engine {

class Transform;

/// Tweens whatever `get` reads and `set` writes. Neither is called once the target is gone.
template <class T>
ValueHandle<T> TweenWith(const Referable& target, std::type_identity_t<std::function<T()>> get,
                         std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    return ValueHandle<T>(
        TweenWorld::Of(target).Make<ValueTween<T>>(target, std::move(get), std::move(set), to, seconds));
}

/// `TweenProperty(source, &AudioSource::Volume, &AudioSource::SetVolume, 0, 0.5f)`
template <class Target, class Getter, class Setter,
          class T = std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>>
ValueHandle<T> TweenProperty(Target& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
    return TweenWith<T>(
        target, [&target, get] { return std::invoke(get, target); },
        [&target, set](T value) { std::invoke(set, target, value); }, to, seconds);
}

/// Hands each step of a value to `set`. Whole numbers are rounded.
template <class T>
TweenHandle TweenValue(const Referable& target, T from, T to, float seconds,
                       std::type_identity_t<std::function<void(T)>> set) {
    return TweenWith<T>(target, nullptr, std::move(set), to, seconds).From(from);
}

ValueHandle<Vector3> TweenPosition(Transform& target, Vector3 to, float seconds);
ValueHandle<Vector3> TweenLocalPosition(Transform& target, Vector3 to, float seconds);
/// Rotations take the short way round.
ValueHandle<Quaternion> TweenRotation(Transform& target, Quaternion to, float seconds);
ValueHandle<Quaternion> TweenLocalRotation(Transform& target, Quaternion to, float seconds);
ValueHandle<Vector3> TweenScale(Transform& target, Vector3 to, float seconds);
ValueHandle<float> TweenAlpha(IFadeable& target, float to, float seconds);

/// A kick that swings out and dies away, leaving the value as it found it.
struct Punch {
    Vector3 strength;      ///< how far the first swing goes
    int vibrato = 10;      ///< swings per second; there is always at least one
    float elasticity = 1;  ///< how far it swings back past the resting value, from 0 to 1
};

TweenHandle PunchWith(const Referable& target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                      Punch punch, float seconds);
TweenHandle PunchScale(Transform& target, Punch punch, float seconds);

/// An empty sequence, without easing of its own.
SequenceHandle TweenSequence(const Referable& target);

/// Kills the tweens of exactly this target: those of a transform are not those of a component beside it.
void KillTweens(const Referable& target);

}  // namespace Engine
