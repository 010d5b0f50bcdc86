#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace Engine {

/// Draws the ParticleSystem of its object on the canvas instead of in the world. Disabling it hides the particles.
class CanvasParticles final : public Graphic {
public:
    static void Describe(Description<CanvasParticles>& type);

    void OnCreate() override;
    void Paint(CanvasPainter& painter) override;

    Ref<Sprite> sprite;  ///< shown in place of the system's shape
};

}  // namespace Engine
