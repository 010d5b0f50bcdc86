/*
 * Keeps a set of component indices as bits in a fixed array of 64-bit words. The tests between
 * sets combine the arrays word by word, and a visit takes the set bits from the lowest up, so the
 * order never depends on the order of insertion.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A set of the component indices of one context.
class ComponentSet {
public:
    static constexpr int capacity = 256;

    // No index is checked: it must lie from 0 to 255. Index 70 is bit 6 of word 1.
    constexpr bool Contains(int index) const { return (_words[Word(index)] & Bit(index)) != 0; }
    constexpr void Insert(int index) { _words[Word(index)] |= Bit(index); }
    constexpr void Erase(int index) { _words[Word(index)] &= ~Bit(index); }

    bool IsEmpty() const { return !Intersects(*this); }
    bool Intersects(const ComponentSet& other) const {
        std::uint64_t shared = 0;
        for (int word = 0; word < wordCount; ++word) shared |= _words[word] & other._words[word];
        return shared != 0;
    }
    // An empty `other` is included in any set.
    bool Includes(const ComponentSet& other) const {
        std::uint64_t missing = 0;
        for (int word = 0; word < wordCount; ++word) missing |= ~_words[word] & other._words[word];
        return missing == 0;
    }

    /// Calls `visit(index)` in ascending order.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int word = 0; word < wordCount; ++word) {
            // The step clears the lowest set bit: 0b1100 becomes 0b1000, then 0.
            for (std::uint64_t left = _words[word]; left != 0; left &= left - 1) {
                visit(word * 64 + std::countr_zero(left));
            }
        }
    }

    /// "Dead, Health", or the numbers when there are no names.
    std::string ToString(const std::string_view* names) const;

    bool operator==(const ComponentSet&) const = default;

private:
    static constexpr int wordCount = capacity / 64;
    static constexpr unsigned Word(unsigned index) { return index / 64; }
    static constexpr std::uint64_t Bit(unsigned index) { return std::uint64_t{1} << index % 64; }

    std::uint64_t _words[wordCount] = {};
};

}  // namespace Engine
