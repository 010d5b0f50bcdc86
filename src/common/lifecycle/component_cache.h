/*
 * Caches component lookups by object and requested type. GetComponent searches on a miss and
 * stores the result, and the CacheComponent methods overwrite what is stored, by a new search or
 * with a given component.
 */
#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// Remembers what the search for a component on an object gave, even when that was nothing.
class ComponentCache {
public:
    template <class T>
    T* GetComponent(const SceneObject& object) {
        const auto& known = _cache[object.Id()];
        const auto found = known.find(typeid(T));
        // A stored null is a hit too: a component added after a failed search stays unseen until
        // CacheComponent is called for its type.
        return found != known.end() ? dynamic_cast<T*>(found->second.Get()) : GetAndCacheComponent<T>(object);
    }

    template <class T>
    void CacheComponent(const SceneObject& object) {
        GetAndCacheComponent<T>(object);
    }

    template <class T>
    void CacheComponent(const SceneObject& object, T* component) {
        // T may be an interface that does not derive from Component, hence this cast and the one
        // back in GetComponent.
        _cache[object.Id()][typeid(T)] = dynamic_cast<Component*>(component);
    }

private:
    template <class T>
    T* GetAndCacheComponent(const SceneObject& object) {
        T* component = object.Find<T>();
        CacheComponent(object, component);
        return component;
    }

    std::unordered_map<int, std::unordered_map<std::type_index, Ref<Component>>> _cache;
};

class ComponentCacheInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<ComponentCache>(); }
};

}  // namespace Pevrane::Common
