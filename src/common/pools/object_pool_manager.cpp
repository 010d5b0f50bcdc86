/*
 * Gives each template a pool of its own, made on first use below the root transform. Create finds
 * the pool by template, through _template2pool; Destroy has only the object, so it asks the pools
 * in turn which of them made it.
 */
#include "common/pools/object_pool_manager.h"

#include "engine/scene/runtime.h"

namespace Pevrane::Common {

void ObjectPoolManager::Describe(Description<ObjectPoolManager>& type) {
    type.Constructor<Transform&, Container&>();
}

SceneObject& ObjectPoolManager::Create(Template& original, Vector3 position, Quaternion rotation) {
    return GetOrCreatePool(original).Instantiate(position, rotation);
}

void ObjectPoolManager::Destroy(SceneObject& object) {
    for (const Ref<ObjectPool>& pool : _pools) {
        if (pool && pool->Made(object)) return pool->Recycle(object);
    }
    object.Destroy();
}

void ObjectPoolManager::Prewarm(Template& original, int count) {
    ObjectPool& pool = GetOrCreatePool(original);
    // Copies in use do not count. With 5 wanted and 2 idle, 3 are made; with 2 wanted and 5 idle,
    // missing is -3 and 3 are destroyed.
    const int missing = count - pool.Count();
    if (missing > 0) {
        pool.Reserve(missing);
    } else {
        pool.Remove(-missing);
    }
}

void ObjectPoolManager::Clear() {
    for (const Ref<ObjectPool>& pool : _pools) {
        if (pool) pool->Clear();
    }
    _rootTransform->GetRuntime().Assets().UnloadUnused();
}

ObjectPool& ObjectPoolManager::GetOrCreatePool(Template& original) {
    // The lookup adds a null entry for a new template, and the same test replaces a pool that no
    // longer exists.
    Ref<ObjectPool>& pool = _template2pool[&original];
    if (!pool) pool = _pools.emplace_back(&CreatePool(original));
    return *pool;
}

ObjectPool& ObjectPoolManager::CreatePool(Template& original) {
    SceneManager& scenes = _rootTransform->GetRuntime().Scenes();
    ObjectPool& pool = scenes.CreateObject(original.Root().Name() + " Pool", _rootTransform.Get()).Add<ObjectPool>();
    pool.SetUp(original, _diContainer);
    return pool;
}

Routine ObjectPoolManager::InternalDestroy(Ref<SceneObject> object, float delay) {
    // The manager or the object may be gone after the wait. A plain `this` would not show that,
    // while a Ref can be tested.
    const Ref<ObjectPoolManager> self = this;
    co_await Seconds(delay);
    if (self && object) Destroy(*object);
}

}  // namespace Pevrane::Common
