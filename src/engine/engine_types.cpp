/*
 * Fills one registry by handing it to the registration function of each folder included here, in
 * the fixed order of the calls. Nothing is discovered by itself: a further folder needs both its
 * header and a call in this list.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/canvas/canvas_types.h"
#include "engine/console/console_types.h"
#include "engine/navigation/navigation_types.h"
#include "engine/particles/particle_types.h"
#include "engine/physics/physics_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/render_types.h"
#include "engine/tween/tween_types.h"
#include "engine/video/video_types.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterTweenTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterParticleTypes(types);
    RegisterAnimationTypes(types);
    RegisterRenderTypes(types);
    RegisterCanvasTypes(types);
    RegisterAudioTypes(types);
    RegisterConsoleTypes(types);
    RegisterVideoTypes(types);
}

}  // namespace Engine
