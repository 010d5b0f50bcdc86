/*
 * Adds the tween components and the module that advances tweens to the registry.
 */
#include "engine/tween/tween_types.h"

#include "engine/scene/runtime.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tween_world.h"

namespace Engine {

void RegisterTweenTypes(TypeRegistry& types) {
    types.Add<TweenAnimation, TweenPath>();
    types.AddModule<TweenWorld>();
}

}  // namespace Engine
