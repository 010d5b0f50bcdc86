/*
 * Fires a trigger or sets a parameter on an Animator as its states are entered or left. The
 * setters share propertyName from ParameterSetter and differ in where the value comes from: fixed,
 * drawn from a range, or drawn as an index from weights. SetRandomInt and
 * SetRandomWeightedFloatWithCooldown also remember something from one entry to the next.
 */
#include "common/state_behaviours/state_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/scene/runtime.h"

namespace Pevrane::Common {
namespace {

/// Keeps the ends of a range where a float still holds every whole number.
constexpr int widest = 1 << 24;

}  // namespace

void FireTriggerOnEnter::Describe(Description<FireTriggerOnEnter>& type) {
    type.Field("triggerName", &FireTriggerOnEnter::triggerName).Required();
}

void FireTriggerOnEnter::OnStateEnter(Animator& animator) {
    animator.SetTrigger(triggerName);
}

void ParameterSetter::Describe(Description<ParameterSetter>& type) {
    type.Field("propertyName", &ParameterSetter::propertyName).Required();
}

void Describe(EnumDescription<StateAction>& type) {
    type.Values({"Enter", "Exit"});
}

void SetInt::Describe(Description<SetInt>& type) {
    type.Base<ParameterSetter>();
    type.Field("value", &SetInt::value);
    type.Field("when", &SetInt::when);
}

void SetInt::Apply(Animator& animator, StateAction action) const {
    if (action == when) animator.SetInt(propertyName, value);
}

void SetRandomFloat::Describe(Description<SetRandomFloat>& type) {
    type.Base<ParameterSetter>();
    type.Field("min", &SetRandomFloat::min).Range(-widest, widest);
    type.Field("max", &SetRandomFloat::max).Range(-widest, widest);
    type.Field("roundToInt", &SetRandomFloat::roundToInt);
}

void SetRandomFloat::OnStateEnter(Animator& animator) {
    RandomSource& random = animator.GetRuntime().Random();
    // The int form of Range leaves out its upper bound, hence the + 1: bounds 1 and 3 give 1, 2 or
    // 3.
    animator.SetFloat(propertyName, roundToInt ? random.Range(static_cast<int>(min), static_cast<int>(max) + 1)
                                               : random.Range(min, max));
}

void SetRandomInt::Describe(Description<SetRandomInt>& type) {
    type.Base<ParameterSetter>();
    type.Field("min", &SetRandomInt::min).Range(-widest, widest);
    type.Field("max", &SetRandomInt::max).Range(-widest, widest);
    type.Field("dontRepeat", &SetRandomInt::dontRepeat);
}

void SetRandomInt::OnStateEnter(Animator& animator) {
    // A range of one value has to repeat, since leaving that value out would leave nothing to
    // draw.
    const bool avoidsLast = dontRepeat && _last && min < max;
    int value = animator.GetRuntime().Random().Range(min, avoidsLast ? max : max + 1);
    // The draw came from a range one shorter, and stepping over the last value keeps the others
    // equally likely: for 0 to 3 with 1 last, draws of 0, 1, 2 become 0, 2, 3.
    if (avoidsLast && value >= *_last) ++value;
    _last = value;
    animator.SetInt(propertyName, value);
}

void SetRandomWeightedFloat::Describe(Description<SetRandomWeightedFloat>& type) {
    type.Base<ParameterSetter>();
    type.Field("weights", &SetRandomWeightedFloat::weights).Required();
}

void SetRandomWeightedFloat::OnStateEnter(Animator& animator) {
    // The index itself is the value, so index 2 sets 2.0.
    animator.SetFloat(propertyName, weights->GetRandomIndex());
}

void SetRandomWeightedFloatWithCooldown::Describe(Description<SetRandomWeightedFloatWithCooldown>& type) {
    type.Base<SetRandomWeightedFloat>();
    type.Field("defaultValue", &SetRandomWeightedFloatWithCooldown::defaultValue);
    type.Field("cooldown", &SetRandomWeightedFloatWithCooldown::cooldown).AtLeast(0);
}

void SetRandomWeightedFloatWithCooldown::OnStateEnter(Animator& animator) {
    const float now = animator.Time().Now();
    const float value = now - _lastTime < cooldown ? defaultValue : weights->GetRandomIndex();
    // Only a value other than the default starts the cooldown, so default entries do not prolong
    // it. With a cooldown of 5 and a default of 0, a 2 drawn at time 10 leads to 0 at 12 and a new
    // draw at 15.
    if (value != defaultValue) _lastTime = now;
    animator.SetFloat(propertyName, value);
}

}  // namespace Pevrane::Common
