#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/routine.h"

namespace Engine {

class Collider;
struct Contact;

/// The execution order of the engine's own components, which are ready before any of the game's.
inline constexpr int engineOrder = -10000;

/// A component that the runtime calls. Callbacks run by execution order, then in order of creation; a failure in one
/// is reported with the object's path and stops nothing else.
class Behaviour : public Component {
public:
    /// Once, after injection, when the object is first active, whether or not the behaviour is enabled.
    virtual void OnCreate() {}
    /// Each time it comes to be enabled on an active object; after OnCreate of all that woke with it.
    virtual void OnEnable() {}
    /// Once, at the start of the frame after it was first enabled. The next three wait for it.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. Everything that is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    /// The object or one of its ancestors has a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}
    virtual void OnJointBroken(float /*force*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsLive() const { return _live; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or the behaviour destroyed, so on
    /// an inactive object it never starts. Disabling the behaviour does not end it.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    /// Calls a described method after scaled seconds, even if the object is inactive by then.
    void CallAfter(std::string_view method, float delay);
    void CallEvery(std::string_view method, float delay, float period);
    /// Cancels the pending calls of that method, or of all.
    void CancelCalls(std::string_view method = {});

    const Clock& Time() const;

    /// Runs `action` and reports its failure with this behaviour's name and path.
    template <class Action>
    void Guard(Action&& action) {
        try {
            action();
        } catch (...) {
            Report(std::current_exception());
        }
    }

    enum FrameCallback : std::uint8_t { PhysicsStep, Frame, LateFrame, FrameCallbackCount };

    /// A bit for each of the repeated callbacks that T overrides.
    template <class T>
    static constexpr std::uint8_t FrameCallbacksOf() {
        using Inherited = void (Behaviour::*)();
        constexpr bool noStep = requires {
            requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
        };
        constexpr bool noFrame = requires {
            requires std::same_as<decltype(&T::OnFrame), Inherited>;
        };
        constexpr bool noLateFrame = requires {
            requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
        };
        return !noStep << PhysicsStep | !noFrame << Frame | !noLateFrame << LateFrame;
    }

    enum TouchCallback : std::uint8_t { ContactBegin, ContactEnd, TriggerBegin, TriggerEnd, JointBroken };

    /// A bit for each of the callbacks of touches and joints that T overrides.
    template <class T>
    static constexpr std::uint8_t TouchCallbacksOf() {
        constexpr bool noContactBegin = requires {
            requires std::same_as<decltype(&T::OnContactBegin), void (Behaviour::*)(const Contact&)>;
        };
        constexpr bool noContactEnd = requires {
            requires std::same_as<decltype(&T::OnContactEnd), void (Behaviour::*)(const Contact&)>;
        };
        constexpr bool noTriggerBegin = requires {
            requires std::same_as<decltype(&T::OnTriggerBegin), void (Behaviour::*)(Collider&)>;
        };
        constexpr bool noTriggerEnd = requires {
            requires std::same_as<decltype(&T::OnTriggerEnd), void (Behaviour::*)(Collider&)>;
        };
        constexpr bool noJointBroken = requires {
            requires std::same_as<decltype(&T::OnJointBroken), void (Behaviour::*)(float)>;
        };
        return !noContactBegin << ContactBegin | !noContactEnd << ContactEnd | !noTriggerBegin << TriggerBegin |
               !noTriggerEnd << TriggerEnd | !noJointBroken << JointBroken;
    }

private:
    friend class BehaviourRunner;
    friend class SceneManager;
    friend class SceneObject;

    struct PendingCall {
        const MethodInfo* method;
        RoutineHandle routine;
    };

    void Report(const std::exception_ptr& failure);
    void Schedule(std::string_view name, float delay, float period);
    Routine CallLater(const MethodInfo* method, float delay, float period);

    std::int64_t _sequence = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _ended = false;
    std::vector<RoutineHandle> _routines;
    std::vector<PendingCall> _calls;
};

/// Describes a behaviour as "Type on /Path/To/Object", and anything else by its class.
std::string Identify(const Referable& object);

}  // namespace Engine
