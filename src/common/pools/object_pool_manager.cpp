#include "common/pools/object_pool_manager.h"

#include "engine/scene/runtime.h"

namespace Pevrane::Common {

void ObjectPoolManager::Describe(Description<ObjectPoolManager>& type) {
    type.Constructor<Transform&, Container&>();
}

SceneObject& ObjectPoolManager::Create(Template& original, Vector3 position, Quaternion rotation) {
    ObjectPool& pool = GetOrCreatePool(original);
    SceneObject& object = pool.Instantiate(position, rotation);
    _instance2pool[object.Id()] = &pool;
    return object;
}

void ObjectPoolManager::Destroy(SceneObject& object) {
    const auto found = _instance2pool.find(object.Id());
    if (found != _instance2pool.end() && found->second) {
        found->second->Recycle(object);
    } else {
        object.Destroy();
    }
}

void ObjectPoolManager::Prewarm(Template& original, int count) {
    ObjectPool& pool = GetOrCreatePool(original);
    const int missing = count - pool.Count();
    if (missing > 0) {
        pool.Reserve(missing, _instance2pool);
    } else {
        pool.Remove(-missing, _instance2pool);
    }
}

void ObjectPoolManager::Clear() {
    for (const Ref<ObjectPool>& pool : _pools) pool->Clear();
    _rootTransform->GetRuntime().Assets().UnloadUnused();
}

ObjectPool& ObjectPoolManager::GetOrCreatePool(Template& original) {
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
    const Ref<ObjectPoolManager> self = this;
    co_await Seconds(delay);
    if (self && object) Destroy(*object);
}

}  // namespace Pevrane::Common
