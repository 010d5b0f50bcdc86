#pragma once

#include "common/random/hash_function.h"

namespace Pevrane::Common {

/// Thomas Wang's integer hash, applied `rounds` times to the seed and after folding in each number.
template <int rounds>
class RepeatedWangHash final : public HashFunction {
public:
    explicit RepeatedWangHash(int seedValue) : _seed(GetHashOfInt(seedValue)) {}

    using HashFunction::GetHash;
    std::uint32_t GetHash(std::span<const int> data) const override {
        std::uint32_t hash = _seed;
        for (const int number : data) hash = GetHashOfInt(hash ^ number);
        return hash;
    }

    /// Without the seed.
    static constexpr std::uint32_t GetHashOfInt(std::uint32_t data) {
        for (int round = 0; round < rounds; ++round) {
            data = (data ^ 61 ^ data >> 16) * 9;
            data = (data ^ data >> 4) * 0x27D4EB2D;
            data ^= data >> 15;
        }
        return data;
    }

private:
    std::uint32_t _seed;
};

using WangHash = RepeatedWangHash<1>;
using WangDoubleHash = RepeatedWangHash<2>;

/// MurmurHash3 in its 32-bit form. Numbers hash as their little-endian bytes do.
class MurmurHash final : public HashFunction {
public:
    explicit MurmurHash(std::uint32_t seed) : _seed(seed) {}

    using HashFunction::GetHash;
    std::uint32_t GetHash(std::span<const int> data) const override { return GetHash(std::as_bytes(data)); }
    std::uint32_t GetHash(std::span<const std::byte> data) const;

private:
    std::uint32_t _seed;
};

/// xxHash32. Numbers hash as their little-endian bytes do.
class XXHash final : public HashFunction {
public:
    explicit XXHash(std::uint32_t seed) : _seed(seed) {}

    using HashFunction::GetHash;
    std::uint32_t GetHash(std::span<const int> data) const override { return GetHash(std::as_bytes(data)); }
    std::uint32_t GetHash(std::span<const std::uint32_t> data) const { return GetHash(std::as_bytes(data)); }
    std::uint32_t GetHash(std::span<const std::byte> data) const;

private:
    std::uint32_t _seed;
};

/// A hash of one or two numbers, without a seed. It ignores any further ones and throws for none.
class PcgHash final : public HashFunction {
public:
    using HashFunction::GetHash;
    std::uint32_t GetHash(std::span<const int> data) const override;
};

}  // namespace Pevrane::Common
