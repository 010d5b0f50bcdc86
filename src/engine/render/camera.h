#pragma once

#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// What a camera shows where there is nothing.
enum class Backdrop {
    Sky,
    Plain,  ///< its background colour
    Keep,   ///< what earlier cameras drew
};
void Describe(EnumDescription<Backdrop>& backdrops);

/// Looks along its object's forward axis. Only drawing needs GL.
class Camera final : public Behaviour {
public:
    static void Describe(Description<Camera>& type);

    /// The newest live camera tagged "MainCamera", else the first that draws to the screen, else null.
    static Camera* Main(Runtime& runtime);

    void OnEnable() override;
    void OnDisable() override;

    /// Pixels of its target, or of the screen.
    Vector2 ViewSize() const;
    /// The pixels that a metre covers at a metre's distance.
    float FocalLength() const;
    /// The ray starts on the near plane.
    Ray ScreenPointToRay(Vector2 pixel) const;
    /// Pixels from the bottom left, and in z the metres in front of the camera. What is behind comes out mirrored.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 pixelAndDepth) const;
    /// From the world to GL's clip space.
    Matrix4 ViewProjection() const;

    float fieldOfView = 70;  ///< degrees, from bottom to top
    float nearPlane = 0.05f;
    float farPlane = 300;
    LayerMask layers = LayerMask::All();
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = Color::Hex(0xBDF0FF);
    int order = 0;  ///< cameras draw from the lowest up
    bool shadows = true;
    Ref<RenderTexture> target;  ///< null for the screen
};

}  // namespace Engine
