#pragma once

#include <cctype>
#include <string>

#include "engine/math/vector.h"

namespace Engine {

/// `HandL` for `HandR` and the other way round. A name without a side stays as it is.
inline std::string OtherSide(std::string name) {
    if (name.size() < 2 || std::isupper(static_cast<unsigned char>(name[name.size() - 2]))) return name;
    char& side = name.back();
    if (side == 'L' || side == 'R') side = side == 'L' ? 'R' : 'L';
    return name;
}

/// Factors that exchange left and right: of a position, and of Euler angles or a quaternion's axis.
inline constexpr Vector3 mirrorPosition{-1, 1, 1};
inline constexpr Vector3 mirrorTurn{1, -1, -1};

}  // namespace Engine
