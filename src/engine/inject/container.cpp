/*
 * Answers requests for a contract with the instance of a matching binding, made on demand.
 * ResolveOne and ResolveEach search from the asking container up through its parents and hand what
 * Matching finds to Provide, which calls Make when no instance is kept. Make injects what it made,
 * which can lead back into resolution. Queued objects are injected when first provided, or at the
 * latest by Start.
 */
#include "engine/inject/container.h"

#include "engine/base/on_leaving.h"

namespace Engine {
namespace {

std::string Wanted(const Request& request) {
    const std::string id = request.options.id.empty() ? "" : fmt::format(" with the id '{}'", request.options.id);
    const std::string asker = request.consumer ? fmt::format(", which {} asks for", request.consumer->name) : "";
    return NameOf(request.contract) + id + asker;
}

}  // namespace

Container::Container(std::shared_ptr<Container> parent) : _parent(std::move(parent)) {}

// Make places an object behind what was made for its fields, so it is destroyed before them.
Container::~Container() {
    while (!_owned.empty()) _owned.pop_back();
}

Binding& Container::Add(const std::type_info& contract) {
    Binding& binding = _bindings.emplace_back();
    binding.contract = &contract;
    return binding;
}

void Container::BindAsOwnType(Reflected& instance) {
    const ObjectView view = instance.View();
    Add(*view.type->pointerId).instance = Binding::Instance{{view.address, instance.GetLifetime()}, view.address};
}

void Container::Install(Installer& installer) {
    ++_installing;
    const OnLeaving done{[this] { --_installing; }};
    installer.InstallBindings(*this);
}

void Container::Start() {
    // By index and with the size read anew, because making an instance can run code that adds
    // bindings.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = _bindings[i];
        if (std::exchange(binding.atOnce, false)) Provide(binding, {*binding.contract, {binding.id}});
    }
    while (!_queued.empty()) InjectIfQueued(_queued.front().address);
}

void Container::Inject(ObjectView object) {
    // Two passes, so that all fields are set before the first method runs, in whatever order the
    // type lists them.
    for (const bool methods : {false, true}) {
        for (const InjectionInfo& injection : object.type->injections) {
            if (injection.isMethod == methods) injection.inject(object.address, *this, injection.options);
        }
    }
}

void Container::QueueForInject(ObjectView object) {
    if (!object.type->injections.empty()) _queued.push_back(object);
}

void Container::InjectIfQueued(const void* whole) {
    const auto found = std::ranges::find(_queued, whole, &ObjectView::address);
    if (found == _queued.end()) return;
    const ObjectView object = *found;
    // Taken off before it is injected, so that queued objects which ask for each other do not
    // recurse without end.
    _queued.erase(found);
    Inject(object);
}

std::vector<Binding*> Container::Matching(const Request& request) {
    std::vector<Binding*> general, special;
    for (Binding& binding : _bindings) {
        if (*binding.contract != request.contract || binding.id != request.options.id) continue;
        if (!binding.onlyFor) {
            general.push_back(&binding);
        } else if (request.consumer && *binding.onlyFor == *request.consumer->id) {
            special.push_back(&binding);
        }
    }
    // Bindings made for the consumer hide the general ones, so one of each is not ambiguous.
    return special.empty() ? general : special;
}

Resolved Container::Provide(Binding& binding, const Request& request) {
    const Binding::Instance instance = binding.instance ? *binding.instance : Make(binding, request);
    if (instance.resolved.lifetime.IsSet() && !instance.resolved.lifetime.IsAlive()) {
        throw Error("a destroyed object is bound to {}", Wanted(request));
    }
    InjectIfQueued(instance.whole);
    return instance.resolved;
}

Binding::Instance Container::Make(Binding& binding, const Request& request) {
    if (!binding.make) throw Error("no class is named in the binding of {}", Wanted(request));
    if (const auto first = std::ranges::find(_making, &binding); first != _making.end()) {
        std::string circle;
        for (auto step = first; step != _making.end(); ++step) circle += NameOf(*(*step)->contract) + " -> ";
        throw Error("circular binding of {}: {}{}", Wanted(request), circle, NameOf(request.contract));
    }
    _making.push_back(&binding);
    const OnLeaving done{[this] { _making.pop_back(); }};

    const Binding::Instance made = binding.make(*this);
    // Kept before it is injected, so that single instances can hold each other in fields.
    if (!binding.transient) binding.instance = made;
    if (!binding.madeType) return made;

    // The last owned object is taken to be the one just made, so make must append it last. If A is
    // owned, B is made and its field needs C, the list is A, B, C with position 1, and the
    // rotation gives A, C, B.
    const auto position = std::ssize(_owned) - 1;
    try {
        Inject({made.whole, binding.madeType});
    } catch (...) {
        // Otherwise the next request would get the instance with only part of its injections done.
        binding.instance.reset();
        throw;
    }
    // What was made for its fields must outlive it.
    std::rotate(_owned.begin() + position, _owned.begin() + position + 1, _owned.end());
    return made;
}

Resolved ResolveOne(Container& container, const Request& request) {
    if (request.contract == typeid(Container*)) return {&container};
    for (Container* scope = &container; scope; scope = scope->_parent.get()) {
        const std::vector<Binding*> bindings = scope->Matching(request);
        if (bindings.size() > 1) throw Error("there are {} bindings of {}", bindings.size(), Wanted(request));
        // The scope that has the binding also makes the instance and resolves its needs, so a
        // parent's object is injected without the child's bindings.
        if (!bindings.empty()) return scope->Provide(*bindings.front(), request);
    }
    if (!request.options.optional) throw Error("there is no binding of {}", Wanted(request));
    return {};
}

// Parents are searched even after a match, nearest scope first; no match gives an empty list.
std::vector<Resolved> ResolveEach(Container& container, const Request& request) {
    std::vector<Resolved> all;
    for (Container* scope = &container; scope; scope = scope->_parent.get()) {
        for (Binding* binding : scope->Matching(request)) all.push_back(scope->Provide(*binding, request));
    }
    return all;
}

}  // namespace Engine
