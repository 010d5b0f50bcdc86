#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/particle_painter.h"
#include "engine/render/surface_programs.h"

namespace Engine {

class Runtime;

/// Draws what one camera sees: shadows, opaque surfaces, the sky, and then all that is blended.
class ScenePainter {
public:
    ScenePainter(Runtime& runtime, Gl::Device& device);

    /// Gives the list that is to be filled before painting.
    DrawList& Begin(const View& view);
    void Paint(const View& view, const Gl::Surface& surface);

private:
    void SendBones();
    void PaintShadowMap();
    void PaintSurfaces(Batches& batches, const View& view);
    void SetLight(const Gl::Program& program) const;
    void PaintSky(const View& view);

    Runtime& _runtime;
    Gl::Device& _device;
    DrawList _list;
    SurfacePrograms _programs;
    ParticlePainter _particles;
    Gl::Program _sky;
    Gl::Geometry _skyPart;  ///< of the picture, above the horizon
    Gl::Image _bones;
    Gl::Surface _shadowMap;
    std::optional<Matrix4> _sunViewProjection;
};

}  // namespace Engine
