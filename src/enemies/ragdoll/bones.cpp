/*
 * Gathers the bodies of one figure's ragdoll and switches a bone between loose and animated.
 */
#include "enemies/ragdoll/bones.h"

#include "core/entities/scene_object_entity.h"

namespace Pevrane {

Bones BonesOf(const SceneObject& object, const Rigidbody* mainBody) {
    const auto* owner = object.FindInParents<SceneObjectEntity>();
    Bones bones;
    for (Rigidbody* body : object.FindAllInChildren<Rigidbody>()) {
        // Comparing entities leaves out any body that has one of its own below the owner.
        if (body != mainBody && body->Object().FindInParents<SceneObjectEntity>() == owner) bones.emplace_back(body);
    }
    return bones;
}

void SetLoose(Rigidbody& bone, bool loose) {
    bone.SetKinematic(!loose);
    bone.SetDetectCollisions(loose);
}

}  // namespace Pevrane
