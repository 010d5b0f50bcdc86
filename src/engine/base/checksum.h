#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Engine {

/// A running 64-bit FNV-1a hash, the same in every process.
class Checksum {
public:
    constexpr Checksum& Add(std::string_view bytes) {
        for (const char byte : bytes) _value = (_value ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
        return *this;
    }

    /// Adds the bytes of a value that has no padding.
    template <class T>
    Checksum& AddValue(const T& value) {
        static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
        return Add({reinterpret_cast<const char*>(&value), sizeof value});
    }

    constexpr std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xCBF29CE484222325;
};

}  // namespace Engine
