#pragma once

#include <cstdint>

namespace Engine {

/// The kinds of pulse that phones know by name. Each platform plays them as near as it can.
enum class HapticPreset : std::uint8_t {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// One pulse that the game asks the device for: a preset, or a short tap of its own strength.
struct HapticPulse {
    HapticPreset preset = HapticPreset::None;  ///< `None` for a transient
    float intensity = 0;                       ///< 0 to 1, for a transient
    float sharpness = 0;                       ///< 0 to 1, for a transient: sharper is shorter

    static HapticPulse Transient(float intensity, float sharpness) {
        return {HapticPreset::None, intensity, sharpness};
    }
    bool IsTransient() const { return preset == HapticPreset::None; }
    bool operator==(const HapticPulse&) const = default;
};

/// How a device without presets plays a pulse: as one rumble of a strength and a length.
struct Rumble {
    float strength = 0;  ///< 0 to 1
    std::uint32_t milliseconds = 0;

    static Rumble Of(const HapticPulse& pulse);
};

}  // namespace Engine
