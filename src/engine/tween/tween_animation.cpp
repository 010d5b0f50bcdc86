/*
 * Builds a tween for one property of the component's own object. ChannelOf wraps the property in a
 * getter and a setter of three numbers, so that MakeTween can treat position, rotation, scale and
 * alpha alike. MakeTween then picks the two ends, or a punch, around a rest value that is read
 * once and kept.
 */
#include "engine/tween/tween_animation.h"

#include "engine/tween/tweens.h"

namespace Engine {
namespace {

/// Any property, read and written as three numbers.
struct Channel {
    // The functions hold bare pointers, so this must be the component they use: the tween dies
    // with it.
    const Referable& target;
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
};

Channel PositionOf(SceneObject& object) {
    // An anchored object is placed by its anchored position instead of its transform; z is read as
    // 0 and dropped on writing.
    if (auto* anchored = object.Find<IAnchored>()) {
        return {dynamic_cast<Referable&>(*anchored), [=] { return Vector3(anchored->AnchoredPosition(), 0); },
                [=](Vector3 position) { anchored->SetAnchoredPosition(Vector2(position)); }};
    }
    Transform* transform = &object.GetTransform();
    return {*transform, [=] { return transform->LocalPosition(); },
            [=](Vector3 position) { transform->SetLocalPosition(position); }};
}

Channel ChannelOf(SceneObject& object, TweenedProperty property) {
    Transform* transform = &object.GetTransform();
    if (property == TweenedProperty::Rotation) {
        // The tween runs on angles, not quaternions, so from a rest of 0 a value of 720 about one
        // axis makes two full turns.
        return {*transform, [=] { return EulerAngles(transform->LocalRotation()); },
                [=](Vector3 angles) { transform->SetLocalRotation(Euler(angles)); }};
    }
    if (property == TweenedProperty::Scale) {
        return {*transform, [=] { return transform->LocalScale(); },
                [=](Vector3 scale) { transform->SetLocalScale(scale); }};
    }
    if (property == TweenedProperty::Alpha) {
        IFadeable* fadeable = &object.Get<IFadeable>();
        return {dynamic_cast<Referable&>(*fadeable), [=] { return Vector3(fadeable->Alpha()); },
                [=](Vector3 alpha) { fadeable->SetAlpha(alpha.x); }};
    }
    return PositionOf(object);
}

}  // namespace

void Describe(EnumDescription<TweenedProperty>& type) {
    type.Values({"Position", "Rotation", "Scale", "Alpha"});
}

void Describe(EnumDescription<TweenMotion>& type) {
    type.Values({"To", "From", "By", "FromBy", "Punch"});
}

void TweenAnimation::Describe(Description<TweenAnimation>& type) {
    type.Base<TweenPlayer>();
    type.Field("property", &TweenAnimation::property);
    type.Field("motion", &TweenAnimation::motion);
    type.Field("value", &TweenAnimation::value);
    type.Field("duration", &TweenAnimation::duration).Range(0, 3600);
    type.Field("vibrato", &TweenAnimation::vibrato).AtLeast(0);
    type.Field("elasticity", &TweenAnimation::elasticity).Range(0, 1);
    // This rule joins a field to a neighbouring component, and ChannelOf counts on it when it gets
    // the IFadeable.
    type.Check([](const TweenAnimation& animation) {
        if (animation.property == TweenedProperty::Alpha && !animation.Object().Find<IFadeable>()) {
            throw Error("expected a component that can fade beside a TweenAnimation of Alpha");
        }
    });
}

TweenHandle TweenAnimation::MakeTween() {
    const Channel channel = ChannelOf(Object(), property);
    // Kept from the first call, so a tween made again halfway through a motion does not take that
    // moment for rest.
    if (!_rest) _rest = channel.get();
    const Vector3 rest = *_rest;

    if (motion == TweenMotion::Punch) {
        return PunchWith(
            channel.target, [rest] { return rest; }, channel.set, {value, vibrato, elasticity}, duration);
    }
    // With a rest of 2 and a value of 3, To runs 2 to 3, From 3 to 2, By 2 to 5 and FromBy 5 to 2.
    const Vector3 away = motion == TweenMotion::By || motion == TweenMotion::FromBy ? rest + value : value;
    const bool endsAtRest = motion == TweenMotion::From || motion == TweenMotion::FromBy;
    return TweenValue(channel.target, endsAtRest ? away : rest, endsAtRest ? rest : away, duration, channel.set);
}

}  // namespace Engine
