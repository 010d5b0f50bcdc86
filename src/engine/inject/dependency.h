#pragma once

#include <vector>

#include "engine/reflect/type_info.h"

namespace Engine {

/// One question to a container. Contracts go by the type of a pointer to them, so a declaration is enough to ask.
struct Request {
    const std::type_info& contract;
    const InjectionOptions& options;
    const TypeInfo* consumer = nullptr;
};

struct Resolved {
    void* address = nullptr;
    Lifetime lifetime;  ///< set when the object is Referable
};

Resolved ResolveOne(Container& container, const Request& request);
std::vector<Resolved> ResolveEach(Container& container, const Request& request);

/// The forms in which a member or an argument can ask for a service.
template <class T>
struct Dependency;

template <class T>
struct Dependency<T*> {
    static Resolved Find(Container& container, const InjectionOptions& options, const TypeInfo& consumer) {
        return ResolveOne(container, {typeid(std::remove_const_t<T>*), options, &consumer});
    }
    static T* Get(Container& container, const InjectionOptions& options, const TypeInfo& consumer) {
        return static_cast<T*>(Find(container, options, consumer).address);
    }
};

template <class T>
struct Dependency<T&> {
    static T& Get(Container& container, const InjectionOptions& options, const TypeInfo& consumer) {
        return *Dependency<T*>::Get(container, {options.id}, consumer);
    }
};

template <class T>
struct Dependency<Ref<T>> {
    static Ref<T> Get(Container& container, const InjectionOptions& options, const TypeInfo& consumer) {
        const Resolved found = Dependency<T*>::Find(container, options, consumer);
        if (found.address && !found.lifetime.IsSet()) ThrowNotReferable(typeid(T*));
        return {static_cast<T*>(found.address), found.lifetime};
    }
};

/// Every binding of T in the order of binding, a child container's before its parent's. May be empty.
template <class T>
struct Dependency<std::vector<T*>> {
    static std::vector<T*> Get(Container& container, const InjectionOptions& options, const TypeInfo& consumer) {
        std::vector<T*> all;
        for (const Resolved& found : ResolveEach(container, {typeid(std::remove_const_t<T>*), options, &consumer})) {
            all.push_back(static_cast<T*>(found.address));
        }
        return all;
    }
};

}  // namespace Engine
