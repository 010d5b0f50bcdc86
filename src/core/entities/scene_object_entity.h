#pragma once

#include "engine/scene/behaviour.h"
#include "generated/contexts.h"

namespace Pevrane {

class EntityProcessorService;

/// A processor: something that adds a linked object's data to its entity, or watches that entity.
/// core/entities/processors.h has the usual bases.
class ISceneObjectEntity {
public:
    /// The entity has its SceneObject and its Transform by now.
    virtual void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) = 0;
    /// Before the entity is destroyed, unless a reset of the context came first.
    virtual void OnEntityDestroyed(Contexts&, SceneObjectEntity&) {}

protected:
    ~ISceneObjectEntity() = default;
};

/// Gives its object a Game entity, from its start to its destruction or for one turn out of a pool. The processors are
/// the behaviours on the object and below it, up to the next link, and then the named ones.
class SceneObjectEntity final : public Behaviour {
public:
    static void Describe(Description<SceneObjectEntity>& type);

    void Init(Contexts& contexts, EntityProcessorService& service);
    void OnStart() override;
    void OnDestroy() override { DestroyEntity(); }

    /// Does nothing when there is one, so whoever needs another object's entity early may call it.
    void CreateEntity();
    void DestroyEntity();
    bool IsCreated() const { return _entity.GetLifetime().IsSet(); }
    Ref<GameEntity> Entity() const { return _entity; }
    void SetEntity(Ref<GameEntity> entity) { _entity = entity; }
    /// "Entity_7", for debugging.
    const std::string& EntityID() const { return _entityID; }

    /// Takes on the processors that have come to be under that transform, and tells them of the entity at once.
    void UpdateInterfacesWithTransform(Transform& transform) { GetInterfacesFromTransform(transform, true); }
    /// Every name that `componentProcessors` may hold.
    std::vector<std::string> GetProcessors() const;

    std::vector<std::string> componentProcessors;  ///< classes derived from AutoProcessor

private:
    void GetInterfaces();
    void GetInterfacesFromTransform(Transform& transform, bool callEventsImmediate);
    void AddDefaultComponents();

    Contexts* _contexts = nullptr;
    EntityProcessorService* _service = nullptr;
    Ref<GameEntity> _entity;
    std::string _entityID;
    std::vector<Ref<ISceneObjectEntity>> _interfaces;
};

/// Joins the processors at and below its object to an entity that was created before they were attached.
class SceneObjectEntityExtender final : public Behaviour {
public:
    void OnStart() override;
};

/// The entity of the nearest link at or above the object; null when there is none.
Ref<GameEntity> EntityOf(const SceneObject& object);

/// For an absent entity, one that is not enabled and has no components, so that it can be asked anything.
inline GameEntity& OrNobody(Ref<GameEntity> entity) {
    return entity ? *entity : GameEntity::Remains();
}

}  // namespace Pevrane
