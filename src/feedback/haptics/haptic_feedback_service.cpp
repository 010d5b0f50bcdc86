/*
 * Turns the game's haptic requests into platform pulses, or into nothing, depending on which
 * service the installer binds. Burst plays nothing itself: it sets one timer per pulse, and each
 * timer comes back through Haptic or Transient. The player's switch is read from the meta context
 * on every call, so switching off in the middle of a burst also silences the pulses still waiting.
 */
#include "feedback/haptics/haptic_feedback_service.h"

#include <algorithm>

#include "core/time/timer_service.h"
#include "engine/platform/platform.h"
#include "engine/scene/runtime.h"

namespace Pevrane {
namespace {

// Falls through to None for a value outside the enumerators, and Haptic plays nothing for None. A
// new preset needs a case here to be felt.
HapticPreset PresetOf(HapticFeedbcakType type) {
    switch (type) {
        case HapticFeedbcakType::LightImpact: return HapticPreset::LightImpact;
        case HapticFeedbcakType::MediumImpact: return HapticPreset::MediumImpact;
        case HapticFeedbcakType::HeavyImpact: return HapticPreset::HeavyImpact;
        case HapticFeedbcakType::Success: return HapticPreset::Success;
        case HapticFeedbcakType::Failure: return HapticPreset::Failure;
        case HapticFeedbcakType::Selection: return HapticPreset::Selection;
        case HapticFeedbcakType::Warning: return HapticPreset::Warning;
        case HapticFeedbcakType::RigidImpact: return HapticPreset::RigidImpact;
        case HapticFeedbcakType::SoftImpact: return HapticPreset::SoftImpact;
    }
    return HapticPreset::None;
}

}  // namespace

void DummyHapticFeedbackService::Describe(Description<DummyHapticFeedbackService>& type) {
    type.Constructor<Contexts&>();
}

bool DummyHapticFeedbackService::IsDisabled() const {
    return _contexts.meta.isHapticDisabled();
}

void DeviceHapticFeedbackService::Describe(Description<DeviceHapticFeedbackService>& type) {
    // The types must match the constructor's parameters in order.
    type.Constructor<Contexts&, TimerService&, Runtime&>();
}

bool DeviceHapticFeedbackService::IsDisabled() const {
    return _contexts.meta.isHapticDisabled();
}

void DeviceHapticFeedbackService::Haptic(HapticFeedbcakType type) {
    if (IsDisabled()) return;
    const HapticPreset preset = PresetOf(type);
    // A preset that the device does not know is no pulse at all, rather than a plain buzz.
    if (preset != HapticPreset::None) _runtime.GetPlatform().PlayHaptic({.preset = preset});
}

// Neither value is clamped here, so keeping them within 0 to 1 is up to the caller.
void DeviceHapticFeedbackService::Transient(float intensity, float sharpness) {
    if (IsDisabled()) return;
    _runtime.GetPlatform().PlayHaptic(HapticPulse::Transient(intensity, sharpness));
}

void DeviceHapticFeedbackService::Burst(const HapticBurst& burst) {
    if (IsDisabled()) return;
    for (int pulse = 0; pulse < burst.count; ++pulse) {
        const float start = static_cast<float>(pulse) * burst.delay;
        if (!burst.isTransient) {
            // The callback copies the type rather than refer to the burst, so it does not depend
            // on how long the caller's burst lives.
            _timers.SetSimulationTimer(start, {this, [this, type = burst.type] { Haptic(type); }});
            continue;
        }
        // The pulse's place in the series, from 0 to 1. With 5 pulses 0.1 seconds apart, pulse 2
        // starts at 0.2 and gets 0.2 / (0.1 * 4) = 0.5. The max keeps a single pulse from dividing
        // by zero, and a zero delay is handled apart for the same reason.
        const float t = burst.delay == 0 ? 0 : start / (burst.delay * static_cast<float>(std::max(burst.count - 1, 1)));
        // The curves are evaluated now and the results captured, so the timers need neither the
        // curves nor the burst later.
        const float intensity =
            burst.isIntensityOverTime ? burst.intensityOverTime.Evaluate(t) * burst.intensity : burst.intensity;
        const float sharpness =
            burst.isSharpnessOverTime ? burst.sharpnessOverTime.Evaluate(t) * burst.sharpness : burst.sharpness;
        _timers.SetSimulationTimer(start, {this, [this, intensity, sharpness] { Transient(intensity, sharpness); }});
    }
}

void HapticFeedbackInstaller::Describe(Description<HapticFeedbackInstaller>& type) {
    type.Field("device", &HapticFeedbackInstaller::device);
}

void HapticFeedbackInstaller::InstallBindings(Container& container) {
    // Users of the service ask for the interface and need not know which of the two they get.
    if (device) {
        container.Bind<IHapticFeedbackService>().To<DeviceHapticFeedbackService>();
    } else {
        container.Bind<IHapticFeedbackService>().To<DummyHapticFeedbackService>();
    }
}

}  // namespace Pevrane
