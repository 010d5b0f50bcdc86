#pragma once

#include "common/pools/object_pool.h"
#include "common/pools/object_pool_service.h"
#include "engine/tasks/routine.h"

namespace Pevrane::Common {

/// Keeps a pool for each template below one root. An object that is not from a pool is destroyed when it is given back.
class ObjectPoolManager final : public Referable, public IObjectPoolService {
public:
    static void Describe(Description<ObjectPoolManager>& type);

    ObjectPoolManager(Transform& root, Container& container) : _rootTransform(&root), _diContainer(container) {}

    SceneObject& Create(Template& original, Vector3 position = {}, Quaternion rotation = {}) override;
    void Destroy(SceneObject& object) override;
    /// Makes or destroys copies until exactly `count` are idle.
    void Prewarm(Template& original, int count) override;
    using IObjectPoolService::Prewarm;
    void Clear() override;

    ObjectPool& GetOrCreatePool(Template& original);
    /// In order of creation.
    std::span<const Ref<ObjectPool>> Pools() const { return _pools; }

    /// Gives the object back after scaled seconds.
    Routine InternalDestroy(Ref<SceneObject> object, float delay);

private:
    ObjectPool& CreatePool(Template& original);

    Ref<Transform> _rootTransform;
    Container& _diContainer;
    std::vector<Ref<ObjectPool>> _pools;
    std::unordered_map<Ref<Template>, Ref<ObjectPool>> _template2pool;
};

}  // namespace Pevrane::Common
