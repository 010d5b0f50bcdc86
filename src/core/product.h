/*
 * Holds the product's name in one constant for all its users.
 */
#pragma once

namespace Pevrane {

inline constexpr const char* productName = "Kelvrim";

}  // namespace Pevrane
