#pragma once

#include <cstdint>

namespace Engine {

/// One of the up to 32 kinds of object named in config/layers, by which physics and cameras choose.
struct Layer {
    static constexpr int count = 32;

    int index = 0;

    bool operator==(const Layer&) const = default;
};

/// A set of layers. Starts empty.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << (layer.index & (Layer::count - 1))}; }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
