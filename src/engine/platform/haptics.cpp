#include "engine/platform/haptics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

Rumble Rumble::Of(const HapticPulse& pulse) {
    if (pulse.IsTransient()) {
        const float sharpness = std::clamp(pulse.sharpness, 0.0f, 1.0f);
        // A sharp tap is short; a dull one lasts, as a soft thud does.
        const auto length = static_cast<std::uint32_t>(std::lround(40 - 30 * sharpness));
        return {std::clamp(pulse.intensity, 0.0f, 1.0f), length};
    }
    // In the order of the presets.
    constexpr std::array<Rumble, 9> presets{{
        {0.25f, 10},  // Selection
        {0.6f, 60},   // Success
        {0.7f, 80},   // Warning
        {0.9f, 120},  // Failure
        {0.35f, 15},  // LightImpact
        {0.6f, 25},   // MediumImpact
        {1.0f, 35},   // HeavyImpact
        {0.8f, 12},   // RigidImpact
        {0.45f, 40},  // SoftImpact
    }};
    return presets[static_cast<std::size_t>(pulse.preset)];
}

}  // namespace Engine
