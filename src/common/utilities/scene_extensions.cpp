/*
 * Helpers that act on whole groups of objects or pick one out: layers, random clips, children by
 * name and siblings.
 */
#include "common/utilities/scene_extensions.h"

#include "common/sound/sound_random.h"

namespace Pevrane::Common {

void ZqEngineExtensions::ChangeLayersRecursively(SceneObject& sceneObject, Layer layer) {
    sceneObject.ForEachObject([layer](SceneObject& object) { object.SetLayer(layer); });
}

Ref<AudioClip> ZqEngineExtensions::GetRandom(std::span<const Ref<AudioClip>> clips) {
    return clips.empty() ? nullptr : clips[SoundRandom().Range(0, static_cast<int>(clips.size()))];
}

Transform* TransformExtensions::FindRecursive(Transform& transform, std::string_view name) {
    if (Transform* found = transform.FindChild(name)) return found;
    // Depth first, so a match deep under the first child comes before a shallower one under the
    // second.
    for (Transform* child : transform.Children()) {
        if (Transform* found = FindRecursive(*child, name)) return found;
    }
    return nullptr;
}

void TransformExtensions::SiblingsSetAcitve(const Transform& transform, bool isActive) {
    const Transform* parent = transform.Parent();
    // Without a parent nothing is switched. The size is read again each time, as switching a
    // sibling may run code that changes the children.
    for (std::size_t i = 0; parent && i < parent->Children().size(); ++i) {
        const Transform* sibling = parent->Children()[i];
        if (sibling != &transform) sibling->Object().SetActive(isActive);
    }
}

}  // namespace Pevrane::Common
