/*
 * Mixes input into 32-bit hashes. MurmurHash and XXHash eat a byte span from the front through
 * Take, so the span itself marks how far they are, and both finish in Avalanche; PcgHash mixes at
 * most two ints instead. Sums and products are unsigned and wrap modulo 2^32. The constants and
 * the order of steps define the results.
 */
#include "common/random/hashes.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Pevrane::Common {
namespace {

// Take reads little-endian, so an int comes back unchanged only if memory holds it that way: 1
// lies as 01 00 00 00.
static_assert(std::endian::native == std::endian::little, "numbers are hashed as they lie in memory");

using Bytes = std::span<const std::byte>;

constexpr std::uint32_t PRIME32_1 = 0x9E3779B1;
constexpr std::uint32_t PRIME32_2 = 0x85EBCA77;
constexpr std::uint32_t PRIME32_3 = 0xC2B2AE3D;
constexpr std::uint32_t PRIME32_4 = 0x27D4EB2F;
constexpr std::uint32_t PRIME32_5 = 0x165667B1;

/// Takes `count` bytes, or what is left, off the front as a little-endian number.
std::uint32_t Take(Bytes& bytes, std::size_t count = 4) {
    count = std::min(count, bytes.size());
    std::uint32_t word = 0;
    // Bytes 01 02 give 0x0201; an empty span gives 0.
    for (std::size_t i = 0; i < count; ++i) word |= std::to_integer<std::uint32_t>(bytes[i]) << 8 * i;
    bytes = bytes.subspan(count);
    return word;
}

std::uint32_t ScrambleBlock(std::uint32_t block) {
    return std::rotl(block * 0xCC9E2D51, 15) * 0x1B873593;
}

std::uint32_t Avalanche(std::uint32_t hash, int firstShift, std::uint32_t first, std::uint32_t second) {
    hash = (hash ^ hash >> firstShift) * first;
    hash = (hash ^ hash >> 13) * second;
    return hash ^ hash >> 16;
}

std::uint32_t CalcSubHash(std::uint32_t value, std::uint32_t word) {
    return std::rotl(value + word * PRIME32_2, 13) * PRIME32_1;
}

std::uint32_t TakeStripes(Bytes& bytes, std::uint32_t seed) {
    std::array lanes{seed + PRIME32_1 + PRIME32_2, seed + PRIME32_2, seed, seed - PRIME32_1};
    while (bytes.size() >= 16) {
        for (std::uint32_t& lane : lanes) lane = CalcSubHash(lane, Take(bytes));
    }
    return std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18);
}

/// A rotation whose right shift drags the sign bit along.
std::uint32_t RotateSigned(std::uint32_t value, int count) {
    // With the top bit set the two halves overlap: 0x80000000 by 5 gives 0xFFFFFFF0, where a plain
    // rotation gives 0x10. `count` must lie within 1 to 31.
    return value << count ^ static_cast<std::uint32_t>(static_cast<std::int32_t>(value) >> (32 - count));
}

}  // namespace

std::uint32_t MurmurHash::GetHash(Bytes data) const {
    const auto length = static_cast<std::uint32_t>(data.size());
    std::uint32_t hash = _seed;
    while (data.size() >= 4) hash = std::rotl(hash ^ ScrambleBlock(Take(data)), 13) * 5 + 0xE6546B64;
    // At most three bytes are left here. With none, Take gives 0, ScrambleBlock keeps it 0, and
    // only the length is mixed in.
    return Avalanche(hash ^ ScrambleBlock(Take(data)) ^ length, 16, 0x85EBCA6B, 0xC2B2AE35);
}

std::uint32_t XXHash::GetHash(Bytes data) const {
    // The length must be read before TakeStripes shortens the span.
    std::uint32_t hash = static_cast<std::uint32_t>(data.size());
    hash += data.size() >= 16 ? TakeStripes(data, _seed) : _seed + PRIME32_5;
    while (data.size() >= 4) hash = std::rotl(hash + Take(data) * PRIME32_3, 17) * PRIME32_4;
    while (!data.empty()) hash = std::rotl(hash + Take(data, 1) * PRIME32_5, 11) * PRIME32_1;
    return Avalanche(hash, 15, PRIME32_2, PRIME32_3);
}

std::uint32_t PcgHash::GetHash(std::span<const int> data) const {
    if (data.empty()) throw std::out_of_range("PcgHash needs a number to hash");
    std::uint32_t i = data[0];
    // One number therefore hashes like that number followed by 0.
    std::uint32_t j = data.size() > 1 ? data[1] : 0;
    for (int round = 0; round < 3; ++round) {
        i = RotateSigned((i ^ 0xCAFEBABE) + (j ^ 0xFACEB00C), 23);
        // Uses the `i` just computed, so these two lines cannot be swapped.
        j = RotateSigned((i ^ 0xDEADBEEF) + (j ^ 0x8BADF00D), 5);
    }
    return i ^ j;
}

}  // namespace Pevrane::Common
