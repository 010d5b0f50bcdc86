#pragma once

#include <memory>
#include <string>

#include "engine/math/layer.h"
#include "engine/scene/transform.h"

namespace Engine {

class Behaviour;
class Scene;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named thing in a scene: a transform and any number of components. Made by the SceneManager, which owns it.
/// Searches take any class or interface and give plain pointers, good for this frame; keep them as Refs.
class SceneObject final : public Referable {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, as in "/Level/Gate/Leaf".
    std::string Path() const;
    /// Counts up in order of creation.
    int Id() const { return _id; }
    /// Where the object was written in content.
    const Location& Origin() const { return _origin; }
    /// Whether it is the root of a copy that Instantiate made, rather than a part of what content wrote.
    bool IsInstantiated() const { return _instantiated; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    SceneObject* Parent() const;
    Scene& GetScene() const { return *_scene; }
    Runtime& GetRuntime() const { return _runtime; }
    /// Moves the object, as a root, to the scene that no load closes.
    void MakePersistent();

    /// Destroys it and all below it at the end of the frame, or of the frame in which the scaled delay runs out.
    void Destroy(float delay = 0);

    /// Adds a component and injects it. `configure` runs first, and all of it before OnCreate.
    template <std::derived_from<Component> T, class Configure>
    T& Add(Configure&& configure) {
        T& added = static_cast<T&>(Attach(TypeOf<T>()));
        configure(added);
        Wake(added);
        return added;
    }
    template <std::derived_from<Component> T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    /// The transform first, then the rest in the order they were added.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Throws, naming the object, when it has no such component.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// Looks at this object, active or not, and then depth first at those below it.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        Walk(inactive, [&](const SceneObject& object) { return !(found = object.Find<T>()); });
        return found;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        ForEachObject([&](const SceneObject& object) { object.Collect(found); }, inactive);
        return found;
    }
    /// Looks at this object and then up through its ancestors.
    template <class T>
    T* FindInParents(Inactive inactive = Inactive::Include) const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (inactive == Inactive::Skip && !object->_active) continue;
            if (T* found = object->Find<T>()) return found;
        }
        return nullptr;
    }

    /// Calls `visit(SceneObject&)` on this object and depth first on those below it.
    template <class Visit>
    void ForEachObject(Visit&& visit, Inactive inactive = Inactive::Include) const {
        Walk(inactive, [&](SceneObject& object) {
            visit(object);
            return true;
        });
    }

    /// Calls the described method of that name on every component of this object and of the active ones below it.
    /// An inactive object hears nothing unless it is asked for, and nobody need have the method.
    void Broadcast(std::string_view method, Inactive inactive = Inactive::Skip);

private:
    friend class SceneManager;
    friend class SceneReader;
    friend class Transform;
    friend class BehaviourRunner;

    SceneObject(Runtime& runtime, std::string name, int id);

    template <class Visit>
    bool Walk(Inactive inactive, const Visit& visit) const {
        if (!visit(_transform->Object())) return false;
        for (std::size_t i = 0; i < _transform->Children().size(); ++i) {
            const SceneObject& child = _transform->Children()[i]->Object();
            if ((inactive == Inactive::Include || child._activeSelf) && !child.Walk(inactive, visit)) return false;
        }
        return true;
    }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    Component& Attach(const TypeInfo& type);
    void Wake(Component& added);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Runtime& _runtime;
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    std::string _name;
    std::string _tag;
    Location _origin;
    Layer _layer;
    int _id;
    std::size_t _slot = 0;   ///< its place among the manager's objects
    bool _ownLayer = false;  ///< content names its layer, so it does not take its parent's
    bool _activeSelf = true;
    bool _active = true;
    bool _dormant = true;  ///< still being built, or part of a template: no callbacks yet
    bool _dying = false;
    bool _created = false;  ///< it has been active since it was built, so its behaviours have been created
    bool _instantiated = false;
    std::shared_ptr<Container> _container;  ///< keeps the injected services alive for as long as their users
    std::vector<std::unique_ptr<Component>> _components;
};

inline Transform& Component::GetTransform() const {
    return _object->GetTransform();
}
inline Runtime& Component::GetRuntime() const {
    return _object->GetRuntime();
}

}  // namespace Engine
