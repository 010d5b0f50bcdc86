/*
 * Pins the hash functions and the random generator to fixed numbers, so that a change in their
 * output, and with it in everything derived from a seed, shows at once. The Murmur and XX tests
 * share one template that feeds texts as bytes, while the Wang, Pcg and range tests call the
 * hashes with integers.
 */
#include "common/random/hashes.h"

#include <climits>

#include <gtest/gtest.h>

#include "common/random/random_number_generator.h"

namespace Pevrane::Common {
namespace {

struct PublishedValue {
    std::string_view text;
    std::uint32_t seed;
    std::uint32_t hash;
};

constexpr std::string_view fox = "The quick brown fox jumps over the lazy dog";

// Hashes the bytes of each text with its own seed and names the text when a value differs.
template <class Hash>
void ExpectValues(std::initializer_list<PublishedValue> values) {
    for (const auto& [text, seed, hash] : values) {
        EXPECT_EQ(Hash(seed).GetHash(std::as_bytes(std::span(text))), hash) << text;
    }
    // A single integer must hash like its four bytes with the lowest first: 0x61 is 'a' and 0x64
    // is 'd', so the number reads as "abcd".
    EXPECT_EQ(Hash(9).GetHash(0x64636261), Hash(9).GetHash(std::as_bytes(std::span(std::string_view("abcd")))));
}

TEST(HashesTest, WangAndPcgGiveTheirValues) {
    const WangHash wang(3);
    EXPECT_EQ(wang.GetHash(std::span<const int>()), 2278584254u);
    EXPECT_EQ(wang.GetHash(0), 41021378u);
    EXPECT_EQ(wang.GetHash(1), 423914452u);
    EXPECT_EQ(wang.GetHash(2), 1384758646u);
    EXPECT_EQ(wang.GetHash(1, 2), 3434145123u);
    EXPECT_EQ(WangDoubleHash(3).GetHash(5), 3288066638u);

    EXPECT_EQ(PcgHash().GetHash(1, 2, 3), 968051712u);
    EXPECT_EQ(PcgHash().GetHash(-7), 4238370840u);
    // Pcg refuses an empty span, whereas Wang above gives a value for it.
    EXPECT_THROW(PcgHash().GetHash(std::span<const int>()), std::out_of_range);
}

TEST(HashesTest, MurmurGivesItsPublishedValues) {
    // The algorithm reads blocks of four bytes, so "a", "ab" and "abc" cover the three lengths of
    // a remainder. The 0xFF bytes would show a sign extension.
    ExpectValues<MurmurHash>({{"", 0, 0},
                              {"", 1, 0x514E28B7},
                              {"", 0xFFFFFFFF, 0x81F16F39},
                              {"\xFF\xFF\xFF\xFF", 0, 0x76293B50},
                              {"a", 0x9747B28C, 0x7FA09EA6},
                              {"ab", 0x9747B28C, 0x74875592},
                              {"abc", 0x9747B28C, 0xC84A62DD},
                              {"Hello, world!", 0x9747B28C, 0x24884CBA},
                              {fox, 0x9747B28C, 0x2FA826CD}});
}

TEST(HashesTest, XXGivesItsPublishedValues) {
    // Texts of 16 bytes or more go through the stripe loop, which the two sentences reach with 39
    // and 43 bytes; the short ones skip it.
    ExpectValues<XXHash>({{"", 0, 0x02CC5D05},
                          {"", 0x9E3779B1, 0x36B78AE7},
                          {"a", 0, 0x550D7456},
                          {"abc", 0, 0x32D153FF},
                          {"Nobody inspects the spammish repetition", 0, 0xE2293B2F},
                          {fox, 0, 0xE85EA4DE}});
}

TEST(HashesTest, RangesWrapInsteadOfOverflowing) {
    const WangHash wang(3);
    EXPECT_EQ(wang.Range(0, INT_MAX, 0), 41021378);
    // The hash of (1, 2) is 3434145123; its remainder by the width 10 is 3, and -5 + 3 is -2.
    EXPECT_EQ(wang.Range(-5, 5, 1, 2), -2);
    // With the bounds reversed the remainder is still added to the first one: 41021378 leaves 8 by
    // 10, hence 18.
    EXPECT_EQ(wang.Range(10, 0, 0), 18);
    EXPECT_EQ(wang.Range(4, 4, 0), 4);
    // The width wraps to -1, which leaves no remainder, so the result is the lower bound.
    EXPECT_EQ(wang.Range(INT_MIN, INT_MAX, 0), INT_MIN);
    // The sum passes INT_MAX and goes on from INT_MIN, one step of the 41021378 being spent on the
    // wrap.
    EXPECT_EQ(wang.Range(INT_MAX, 0, 0), INT_MIN + 41021377);
    EXPECT_NEAR(wang.Value(1, 2), 0.799574f, 1e-6f);
    EXPECT_NEAR(wang.Range(10.0f, 20.0f, 1, 2), 17.99574f, 1e-5f);
}

TEST(HashesTest, XorShiftAdvancesOncePerDraw) {
    XorShift generator(1);
    // The first draw from seed 1 is 270369, below the width and so unchanged. Next must then give
    // the second draw, which shows that Range used up just one.
    EXPECT_EQ(generator.Range(0, 1'000'000), 270369);
    EXPECT_EQ(generator.Next(), 67634689u);
    // Shifts and exclusive ors of zero stay zero, so this seed never leaves it.
    EXPECT_EQ(XorShift(0).Next(), 0u);
}

}  // namespace
}  // namespace Pevrane::Common
