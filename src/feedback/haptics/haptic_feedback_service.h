#pragma once

#include "engine/assets/record.h"
#include "engine/inject/container.h"
#include "feedback/haptics/haptic_feedback_config.h"

class Contexts;

namespace Pevrane {

class TimerService;

/// Where the game's vibrations go.
class IHapticFeedbackService {
public:
    virtual ~IHapticFeedbackService() = default;

    /// One preset pulse.
    virtual void Haptic(HapticFeedbcakType type) = 0;
    /// One short pulse; both values from 0 to 1.
    virtual void Transient(float intensity, float sharpness) = 0;
    virtual void Burst(const HapticBurst& burst) = 0;
};

/// Feels nothing, whatever it is asked.
class DummyHapticFeedbackService final : public IHapticFeedbackService {
public:
    static void Describe(Description<DummyHapticFeedbackService>& type);

    explicit DummyHapticFeedbackService(Contexts& contexts) : _contexts(contexts) {}

    void Haptic(HapticFeedbcakType) override { IsDisabled(); }
    void Transient(float, float) override { IsDisabled(); }
    void Burst(const HapticBurst&) override { IsDisabled(); }

private:
    bool IsDisabled() const;

    Contexts& _contexts;
};

/// Plays on the platform's haptics, unless the player has switched them off. A burst's later pulses wait on timers of
/// real time, so they end with the level.
class DeviceHapticFeedbackService final : public IHapticFeedbackService, public Referable {
public:
    static void Describe(Description<DeviceHapticFeedbackService>& type);

    DeviceHapticFeedbackService(Contexts& contexts, TimerService& timers, Runtime& runtime)
        : _contexts(contexts), _timers(timers), _runtime(runtime) {}

    void Haptic(HapticFeedbcakType type) override;
    void Transient(float intensity, float sharpness) override;
    void Burst(const HapticBurst& burst) override;

private:
    bool IsDisabled() const;

    Contexts& _contexts;
    TimerService& _timers;
    Runtime& _runtime;
};

/// Binds the silent service, or the device's where `device` is set.
class HapticFeedbackInstaller final : public Record, public Installer {
public:
    static void Describe(Description<HapticFeedbackInstaller>& type);

    void InstallBindings(Container& container) override;

    bool device = false;
};

}  // namespace Pevrane
