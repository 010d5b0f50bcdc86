#pragma once

#include <map>

#include "engine/reflect/description.h"

namespace Engine {

class Runtime;

/// The classes that content can name. Each folder has one function that adds its own.
class TypeRegistry {
public:
    using ModuleBinder = void (*)(Runtime& runtime);

    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    void Add(const TypeInfo& type);

    /// Lets `runtime.Get<Module>()` be injected as well.
    template <class Module>
    void AddModule() {
        _modules.emplace(NameOf(typeid(Module)), [](auto& runtime) { runtime.template BindModule<Module>(); });
    }

    const TypeInfo* Find(std::string_view name) const;
    const std::map<std::string, const TypeInfo*, std::less<>>& Types() const { return _types; }
    const std::map<std::string, ModuleBinder>& Modules() const { return _modules; }

private:
    std::map<std::string, const TypeInfo*, std::less<>> _types;
    std::map<std::string, ModuleBinder> _modules;
};

}  // namespace Engine
