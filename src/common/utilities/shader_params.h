#pragma once

#include <string_view>

/// The names by which materials know their properties.
namespace Pevrane::Common::ShaderParams {

inline constexpr std::string_view desaturate = "_Desaturate";
inline constexpr std::string_view alpha = "_Alpha";
inline constexpr std::string_view mainTexture = "_MainTex";
inline constexpr std::string_view color = "_Color";
inline constexpr std::string_view rampTexture = "_Ramp";
inline constexpr std::string_view rimTexture = "_RimRamp";

}  // namespace Pevrane::Common::ShaderParams
