#pragma once

#include "common/lifecycle/component_cache.h"
#include "common/pools/object_pool_service.h"
#include "engine/scene/scene_manager.h"

namespace Pevrane::Common {

/// A pool for one template with a CanvasGroup. Its idle objects stay active, and are only made transparent.
class WorldUIPoolService final : public IObjectPoolService {
public:
    static void Describe(Description<WorldUIPoolService>& type);

    WorldUIPoolService(SceneManager& scenes, ComponentCache& componentCache);

    /// An idle object keeps its pose, whatever is asked for.
    SceneObject& Create(Template& original, Vector3 position = {}, Quaternion rotation = {}) override;
    void Destroy(SceneObject& object) override;
    /// Leaves at least `count` idle.
    void Prewarm(Template& original, int count) override;
    using IObjectPoolService::Prewarm;
    void Clear() override;

private:
    Transform& Root();
    void SetAlpha(SceneObject& object, float alpha);

    SceneManager& _scenes;
    ComponentCache& _componentCache;
    Ref<Transform> _root;
    std::vector<Ref<SceneObject>> _pool;
};

}  // namespace Pevrane::Common
