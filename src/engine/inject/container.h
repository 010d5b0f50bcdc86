#pragma once

#include <deque>
#include <memory>

#include "engine/reflect/description.h"

namespace Engine {

/// Adds bindings to a container. A record or a behaviour that implements it can be listed by a SceneContainer.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

/// What a container knows about one contract.
struct Binding {
    /// An object as its contract and, for injection, as its own class.
    struct Instance {
        Resolved resolved;
        void* whole = nullptr;
    };

    const std::type_info* contract = nullptr;
    std::string id;
    const std::type_info* onlyFor = nullptr;
    bool transient = false;
    bool atOnce = false;

    std::function<Instance(Container&)> make;
    const TypeInfo* madeType = nullptr;  ///< set when what `make` gives has yet to be injected
    std::optional<Instance> instance;
};

template <class Contract>
class BindingBuilder;

/// Makes services, hands them to those who describe a need for them, and owns them until it is destroyed, the last
/// made first. What it does not bind itself it takes from its parent.
class Container : public std::enable_shared_from_this<Container> {
public:
    explicit Container(std::shared_ptr<Container> parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Binds the class to a single instance of itself, made when first needed, unless the builder says otherwise.
    template <class Contract>
    BindingBuilder<Contract> Bind();

    /// Binds an object that somebody else owns. The container does not inject it.
    template <class Contract>
    BindingBuilder<Contract> BindInstance(Contract& instance);

    /// Binds the object that `Contract& find(Container&)` gives when it is first needed, on the same terms.
    template <class Contract, class Find>
    BindingBuilder<Contract> BindFound(Find find);

    /// Binds a record or a component under its real class.
    void BindAsOwnType(Reflected& instance);

    template <std::derived_from<Installer> T>
    void Install() {
        T installer;
        Install(installer);
    }
    /// Injects nothing into the installer. Call `Start` after the last one.
    void Install(Installer& installer);
    bool IsInstalling() const { return _installing > 0; }

    /// Makes the services that are bound to be made at once, then injects what was queued.
    void Start();

    template <class T>
    T& Resolve(std::string id = {}) {
        return *static_cast<T*>(ResolveOne(*this, {typeid(T*), {std::move(id)}}).address);
    }
    template <class T>
    T* TryResolve(std::string id = {}) {
        return static_cast<T*>(ResolveOne(*this, {typeid(T*), {std::move(id), true}}).address);
    }

    /// Fills the object's injected fields, then calls its injected methods.
    void Inject(ObjectView object);
    /// Injects the object in `Start`, or before that when it is handed to somebody. It must live until then.
    void QueueForInject(ObjectView object);

    /// Makes and injects an object that the caller owns.
    template <class T>
    std::shared_ptr<T> Instantiate() {
        std::shared_ptr<T> made = Construct<T>();
        Inject({made.get(), &TypeOf<T>()});
        return made;
    }

private:
    template <class>
    friend class BindingBuilder;
    friend Resolved ResolveOne(Container&, const Request&);
    friend std::vector<Resolved> ResolveEach(Container&, const Request&);

    template <class T>
    std::shared_ptr<T> Construct() {
        if (const auto construct = TypeOf<T>().construct) return std::static_pointer_cast<T>(construct(*this));
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_shared<T>();
        } else {
            throw Error("{} describes no constructor that a container can call", TypeOf<T>().name);
        }
    }

    Binding& Add(const std::type_info& contract);
    std::vector<Binding*> Matching(const Request& request);
    Resolved Provide(Binding& binding, const Request& request);
    Binding::Instance Make(Binding& binding, const Request& request);
    void InjectIfQueued(const void* whole);

    std::shared_ptr<Container> _parent;
    std::deque<Binding> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
    std::deque<ObjectView> _queued;
    std::vector<const Binding*> _making;
    int _installing = 0;
};

template <class Contract>
class BindingBuilder {
public:
    explicit BindingBuilder(Binding& binding) : _binding(binding) {}

    template <std::derived_from<Contract> Concrete>
    BindingBuilder& To() {
        _binding.madeType = &TypeOf<Concrete>();
        _binding.make = [](Container& container) {
            std::shared_ptr<Concrete> made = container.Construct<Concrete>();
            container._owned.push_back(made);
            return InstanceOf(*made, made.get());
        };
        return *this;
    }

    /// Every consumer gets an instance of its own. The container still owns them.
    BindingBuilder& Transient() {
        _binding.transient = true;
        return *this;
    }
    /// Made when the container starts, whether or not anybody asks for it.
    BindingBuilder& AtOnce() {
        _binding.atOnce = true;
        return *this;
    }
    BindingBuilder& WithId(std::string id) {
        _binding.id = std::move(id);
        return *this;
    }
    /// Given to that class only, and to it in preference to a general binding.
    template <class Consumer>
    BindingBuilder& OnlyFor() {
        _binding.onlyFor = &typeid(Consumer);
        return *this;
    }

private:
    friend class Container;

    template <class T>
    static Binding::Instance InstanceOf(T& object, void* whole) {
        Lifetime lifetime;
        if constexpr (std::derived_from<T, Referable>) {
            lifetime = object.GetLifetime();
        } else if constexpr (std::is_polymorphic_v<T> && !std::is_final_v<T>) {
            if (const auto* referable = dynamic_cast<const Referable*>(&object)) lifetime = referable->GetLifetime();
        }
        return {{static_cast<Contract*>(&object), lifetime}, whole};
    }

    Binding& _binding;
};

template <class Contract>
BindingBuilder<Contract> Container::Bind() {
    BindingBuilder<Contract> builder(Add(typeid(Contract*)));
    if constexpr (!std::is_abstract_v<Contract>) builder.template To<Contract>();
    return builder;
}

template <class Contract, class Find>
BindingBuilder<Contract> Container::BindFound(Find find) {
    Binding& binding = Add(typeid(Contract*));
    binding.make = [find](Container& container) {
        Contract& found = find(container);
        void* whole = &found;
        if constexpr (std::is_polymorphic_v<Contract>) whole = dynamic_cast<void*>(&found);
        return BindingBuilder<Contract>::InstanceOf(found, whole);
    };
    return BindingBuilder<Contract>(binding);
}

template <class Contract>
BindingBuilder<Contract> Container::BindInstance(Contract& instance) {
    const auto builder = BindFound<Contract>([&instance](Container&) -> Contract& { return instance; });
    builder._binding.instance = builder._binding.make(*this);
    return builder;
}

}  // namespace Engine
