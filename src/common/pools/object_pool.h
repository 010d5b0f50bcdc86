#pragma once

#include <unordered_map>

#include "engine/scene/scene.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// The copies of one template. Idle ones wait, inactive, below the pool's object, and the oldest goes out first.
class ObjectPool final : public Component {
public:
    /// Broadcast to a copy when it is handed out.
    static constexpr std::string_view START = "StartPooled";
    /// Broadcast to a copy, inactive parts included, when it comes back.
    static constexpr std::string_view DESTROY = "DestroyPooled";

    /// `container` injects the copies.
    void SetUp(Template& original, Container& container);

    Template& GetTemplate() const { return *_template; }
    Transform& TemplateTransform() const { return _template->Root().GetTransform(); }
    /// How many copies are idle.
    int Count() const;
    /// How many copies it has made, less those that `Remove` took away.
    int HighWaterMark() const { return _highWaterMark; }

    /// Whether the object is one of its copies, idle or not.
    bool Made(const SceneObject& object) const { return _isBack.contains(object.Id()); }

    /// With `reserve`, makes a new copy and leaves it idle.
    SceneObject& Instantiate(Vector3 position, Quaternion rotation, bool reserve = false);
    /// Does nothing for one that is already idle.
    void Recycle(SceneObject& object);

    void Reserve(int count);
    void Remove(int count);
    void Clear();

private:
    /// Null when none is idle.
    SceneObject* TakeOldest();

    Ref<Template> _template;
    Container* _diContainer = nullptr;
    std::vector<Ref<SceneObject>> _idle;
    std::unordered_map<int, bool> _isBack;  ///< by id; set from the moment that a copy is being given back
    int _highWaterMark = 0;
};

}  // namespace Pevrane::Common
