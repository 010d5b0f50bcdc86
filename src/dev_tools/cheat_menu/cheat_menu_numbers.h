#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace Pevrane {

// The menu's fields take what a tester types: a field that does not read as what it wants changes nothing.

std::optional<int> ReadWholeNumber(std::string_view text);
std::optional<float> ReadDecimal(std::string_view text);
/// Exactly six hexadecimal digits of red, green and blue, without a "#". Always opaque.
std::optional<Color> ReadHexColor(std::string_view text);

/// As short as it can be, such as "1.8" or "100".
std::string NumberText(float value);
/// Six upper-case digits.
std::string HexText(Color color);

}  // namespace Pevrane
