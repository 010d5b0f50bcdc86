/*
 * Lets objects and components be built, called and switched, and passes what concerns a whole
 * hierarchy to the scene manager. A component added at run time goes through Attach, the caller's
 * configuration and then Wake; Attach alone neither injects nor refreshes, which suits an object
 * still under construction. Moves, delayed destruction and activity changes are handed to the
 * manager.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/runtime.h"

namespace Engine {

void Component::Destroy(float delay) {
    if (this == &GetTransform()) throw Error("the transform of {} goes only with its object", Object().Path());
    GetRuntime().Scenes().DestroyLater(this, delay);
}

SceneObject::SceneObject(Runtime& runtime, std::string name, int id)
    : _runtime(runtime), _name(std::move(name)), _id(id) {
    // Attached before anything else can be, so the transform is the first component.
    _transform = &static_cast<Transform&>(Attach(TypeOf<Transform>()));
}

// Components go newest first and the transform last, an order that a vector's own destructor does
// not promise. _container is still held meanwhile.
SceneObject::~SceneObject() {
    while (!_components.empty()) _components.pop_back();
}

std::string SceneObject::Path() const {
    return (Parent() ? Parent()->Path() : "") + "/" + _name;
}

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(_layer, layer) == layer) return;
    // Goes by index and asks for the size each time, since a callback may add a component and move
    // the vector's storage.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(_components[i].get())) {
            BehaviourRunner::Notify(*behaviour, [](Behaviour& told) { told.OnLayerChanged(); });
        }
    }
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) _runtime.Scenes().RefreshActivity(*this);
}

SceneObject* SceneObject::Parent() const {
    return _transform->Parent() ? &_transform->Parent()->Object() : nullptr;
}

void SceneObject::MakePersistent() {
    _runtime.Scenes().Reparent(*_transform, nullptr, _runtime.Scenes().PersistentScene(), KeepPose::World);
}

void SceneObject::Destroy(float delay) {
    _runtime.Scenes().DestroyLater(this, delay);
}

void SceneObject::Broadcast(std::string_view method, Inactive inactive) {
    const auto tell = [&](SceneObject& object) {
        // The walk judges children by their own switch alone, so an active child of an inactive
        // object is stopped here.
        if (inactive == Inactive::Skip && !object._active) return;
        for (std::size_t i = 0; i < object._components.size(); ++i) {
            Component& component = *object._components[i];
            const MethodInfo* found = component.Type().FindMethod(method);
            if (!found || !found->call) continue;
            try {
                found->call(component.View().address);
            } catch (...) {
                _runtime.Log().Report(std::current_exception(), Identify(component));
            }
        }
    };
    ForEachObject(tell, inactive);
}

Component& SceneObject::Attach(const TypeInfo& type) {
    std::unique_ptr<Component> component = type.CreateAs<Component>();
    if (!component) throw Error("expected a class of component, found {}", type.name);
    component->_object = this;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) _runtime.Scenes()._behaviours.Number(*behaviour);
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Wake(Component& added) {
    // The container is settled by the first wake, so components added later are injected from the
    // same one.
    if (!_container) _container = _runtime.Scenes().ContainerInForce().shared_from_this();
    _container->Inject(added.View());
    if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) _runtime.Scenes()._behaviours.Refresh(*behaviour);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    if (_origin.file) throw ContentError(_origin, "expected a {} on {}", NameOf(type), Path());
    throw Error("expected a {} on {}", NameOf(type), Path());
}

}  // namespace Engine
