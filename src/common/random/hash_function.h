#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Pevrane::Common {

/// Spreads 32 random bits over 0..1. Only rounding reaches 1.
constexpr float BitsToValue(std::uint32_t bits) {
    return static_cast<float>(bits) * 0x1p-32f;
}

/// From `min` up to, but not including, `max`; `min` for equal bounds.
constexpr int BitsToRange(int min, int max, std::uint32_t bits) {
    const std::int64_t width = static_cast<std::int32_t>(std::int64_t{max} - min);
    return width == 0 ? min : static_cast<int>(min + bits % width);
}

constexpr float BitsToRange(float min, float max, std::uint32_t bits) {
    return (max - min) * static_cast<float>(bits) * 0x1p-32f + min;
}

/// Random-looking numbers that depend on nothing but the input, on every device.
class HashFunction {
public:
    virtual ~HashFunction() = default;

    virtual std::uint32_t GetHash(std::span<const int> data) const = 0;
    std::uint32_t GetHash(int data) const { return GetHash(std::array{data}); }
    std::uint32_t GetHash(int x, int y) const { return GetHash(std::array{x, y}); }
    std::uint32_t GetHash(int x, int y, int z) const { return GetHash(std::array{x, y, z}); }

    // `data` is what any form of GetHash takes.
    float Value(const auto&... data) const { return BitsToValue(GetHash(data...)); }
    int Range(int min, int max, const auto&... data) const { return BitsToRange(min, max, GetHash(data...)); }
    float Range(float min, float max, const auto&... data) const { return BitsToRange(min, max, GetHash(data...)); }
};

}  // namespace Pevrane::Common
