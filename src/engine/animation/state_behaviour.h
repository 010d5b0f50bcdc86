#pragma once

#include "engine/assets/record.h"

namespace Engine {

class Animator;

/// Logic attached to a state or to a group of states: `behaviours: [{FireTriggerOnEnter: {triggerName: Wave}}]`.
/// Each animator works on a copy of the described fields, so a behaviour may remember things from call to call.
class StateBehaviour : public Record {
public:
    /// Once for each copy, before anything else.
    virtual void OnEnable() {}

    /// Called as the cross-fade begins. A group's behaviours hear these for each of the group's states.
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}

    /// For a group's behaviours: the layer comes from, or goes to, a state outside the group.
    virtual void OnGroupEnter(Animator&) {}
    virtual void OnGroupExit(Animator&) {}
};

}  // namespace Engine
