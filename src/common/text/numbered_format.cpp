/*
 * Expands numbered placeholders in a text. FormatNumbered walks the format and hands the inside of
 * each pair of braces to Fill, which picks the argument and lets Show print it. For a number with
 * a pattern, WithDecimals first rounds to the most decimals allowed, then Fit trims and pads the
 * digits.
 */
#include "common/text/numbered_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "engine/base/error.h"

namespace Pevrane::Common {
namespace {

using Engine::Error;

/// What a pattern such as "000.0#" asks of a number.
struct Digits {
    std::size_t whole = 0;
    std::size_t leastDecimals = 0;
    std::size_t mostDecimals = 0;
};

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

Digits ReadPattern(std::string_view pattern) {
    const auto [whole, decimals] = SplitAt(pattern, '.');
    if (whole.find_first_not_of("0#") != whole.npos || decimals.find_first_not_of("0#") != decimals.npos) {
        throw Error("'{}' is not a pattern of digits such as 000.00", pattern);
    }
    // For "#00.0#" this gives 2 whole digits, at least 1 decimal and at most 2. Without any '0'
    // the minimum yields 0 whole digits, and npos + 1 wraps around to 0 decimals.
    return {whole.size() - std::min(whole.find('0'), whole.size()), decimals.rfind('0') + 1, decimals.size()};
}

// Whole numbers stay out of floating point, which would lose digits beyond 2^53. With 0 decimals
// the result ends in a point, which Fit removes.
std::string WithDecimals(std::int64_t number, std::size_t decimals) {
    return fmt::format("{}.{}", number, std::string(decimals, '0'));
}

/// Rounds halves away from zero, as people expect, which printing alone does not.
std::string WithDecimals(double number, std::size_t decimals) {
    // 0.125 with two decimals becomes 12.5, then 13, then 0.13, where printing alone gives 0.12.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(number * scale) / scale;
    // Adding 0.0 turns a negative zero positive, so -0.001 shows as 0.00 without a sign. A number
    // too large to scale is printed unrounded.
    return fmt::format("{:.{}f}", std::isfinite(rounded) ? rounded + 0.0 : number, decimals);
}

std::string Fit(std::string_view number, Digits digits) {
    const bool negative = number.starts_with('-');
    auto [whole, decimals] = SplitAt(number.substr(negative), '.');
    // A lone zero counts as no digit, and padding restores it if the pattern asks: 0.5 gives .50
    // for "#.00" but 0.50 for "0.00".
    if (whole == "0") whole = {};
    while (decimals.size() > digits.leastDecimals && decimals.ends_with('0')) decimals.remove_suffix(1);
    // The sign stays outside the padding: -7.5 with "000.0#" becomes -007.5.
    return fmt::format("{}{:0>{}}{}{}", negative ? "-" : "", whole, digits.whole, decimals.empty() ? "" : ".",
                       decimals);
}

template <class Value>
std::string Show(Value value, std::string_view pattern) {
    if constexpr (std::is_arithmetic_v<Value>) {
        if (!pattern.empty() && std::isfinite(value)) {
            const Digits digits = ReadPattern(pattern);
            return Fit(WithDecimals(value, digits.mostDecimals), digits);
        }
    }
    return fmt::format("{}", value);
}

std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const auto [number, pattern] = SplitAt(placeholder, ':');
    std::size_t index = 0;
    const auto [end, failure] = std::from_chars(number.begin(), number.end(), index);
    // Checking the end refuses an index such as "1x", of which from_chars would accept the 1.
    if (failure != std::errc{} || end != number.end() || index >= arguments.size()) {
        throw Error("the placeholder {{{}}} names none of the {} arguments", placeholder, arguments.size());
    }
    return std::visit([&](auto value) { return Show(value, pattern); }, arguments[index]);
}

}  // namespace

std::string FormatNumbered(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (std::string_view rest = format; !rest.empty();) {
        std::size_t used = 1;
        // Doubled braces are tested first, or "{{" would be taken for the start of a placeholder.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest[used++];
        } else if (rest[0] != '{' && rest[0] != '}') {
            result += rest[0];
        } else if (const std::size_t close = rest.find('}'); close != 0 && close != rest.npos) {
            result += Fill(rest.substr(1, close - 1), arguments);
            // For "{0:00}" the closing brace is at 5, so 6 characters are consumed.
            used += close;
        } else {
            throw Error("the format '{}' has a brace without a partner", format);
        }
        rest.remove_prefix(used);
    }
    return result;
}

}  // namespace Pevrane::Common
