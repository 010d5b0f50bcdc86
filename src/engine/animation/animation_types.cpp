/*
 * Adds the animation component and its asset types to the type registry in one call.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, AnimatorGraph, AnimationClip, PoseLibrary>();
}

}  // namespace Engine
