/*
 * Gives a scene object an entity in the Game context and tells a list of processors when that
 * entity comes and goes. CreateEntity collects the processors anew, makes the entity, adds its two
 * default components and then calls the processors in list order; DestroyEntity calls them in the
 * same order before it ends the entity and empties the list. An extender joins later arrivals to a
 * living entity through the same walk over the transforms. Init has to run before CreateEntity,
 * which uses both pointers that it sets.
 */
#include "core/entities/scene_object_entity.h"

#include "core/entities/entity_processor_service.h"

namespace Pevrane {

void SceneObjectEntity::Describe(Description<SceneObjectEntity>& type) {
    type.Field("componentProcessors", &SceneObjectEntity::componentProcessors);
    type.Check([](const SceneObjectEntity& link) {
        for (const std::string& name : link.componentProcessors) {
            EntityProcessorService::Make(link.GetRuntime().Types(), name);
        }
    });
    type.Inject(&SceneObjectEntity::Init);
    type.Method("StartPooled", &SceneObjectEntity::CreateEntity);
    type.Method("DestroyPooled", &SceneObjectEntity::DestroyEntity);
    type.ExecutionOrder(-1000);
}

void SceneObjectEntity::Init(Contexts& contexts, EntityProcessorService& service) {
    _contexts = &contexts;
    _service = &service;
}

void SceneObjectEntity::OnStart() {
    if (Object().IsActive()) CreateEntity();
}

void SceneObjectEntity::CreateEntity() {
    if (IsCreated()) return;
    GetInterfaces();
    _entity = &_contexts->game.CreateEntity();
    _entityID = fmt::format("Entity_{}", _entity->creationIndex());
    AddDefaultComponents();

    // One that joins meanwhile has been told already.
    for (std::size_t i = 0, count = _interfaces.size(); i < count && IsCreated(); ++i) {
        // A processor may destroy the entity in its call; the loop's condition then ends the
        // round, so that the rest are not told of an entity that is gone.
        if (const auto processor = _interfaces[i]) processor->OnEntityCreated(*_contexts, *this);
    }
}

void SceneObjectEntity::DestroyEntity() {
    if (!IsCreated()) return;
    for (std::size_t i = 0; i < _interfaces.size(); ++i) {
        if (const auto processor = _interfaces[i]) processor->OnEntityDestroyed(*_contexts, *this);
    }
    // IsCreated looks at the reference's lifetime and not at the reference itself, so the entity
    // is tested again before it is used.
    if (_entity) _entity->Destroy();
    _entity = nullptr;
    _interfaces.clear();
}

std::vector<std::string> SceneObjectEntity::GetProcessors() const {
    return EntityProcessorService::AutoProcessorTypes(GetRuntime().Types());
}

void SceneObjectEntity::GetInterfaces() {
    _interfaces.clear();
    GetInterfacesFromTransform(GetTransform(), false);
    // Names are not compared with what is in the list, so a name given twice is called twice.
    for (const std::string& name : componentProcessors) _interfaces.emplace_back(&_service->GetProcessorByName(name));
}

void SceneObjectEntity::GetInterfacesFromTransform(Transform& transform, bool callEventsImmediate) {
    const SceneObject& object = transform.Object();
    // The link's own object is exempt, as it holds this very link. Below it, an object with
    // another link ends the walk, and its whole subtree is left to that link.
    if (&object != &Object() && object.Find<SceneObjectEntity>()) return;

    // By index, since a processor that is called may add components and children.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        const auto processor = Ref(object.Components()[i].get()).As<ISceneObjectEntity>();
        // What is in the list already is passed over, so a second walk over the same subtree tells
        // nobody twice.
        if (!processor || std::ranges::find(_interfaces, processor) != _interfaces.end()) continue;
        // Listed before it is called, so that a walk started from within the call finds it and
        // does not call it again.
        _interfaces.push_back(processor);
        if (callEventsImmediate && _entity) processor->OnEntityCreated(*_contexts, *this);
    }
    for (std::size_t i = 0; i < transform.Children().size(); ++i) {
        GetInterfacesFromTransform(*transform.Children()[i], callEventsImmediate);
    }
}

void SceneObjectEntity::AddDefaultComponents() {
    _entity->ReplaceSceneObject(&Object());
    _entity->ReplaceTransform(&GetTransform());
}

void SceneObjectEntityExtender::OnStart() {
    auto* link = Object().FindInParents<SceneObjectEntity>();
    // A link without an entity is left alone: its CreateEntity will walk down to these processors
    // itself.
    if (link && link->IsCreated()) link->UpdateInterfacesWithTransform(GetTransform());
}

Ref<GameEntity> EntityOf(const SceneObject& object) {
    const auto* link = object.FindInParents<SceneObjectEntity>();
    return link ? link->Entity() : nullptr;
}

}  // namespace Pevrane
