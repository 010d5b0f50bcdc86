#pragma once

namespace Engine {

template <class E>
class EnumDescription;

enum class ForceMode {
    Force,           ///< newtons, for the length of one step
    Acceleration,    ///< metres per second squared, for the length of one step
    Impulse,         ///< newton seconds
    VelocityChange,  ///< metres per second
};
void Describe(EnumDescription<ForceMode>& type);

}  // namespace Engine
