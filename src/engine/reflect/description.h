#pragma once

#include <tuple>

#include "engine/inject/dependency.h"
#include "engine/reflect/codec.h"

namespace Engine {

/// What a class fills in, once, in its `static void Describe(Description<T>& type)`. A class without one of its own
/// is described as its base is; a class with one names a described base with `Base`.
template <class T>
class Description {
public:
    template <class Member, class Owner>
    FieldInfo& Field(std::string name, Member Owner::*member) {
        FieldInfo& field = _info.fields.emplace_back();
        field.name = std::move(name);
        field.type = &ValueTypeOf<Member>();
        field.address = [member](void* object) -> void* { return &(Self(object).*member); };
        return field;
    }

    /// Lets broadcasts, delayed calls and wired calls reach a member function of at most one argument.
    template <class Result, class Owner, class... Args>
    void Method(std::string name, Result (Owner::*method)(Args...)) {
        static_assert(sizeof...(Args) <= 1);
        MethodInfo& info = _info.methods.emplace_back();
        info.name = std::move(name);
        if constexpr (sizeof...(Args) == 0) {
            info.call = [method](void* object) { (Self(object).*method)(); };
        } else {
            info.bind = [method](const Node& node, ReadContext& context) -> MethodInfo::Call {
                return [method, argument = ReadAs<std::remove_cvref_t<Args>...>(node, context)](void* object) {
                    (Self(object).*method)(argument);
                };
            };
        }
    }

    /// Has the container fill a member of the form `Service*`, `Ref<Service>` or `std::vector<Service*>`.
    template <class Member, class Owner>
    requires(!std::is_function_v<Member>) InjectionInfo& Inject(Member Owner::*member) {
        InjectionInfo& injection = _info.injections.emplace_back();
        injection.inject = [member](void* object, Container& container, const InjectionOptions& options) {
            Self(object).*member = Dependency<Member>::Get(container, options, TypeOf<T>());
        };
        return injection;
    }

    /// Has the container call a method after all fields are filled. Arguments may also be `Service&` or `Container&`.
    template <class Owner, class... Args>
    InjectionInfo& Inject(void (Owner::*method)(Args...)) {
        InjectionInfo& injection = _info.injections.emplace_back();
        injection.isMethod = true;
        injection.inject = [method](void* object, Container& container, const InjectionOptions& options) {
            std::apply([&](Args... args) { (Self(object).*method)(std::forward<Args>(args)...); },
                       Arguments<Args...>(container, options));
        };
        return injection;
    }

    /// Names the arguments of the constructor with which the container makes the class.
    template <class... Args>
    void Constructor() {
        _info.construct = [](Container& container) -> std::shared_ptr<void> {
            return std::apply([](Args... args) { return std::make_shared<T>(std::forward<Args>(args)...); },
                              Arguments<Args...>(container, {}));
        };
    }

    template <class B>
    void Base() {
        static_assert(std::is_base_of_v<B, T>);
        AppendBase(_info, TypeOf<B>(), [](void* object) -> void* { return static_cast<B*>(&Self(object)); });
    }

    /// Runs `check(const T&)` once the content is whole. What it throws becomes an error at the object's place.
    template <class Function>
    void Check(Function check) {
        _info.checks.push_back([check](const void* object) { std::invoke(check, *static_cast<const T*>(object)); });
    }

    /// Behaviours with a lower order get each callback earlier. Engine components use `engineOrder`.
    void ExecutionOrder(int order) { _info.executionOrder = order; }

    /// Reads records of this class from files with that extension (".wav").
    void FileFormat(std::string extension, void (T::*decode)(std::string_view bytes)) {
        _info.fileExtension = std::move(extension);
        _info.decode = [decode](void* object, std::string_view bytes) { (Self(object).*decode)(bytes); };
    }

private:
    friend const TypeInfo& TypeOf<T>();

    static T& Self(void* object) { return *static_cast<T*>(object); }

    // Braces, because only they resolve the arguments from left to right.
    template <class... Args>
    static auto Arguments([[maybe_unused]] Container& container, [[maybe_unused]] const InjectionOptions& options) {
        return std::tuple<decltype(Dependency<Args>::Get(container, options, TypeOf<T>()))...>{
            Dependency<Args>::Get(container, options, TypeOf<T>())...};
    }

    template <class Owner>
    void Apply(void (*describe)(Description<Owner>&)) {
        if constexpr (std::same_as<Owner, T>) {
            describe(*this);
        } else {
            Base<Owner>();
        }
    }

    static TypeInfo Build() {
        Description description;
        TypeInfo& info = description._info;
        info.id = &typeid(T);
        info.pointerId = &typeid(T*);
        info.name = NameOf(typeid(T));
        if constexpr (std::derived_from<T, Reflected> && std::is_default_constructible_v<T>) {
            info.create = []() -> std::unique_ptr<Reflected> {
                std::unique_ptr<Reflected> made = std::make_unique<T>();
                made->_type = &TypeOf<T>();
                return made;
            };
        }
        if constexpr (requires { T::template FrameCallbacksOf<T>(); }) {
            info.frameCallbacks = T::template FrameCallbacksOf<T>();
        }
        if constexpr (requires { T::template TouchCallbacksOf<T>(); }) {
            info.touchCallbacks = T::template TouchCallbacksOf<T>();
        }
        if constexpr (Described<T>) description.Apply(&T::Describe);
        return std::move(info);
    }

    TypeInfo _info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Description<T>::Build();
    return info;
}

/// Makes a record in code.
template <std::derived_from<Reflected> T>
std::unique_ptr<T> Create() {
    return TypeOf<T>().template CreateAs<T>();
}

/// The object with its description: that of its real class for a component or a record, else that of T.
template <class T>
ObjectView ViewOf(T& object) {
    if constexpr (std::derived_from<T, Reflected>) {
        return object.View();
    } else {
        return {&object, &TypeOf<T>()};
    }
}

template <class T>
std::string WriteJson(const T& value) {
    return ToJson(WriteValue(value));
}

template <class T>
T ReadJson(std::string_view json) {
    ReadContext context;
    return ReadAs<T>(ParseJson(json), context);
}

}  // namespace Engine
