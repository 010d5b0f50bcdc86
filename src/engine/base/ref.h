#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// Says whether one particular object still exists. A default one belongs to no object and is never alive.
class Lifetime {
public:
    bool IsAlive() const { return _generations[_slot] == _generation; }
    /// Whether this ever stood for an object, alive or not.
    bool IsSet() const { return _slot != 0; }
    /// Unique among all objects of the process. For hashing only: its order means nothing.
    std::uint64_t Key() const { return std::uint64_t{_slot} << 32 | _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Referable;
    static Lifetime Begin();
    void End() const;

    static constinit std::uint32_t* _generations;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of everything that a Ref can point to. A copy is a new object, which old Refs do not follow.
class Referable {
public:
    Referable() : _lifetime(Lifetime::Begin()) {}
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable() { _lifetime.End(); }

    Lifetime GetLifetime() const { return _lifetime; }

protected:
    /// Makes every Ref read as null although the memory lives on for a while.
    void ExpireRefs() { _lifetime.End(); }
    /// After `ExpireRefs`: the memory now stands for a new object, which old Refs do not follow.
    void BeginNewLifetime() { _lifetime = Lifetime::Begin(); }

private:
    Lifetime _lifetime;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);
[[noreturn]] void ThrowNotReferable(const std::type_info& type);

/// The lifetime of a Referable, or of the Referable behind an interface.
template <class T>
Lifetime LifetimeOf(const T& object) {
    if constexpr (std::derived_from<T, Referable>) {
        return object.GetLifetime();
    } else {
        static_assert(std::is_polymorphic_v<T>, "derive the class from Engine::Referable");
        const auto* referable = dynamic_cast<const Referable*>(&object);
        if (!referable) ThrowNotReferable(typeid(object));
        return referable->GetLifetime();
    }
}

/// A handle that reads as null once its target is destroyed, and throws when it is followed then.
/// T may be an interface of a Referable, and need only be declared where a Ref is merely stored.
/// Where T has a `static T& Remains()`, as entities do, following the Ref of a destroyed target leads there instead.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, Lifetime lifetime) : _target(target), _lifetime(lifetime) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _lifetime(target ? LifetimeOf(*target) : Lifetime{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _lifetime(other.GetLifetime()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime.IsAlive()) [[unlikely]] {
            if constexpr (requires { T::Remains(); }) {
                if (_lifetime.IsSet()) return &T::Remains();
            }
            ThrowDeadRef(typeid(T*), _lifetime.IsSet());
        }
        return _target;
    }

    /// The target as another type; null when it is not one.
    template <class U>
    Ref<U> As() const {
        U* target = dynamic_cast<U*>(Get());
        return target ? Ref<U>(target, _lifetime) : Ref<U>();
    }

    Lifetime GetLifetime() const { return _lifetime; }

    /// Two Refs are equal when they were made for the same object, so one stays a valid map key after its target dies.
    bool operator==(const Ref& other) const { return _lifetime == other._lifetime; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.GetLifetime().Key(); }
};
