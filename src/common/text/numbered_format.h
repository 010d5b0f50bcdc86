#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Pevrane::Common {

using FormatArgument = std::variant<std::int64_t, float, double, std::string_view>;

/// Fills numbered placeholders: `{0}`, or `{0:000.00}` to give a number at least three whole digits and exactly two
/// decimals. A '#' in place of a '0' is a digit that is left out when it is a needless zero. `{{` and `}}` stand for
/// braces. Throws for a malformed format and for a placeholder without an argument.
std::string FormatNumbered(std::string_view format, std::initializer_list<FormatArgument> arguments);

}  // namespace Pevrane::Common
