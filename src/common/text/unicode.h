#pragma once

#include <string>
#include <string_view>

namespace Pevrane::Common {

/// The text with a replacement mark for each byte that is not part of valid UTF-8.
std::string Mended(std::string_view text);

/// The mended text in capitals.
std::string ToUpper(std::string_view text);

}  // namespace Pevrane::Common
