/*
 * Hands out UI objects from a queue of idle ones and takes them back, showing and hiding them
 * through their CanvasGroup. Create takes from the front and instantiates only when nothing is
 * idle, while Destroy appends to the back, so the object idle longest is reused first. Entries can
 * go null while they wait, which Create and Clear both allow for.
 */
#include "common/pools/world_ui_pool_service.h"

#include "engine/canvas/canvas.h"

namespace Pevrane::Common {

void WorldUIPoolService::Describe(Description<WorldUIPoolService>& type) {
    type.Constructor<SceneManager&, ComponentCache&>();
}

WorldUIPoolService::WorldUIPoolService(SceneManager& scenes, ComponentCache& componentCache)
    : _scenes(scenes), _componentCache(componentCache) {
    Root();
}

SceneObject& WorldUIPoolService::Create(Template& original, Vector3 position, Quaternion rotation) {
    std::erase(_pool, nullptr);
    if (_pool.empty()) _pool.emplace_back(&_scenes.Instantiate(original, {&Root(), position, rotation}));
    SceneObject& object = *_pool.front();
    _pool.erase(_pool.begin());
    SetAlpha(object, 1);
    return object;
}

void WorldUIPoolService::Destroy(SceneObject& object) {
    // A second return of the same object is ignored; queued twice, it would be handed to two
    // callers.
    if (std::ranges::count(_pool, Ref(&object)) > 0) return;
    SetAlpha(object, 0);
    _pool.emplace_back(&object);
}

void WorldUIPoolService::Prewarm(Template& original, int count) {
    // All are taken before any goes back. With an empty pool, returning each at once would reuse a
    // single object.
    std::vector<SceneObject*> objects;
    for (int i = 0; i < count; ++i) objects.push_back(&Create(original));
    for (SceneObject* object : objects) Destroy(*object);
}

void WorldUIPoolService::Clear() {
    for (const Ref<SceneObject>& object : std::exchange(_pool, {})) {
        if (object) object->Destroy();
    }
}

// The root goes with the scene that was active when it was made, and the service lives on.
Transform& WorldUIPoolService::Root() {
    if (!_root) _root = &_scenes.CreateObject("World UI Pool").GetTransform();
    return *_root;
}

void WorldUIPoolService::SetAlpha(SceneObject& object, float alpha) {
    CanvasGroup* group = _componentCache.GetComponent<CanvasGroup>(object);
    if (!group) throw Error("{} needs a CanvasGroup to be pooled", object.Path());
    group->SetAlpha(alpha);
}

}  // namespace Pevrane::Common
