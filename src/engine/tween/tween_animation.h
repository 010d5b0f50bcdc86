#pragma once

#include "engine/tween/tween_player.h"

namespace Engine {

enum class TweenedProperty { Position, Rotation, Scale, Alpha };
void Describe(EnumDescription<TweenedProperty>& type);

/// What a TweenAnimation's value means, given the value at which the property rests.
enum class TweenMotion {
    To,      ///< from rest to the value
    From,    ///< from the value to rest
    By,      ///< from rest to rest plus the value
    FromBy,  ///< from rest plus the value to rest
    Punch,   ///< swings out by the value and settles at rest
};
void Describe(EnumDescription<TweenMotion>& type);

/// Moves, turns, scales or fades its own object. The rest value is the one the object has when this is created.
class TweenAnimation final : public TweenPlayer {
public:
    static void Describe(Description<TweenAnimation>& type);

    void OnCreate() override { Handle(); }

    TweenedProperty property = TweenedProperty::Position;
    TweenMotion motion = TweenMotion::To;
    Vector3 value;         ///< a local position, local Euler angles (beyond 360 too), a scale, or one number for alpha
    float duration = 1;    ///< seconds
    int vibrato = 10;      ///< of a punch: swings per second
    float elasticity = 1;  ///< of a punch: how far it swings back past rest

private:
    TweenHandle MakeTween() override;

    std::optional<Vector3> _rest;
};

}  // namespace Engine
