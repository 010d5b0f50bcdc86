#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// The sun, the sky and the fog. The one that was enabled last is in force.
class Environment final : public Behaviour {
public:
    static void Describe(Description<Environment>& type);

    /// While no scene has one, this is a stand-alone one with the default settings.
    static Environment& InForce(Runtime& runtime);

    void OnEnable() override;
    void OnDisable() override;

    Vector3 sunDirection{0.48f, 0.72f, -0.5f};  ///< toward the sun
    Color sunColor;
    Color shadeAbove = Color::Hex(0xB8CCFA);  ///< the light on pale surfaces in the shade that face up
    Color shadeBelow = Color::Hex(0xB3ADE0);
    float shadowDistance = 28;  ///< metres ahead of the camera; 0 for no shadows

    Color skyColor = Color::Hex(0x218CFF);
    Color horizonColor = Color::Hex(0xBDF0FF);

    Color fogColor = Color::Hex(0xBDF0FF);
    float fogStart = 14;  ///< metres
    float fogEnd = 95;
};

}  // namespace Engine
