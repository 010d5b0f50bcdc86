#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tween.h"

namespace Engine {

/// Takes a number, a vector, a colour or a rotation from one value to another. An end that is not given is read from
/// the target when it is first needed.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(const Referable& target, std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : Tween(target, seconds), to(end), _get(std::move(get)), _set(std::move(set)) {}

    std::optional<T> from;
    std::optional<T> to;

private:
    void Show(float progress) override {
        if (!from) from = _get();
        if (!to) to = _get();
        _set(progress == 1 ? *to : Blend(progress));
    }

    void ShowStart() override {
        if (from) Show(0);
    }

    T Blend(float progress) const {
        if constexpr (std::same_as<T, Quaternion>) {
            return SlerpUnclamped(*from, *to, progress);
        } else if constexpr (std::same_as<T, int>) {
            return static_cast<int>(std::lround(std::lerp(*from, *to, double{progress})));
        } else {
            return LerpUnclamped(*from, *to, progress);
        }
    }

    std::function<T()> _get;
    std::function<void(T)> _set;
};

/// The handle of a tween that has just been made, which can still be told where to start. A start that is given is
/// shown as soon as the tween or its sequence runs, during the delay too.
template <class T>
class ValueHandle : public TweenHandle {
public:
    explicit ValueHandle(ValueTween<T>& tween) : TweenHandle(tween) {}

    TweenHandle From(T start) const {
        if (auto* tween = static_cast<ValueTween<T>*>(Get())) tween->from = start;
        return *this;
    }

    /// Starts at the value it was given, and ends at the one that the target has when it first runs.
    TweenHandle SwapEnds() const {
        if (auto* tween = static_cast<ValueTween<T>*>(Get())) std::swap(tween->from, tween->to);
        return *this;
    }
};

}  // namespace Engine
