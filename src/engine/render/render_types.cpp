/*
 * Makes the scene and asset types of the rendering code known to the type registry, and adds the
 * render world as the module that renderers and portals fetch from the runtime when they are
 * enabled or disabled.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/cameras/camera_director.h"
#include "engine/render/environment.h"
#include "engine/render/figures/figure.h"
#include "engine/render/occlusion_portal.h"
#include "engine/render/render_world.h"
#include "engine/render/repaint.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/runtime.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Model, Figure, Material, Texture, RenderTexture>();
    types.Add<Camera, Environment, MeshRenderer, SkinnedMeshRenderer, TrailRenderer, OcclusionPortal, Repaint>();
    types.Add<CameraDirector, VirtualCamera>();
    types.AddModule<RenderWorld>();
}

}  // namespace Engine
