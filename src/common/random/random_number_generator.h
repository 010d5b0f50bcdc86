#pragma once

#include "common/random/hash_function.h"

namespace Pevrane::Common {

/// Every draw advances the generator once.
class RandomNumberGenerator {
public:
    virtual ~RandomNumberGenerator() = default;

    virtual std::uint32_t Next() = 0;

    float Value() { return BitsToValue(Next()); }
    int Range(int min, int max) { return BitsToRange(min, max, Next()); }
    float Range(float min, float max) { return BitsToRange(min, max, Next()); }
};

/// Marsaglia's xorshift32. A seed of zero gives zero for ever.
class XorShift final : public RandomNumberGenerator {
public:
    explicit XorShift(std::uint32_t seed) : _state(seed) {}

    std::uint32_t Next() override {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }

private:
    std::uint32_t _state;
};

}  // namespace Pevrane::Common
