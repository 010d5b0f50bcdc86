#pragma once

#include "common/data/weighted_random_config.h"
#include "engine/animation/state_behaviour.h"

namespace Pevrane::Common {

class FireTriggerOnEnter final : public StateBehaviour {
public:
    static void Describe(Description<FireTriggerOnEnter>& type);

    void OnStateEnter(Animator& animator) override;

    std::string triggerName;
};

/// Base of the state behaviours that set one of the animator's numbers.
class ParameterSetter : public StateBehaviour {
public:
    static void Describe(Description<ParameterSetter>& type);

    std::string propertyName;
};

enum class StateAction { Enter, Exit };
void Describe(EnumDescription<StateAction>& type);

class SetInt final : public ParameterSetter {
public:
    static void Describe(Description<SetInt>& type);

    void OnStateEnter(Animator& animator) override { Apply(animator, StateAction::Enter); }
    void OnGroupEnter(Animator& animator) override { Apply(animator, StateAction::Enter); }
    void OnStateExit(Animator& animator) override { Apply(animator, StateAction::Exit); }
    void OnGroupExit(Animator& animator) override { Apply(animator, StateAction::Exit); }

    int value = 0;
    StateAction when = StateAction::Enter;

private:
    void Apply(Animator& animator, StateAction action) const;
};

class SetRandomFloat final : public ParameterSetter {
public:
    static void Describe(Description<SetRandomFloat>& type);

    void OnStateEnter(Animator& animator) override;

    float min = 0;
    float max = 1;
    bool roundToInt = false;  ///< draws among the whole numbers, both ends included
};

class SetRandomInt final : public ParameterSetter {
public:
    static void Describe(Description<SetRandomInt>& type);

    void OnStateEnter(Animator& animator) override;

    int min = 0;
    int max = 1;              ///< included
    bool dontRepeat = false;  ///< never the same twice in a row, unless there is no other

private:
    std::optional<int> _last;
};

/// Sets the parameter to an index drawn by weight.
class SetRandomWeightedFloat : public ParameterSetter {
public:
    static void Describe(Description<SetRandomWeightedFloat>& type);

    void OnStateEnter(Animator& animator) override;

    Ref<WeightedRandomConfig> weights;
};

/// Keeps to the default value for a while after it has drawn another.
class SetRandomWeightedFloatWithCooldown final : public SetRandomWeightedFloat {
public:
    static void Describe(Description<SetRandomWeightedFloatWithCooldown>& type);

    void OnStateEnter(Animator& animator) override;

    float defaultValue = 0;
    float cooldown = 5;  ///< seconds of scaled time

private:
    float _lastTime = 0;
};

}  // namespace Pevrane::Common
