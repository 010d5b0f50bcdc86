#pragma once

#include <span>

#include "core/entities/listener_entity.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class CanvasGroup;
}

namespace Pevrane {

/// Switches one input device off and on by the steps of the tutorial. Without `disableOnState` the device is off
/// from the start and comes on in one of its steps for good; with it, it is on and goes off in `stateToDisable`.
class TutorialInputSwitch : public Behaviour, public IAnyTutorialListener {
public:
    void OnStart() override;
    void OnDestroy() override;
    void OnAnyTutorial(GameEntity&, TutorialState state) override;

    bool disableOnState = false;
    TutorialState stateToDisable = TutorialState::Done;

protected:
    template <class T>
    static void DescribeSwitch(Description<T>& type) {
        type.Field("disableOnState", &T::disableOnState);
        type.Field("stateToDisable", &T::stateToDisable);
        type.Inject(&T::Init);
    }

private:
    /// The device's behaviour, once found.
    virtual Behaviour* FindDevice() = 0;
    virtual std::span<const TutorialState> EnablingStates() const = 0;
    virtual void Switch(Behaviour& device, bool on);

    void Init(Contexts& contexts);

    Ref<Behaviour> _device;
    GameListener _listener;
};

class DisableSwipeInTutorial final : public TutorialInputSwitch {
public:
    static void Describe(Description<DisableSwipeInTutorial>& type) { DescribeSwitch(type); }

private:
    Behaviour* FindDevice() override;
    std::span<const TutorialState> EnablingStates() const override;
};

class DisableDisplacementInTutorial final : public TutorialInputSwitch {
public:
    static void Describe(Description<DisableDisplacementInTutorial>& type) { DescribeSwitch(type); }

private:
    Behaviour* FindDevice() override;
    std::span<const TutorialState> EnablingStates() const override;
};

/// Also greys out the button, as its canvas group stops taking the finger.
class DisableFrenzyInTutorial final : public TutorialInputSwitch {
public:
    static void Describe(Description<DisableFrenzyInTutorial>& type) { DescribeSwitch(type); }

private:
    Behaviour* FindDevice() override;
    std::span<const TutorialState> EnablingStates() const override;
    void Switch(Behaviour& device, bool on) override;
};

}  // namespace Pevrane
