#pragma once

#include "engine/scene/scene_object.h"
#include "generated/engine_names.h"

namespace Engine {
class AudioClip;
}

namespace Pevrane::Common {

namespace ZqEngineExtensions {

inline bool Contains(LayerMask mask, Layer layer) {
    return mask.Contains(layer);
}
void ChangeLayersRecursively(SceneObject& sceneObject, Layer layer);
/// Null when there are none. The draw has no effect on the random numbers of play.
Ref<AudioClip> GetRandom(std::span<const Ref<AudioClip>> clips);

}  // namespace ZqEngineExtensions

namespace SceneObjectExt {

inline bool IsLayer(const SceneObject& sceneObject, LayerMask layerMask) {
    return layerMask.Contains(sceneObject.GetLayer());
}

}  // namespace SceneObjectExt

namespace TransformExtensions {

/// Prefers a direct child to anything deeper. Null when there is none.
Transform* FindRecursive(Transform& transform, std::string_view name);
/// Switches all other children of its parent.
void SiblingsSetAcitve(const Transform& transform, bool isActive);
inline std::string GetScenePath(const Transform& current) {
    return current.Object().Path();
}

}  // namespace TransformExtensions

}  // namespace Pevrane::Common
