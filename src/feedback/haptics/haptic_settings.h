#pragma once

namespace Pevrane::HapticKeys {

/// True once the player has switched vibration off; a fresh install vibrates.
inline constexpr const char* disabled = "zq.hapticFeedbackDisabled";

}  // namespace Pevrane::HapticKeys
