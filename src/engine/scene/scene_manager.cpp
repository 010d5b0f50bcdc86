/*
 * Owns the scenes and their objects and takes them from reading or copying to freeing. Loading and
 * instantiating both build a dormant hierarchy, inject it, wake it and raise `built`, and destroy
 * it again if a step throws. Destruction has two stages: DestroyNow ends the behaviours, expires
 * references and moves ownership to _destroyed, and FreeDestroyed releases the memory later, so a
 * callback can finish inside an object that it has destroyed. Hierarchy order lives in the
 * transforms' lists; _objects only owns, in no lasting order.
 */
#include "engine/scene/scene_manager.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene_container.h"
#include "engine/scene/scene_reader.h"

namespace Engine {
namespace {

// The result is a snapshot, so callbacks may change the hierarchy while it is walked. CopyDormant
// needs parents to come before their children in it.
std::vector<SceneObject*> WithDescendants(std::span<SceneObject* const> roots) {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : roots) root->ForEachObject([&](SceneObject& object) { objects.push_back(&object); });
    return objects;
}

/// A callback may still be running in an object whose scene it has closed. A child would outlive that object's memory.
void RefuseDestroyed(const Transform* parent) {
    if (parent && !parent->GetLifetime().IsAlive()) {
        throw Error("nothing can be put under {}, which has been destroyed", parent->Object().Path());
    }
}

void AppendBehaviours(const SceneObject& object, std::vector<Behaviour*>& behaviours) {
    for (const auto& component : object.Components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviours.push_back(behaviour);
    }
}

std::vector<Behaviour*> BehavioursOf(std::span<SceneObject* const> objects) {
    std::vector<Behaviour*> behaviours;
    for (const SceneObject* object : objects) AppendBehaviours(*object, behaviours);
    return behaviours;
}

}  // namespace

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    for (const Transform* root : _roots) roots.push_back(&root->Object());
    return roots;
}

Template::~Template() {
    // There is no root when ReadTemplate threw before it could be set.
    if (!_root) return;
    SceneObject* roots[] = {_root.Get()};
    _root->GetRuntime().Scenes().DestroyNow(roots);
}

SceneManager::SceneManager(Runtime& runtime) : _runtime(runtime) {
    // The persistent scene stays at index 0: LoadedScenes skips the first entry, and
    // CloseAllButPersistent stops when one is left.
    _active = _scenes.emplace_back(std::make_unique<Scene>("persistent")).get();
}

SceneManager::~SceneManager() = default;

Task<Ref<Scene>> SceneManager::Load(std::string path, LoadMode mode) {
    co_await NextFrame();
    co_return &LoadNow(path, mode);
}

Scene& SceneManager::LoadNow(const std::string& path, LoadMode mode) {
    // The document is read before any scene closes, so one that cannot be read leaves the loaded
    // scenes as they were.
    auto read = std::make_unique<Scene>(path);
    SceneReader(_runtime, *read).ReadScene(*_runtime.Assets().Document(Node::Text(path)));

    if (mode == LoadMode::Single) CloseAllButPersistent();
    Scene& scene = *_scenes.emplace_back(std::move(read));
    // In Single mode the closing has brought _active back to the persistent scene, so the new
    // scene takes over. A scene loaded beside an active one leaves _active alone.
    if (_active == &PersistentScene()) _active = &scene;

    const std::vector<SceneObject*> objects = WithDescendants(scene.Roots());
    try {
        InjectScene(objects);
        Wake(objects);
        built.Raise(objects);
    } catch (...) {
        // Behaviours that were already created get their OnDisable and OnDestroy here before the
        // error goes on to the caller.
        Close(scene);
        throw;
    }
    sceneLoaded.Raise(scene);
    return scene;
}

// The scene is read but neither listed, injected nor woken, so its behaviours are not created and
// get no OnDestroy either. It joins _destroyed after its objects, which point to it until they are
// freed.
void SceneManager::Check(const std::string& path) {
    auto read = std::make_unique<Scene>(path);
    SceneReader(_runtime, *read).ReadScene(*_runtime.Assets().Document(Node::Text(path)));
    DestroyNow(read->Roots());
    read->ExpireRefs();
    _destroyed.push_back(std::move(read));
}

Task<> SceneManager::Unload(Ref<Scene> scene) {
    if (scene.Get() == &PersistentScene()) throw Error("the persistent scene cannot be unloaded");
    co_await NextFrame();
    // Tested again because the scene may have been closed during the wait.
    if (scene) Close(*scene);
}

Scene* SceneManager::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

std::vector<Ref<Scene>> SceneManager::LoadedScenes() const {
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : std::span(_scenes).subspan(1)) loaded.emplace_back(scene.get());
    return loaded;
}

SceneObject& SceneManager::CreateObject(std::string name, Transform* parent) {
    SceneObject& object = CreateDormant(std::move(name), parent ? parent->Object().GetScene() : *_active, parent);
    object._dormant = false;
    // Under an inactive parent _created stays false, and RefreshActivity passes the object to
    // `awoken` when it first becomes active.
    object._created = object._active;
    return object;
}

SceneObject& SceneManager::Instantiate(Template& original, const Placement& placement) {
    SceneObject& copy = Spawn(original.Root(), placement, !original._validated);
    // Set only after Spawn succeeds, so a template that failed is validated again the next time.
    original._validated = true;
    return copy;
}

SceneObject& SceneManager::Instantiate(const SceneObject& original, const Placement& placement) {
    return Spawn(original, placement, false);
}

SceneObject* SceneManager::FindObject(std::string_view nameOrPath) const {
    for (SceneObject* object : Objects(Inactive::Skip)) {
        // A leading slash compares the whole path, anything else only the name. With several
        // matches the first in scene order wins.
        if (nameOrPath.starts_with('/') ? object->Path() == nameOrPath : object->Name() == nameOrPath) return object;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneManager::FindTagged(std::string_view tag) const {
    std::vector<SceneObject*> objects = Objects(Inactive::Skip);
    std::erase_if(objects, [&](const SceneObject* object) { return object->Tag() != tag; });
    return objects;
}

std::vector<SceneObject*> SceneManager::Objects(Inactive inactive) const {
    std::vector<SceneObject*> objects;
    // The scenes are walked rather than _objects, which also holds the originals of templates and
    // is reordered by Bury.
    for (const auto& scene : _scenes) {
        for (SceneObject* object : WithDescendants(scene->Roots())) {
            if (inactive == Inactive::Include || object->IsActive()) objects.push_back(object);
        }
    }
    return objects;
}

Container& SceneManager::ContainerInForce() const {
    // References to destroyed holders are empty and passed over, so unloading a scene puts the
    // container before it back in force.
    const auto newest = std::find_if(_containers.rbegin(), _containers.rend(), [](const auto& ref) { return !!ref; });
    return newest == _containers.rend() ? _runtime.RootContainer() : *(*newest)->_container;
}

SceneObject& SceneManager::CreateDormant(std::string name, Scene& scene, Transform* parent) {
    RefuseDestroyed(parent);
    if (_objects.size() >= mostObjects) throw Error("cannot make more than {} objects at once", mostObjects);
    SceneObject& object = *_objects.emplace_back(new SceneObject(_runtime, std::move(name), _nextId++));
    // The slot is the object's index in _objects, which lets Bury take it out without a search.
    object._slot = _objects.size() - 1;
    object._scene = &scene;
    object._active = !parent || parent->Object()._active;
    object._transform->_parent = parent;
    // Linked after _parent and _scene are set, since these decide whether the siblings are a
    // parent's children or a scene's roots.
    object._transform->Siblings().push_back(object._transform);
    return object;
}

SceneObject& SceneManager::CopyDormant(const SceneObject& original, Scene& scene, Transform* parent) {
    // Listed first, since the copy may be going under the original.
    const std::vector<SceneObject*> originals = WithDescendants(std::array{&original.GetTransform().Object()});
    CopyMap copies;
    std::vector<SceneObject*> made;
    try {
        for (const SceneObject* source : originals) {
            // The first copy goes under the requested parent, each later one under the copy of its
            // source's parent, which is in the map by then.
            Transform* above = made.empty() ? parent : copies.Map(Ref(source->GetTransform().Parent())).Get();
            made.push_back(&CopyStructure(*source, scene, above, copies));
        }
    } catch (...) {
        // Destroying the first copy takes the rest with it, as they all hang below it. None has
        // been woken, so no OnDestroy runs.
        if (!made.empty()) DestroyNow(std::span(made).first(1));
        throw;
    }
    // Fields are copied in a second pass because a field may refer to an object or component
    // further down, which is in the map only once the whole structure exists. Pairing by index
    // relies on CopyStructure attaching components in the original's order.
    for (std::size_t object = 0; object < made.size(); ++object) {
        for (std::size_t i = 0; i < made[object]->_components.size(); ++i) {
            const ObjectView to = made[object]->_components[i]->View();
            to.type->CopyFields(to.address, originals[object]->_components[i]->View().address, copies);
        }
    }
    return *made.front();
}

SceneObject& SceneManager::CopyStructure(const SceneObject& original, Scene& scene, Transform* parent,
                                         CopyMap& copies) {
    SceneObject& copy = CreateDormant(original._name, scene, parent);
    copy._tag = original._tag;
    copy._origin = original._origin;
    copy._layer = original._layer;
    copy._ownLayer = original._ownLayer;
    copy._activeSelf = original._activeSelf;
    // CreateDormant took the parent's state alone. Under an active parent, an original that is
    // switched off itself gives true & false, so the copy is inactive.
    copy._active &= original._activeSelf;
    copy._transform->_local = original._transform->_local;
    copies.Add(original, copy);
    copies.Add(*original._transform, *copy._transform);

    // The first component is the transform, which CreateDormant made and the map already holds.
    for (const auto& component : original.Components().subspan(1)) {
        Component& attached = copy.Attach(component->Type());
        copies.Add(*component, attached);
        if (auto* behaviour = dynamic_cast<Behaviour*>(&attached)) {
            // Wake reads _enabled to decide on OnEnable, so it has to be in place before then.
            behaviour->_enabled = static_cast<const Behaviour&>(*component)._enabled;
        }
    }
    return copy;
}

SceneObject& SceneManager::Spawn(const SceneObject& original, const Placement& placement, bool validate) {
    Scene& scene = placement.parent ? placement.parent->Object().GetScene() : *_active;
    SceneObject* made = nullptr;
    Locating(original.Origin(), original.Name(), [&] { made = &CopyDormant(original, scene, placement.parent); });
    SceneObject& copy = *made;
    copy._instantiated = true;
    // Placed before waking, so OnCreate and OnEnable already see the final pose.
    if (placement.position) copy.GetTransform().SetPosition(*placement.position);
    if (placement.rotation) copy.GetTransform().SetRotation(*placement.rotation);

    const std::array roots{&copy};
    const std::vector<SceneObject*> objects = WithDescendants(roots);
    try {
        // Validation comes before injection and waking, so a faulty template fails before its
        // behaviours get OnCreate.
        if (validate) Validate(copy);
        Inject(objects, placement.container ? *placement.container : ContainerInForce());
        Wake(objects);
        built.Raise(objects);
    } catch (...) {
        DestroyNow(roots);
        throw;
    }
    // If a callback has destroyed the copy, this reference still points to existing memory, but
    // only until FreeDestroyed.
    return copy;
}

std::unique_ptr<Template> SceneManager::ReadTemplate(const Node& document, const std::string& name) {
    auto read = Create<Template>();
    read->_root = &SceneReader(_runtime, _templates).ReadTemplate(document, name);
    return read;
}

void SceneManager::Validate(const SceneObject& root) {
    root.ForEachObject([](const SceneObject& object) {
        for (const auto& component : object.Components().subspan(1)) {
            component->Type().Validate(component->View().address, object.Origin(), Identify(*component));
        }
    });
}

void SceneManager::InjectScene(std::span<SceneObject* const> objects) {
    // The first holder in the list supplies the container for the whole scene.
    const auto holder = std::ranges::find_if(objects, &SceneObject::Find<SceneContainer>);
    if (holder == objects.end()) return Inject(objects, ContainerInForce());

    // Queued, so that a behaviour which is bound as a service is injected before its first user gets it.
    const auto container = std::make_shared<Container>(ContainerInForce().shared_from_this());
    for (SceneObject* object : objects) {
        object->_container = container;
        for (const auto& component : object->Components()) container->QueueForInject(component->View());
    }
    SceneContainer& own = (*holder)->Get<SceneContainer>();
    std::erase(_containers, nullptr);
    // Listed only after the new container has been made, because its parent is the container in
    // force until this point.
    _containers.emplace_back(&own);
    own.Install(container);
    // Started after Install, so the queued components are injected with the scene's own bindings
    // in place.
    container->Start();
}

void SceneManager::Inject(std::span<SceneObject* const> objects, Container& container) {
    // Listed first, since a component that is added meanwhile is injected as it is added.
    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        object->_container = container.shared_from_this();
        for (const auto& component : object->Components()) {
            if (!component->Type().injections.empty()) components.push_back(component.get());
        }
    }
    for (Component* component : components) {
        const SceneObject& object = component->Object();
        Locating(object.Origin(), object.Name(), [&] { container.Inject(component->View()); });
    }
}

void SceneManager::Wake(std::span<SceneObject* const> objects) {
    // The flags change for the whole set before the first callback, so a callback finds its
    // neighbours awake too. Objects active now count as created and are reported through `built`,
    // not `awoken`.
    for (SceneObject* object : objects) {
        object->_dormant = false;
        object->_created = object->_active;
    }
    std::vector<Behaviour*> behaviours = BehavioursOf(objects);
    _behaviours.Refresh(behaviours);
}

void SceneManager::Reparent(Transform& child, Transform* parent, Scene& scene, KeepPose keep) {
    SceneObject& object = child.Object();
    // A dying object stays where it is, so that DestroyNow finds it again when it lists the
    // hierarchy afresh.
    if (object._dying) return;
    RefuseDestroyed(parent);
    child.Link(parent, scene, keep);
    BehaviourRunner::Notify(object.FindAllInChildren<Behaviour>(Inactive::Include), &Behaviour::OnReparented);
    RefreshActivity(object);
}

void SceneManager::RefreshActivity(SceneObject& root) {
    // The list is borrowed, so that switching an object allocates nothing unless its callbacks switch another.
    std::vector<Behaviour*> changed = std::move(_spareList);
    changed.clear();
    std::vector<SceneObject*> created;
    const auto refresh = [&](SceneObject& object) {
        // The parent's _active must be up to date first. Switching off a root makes it false, and
        // a child with _activeSelf true then gets true && false, so it goes off as well.
        const bool active = object._activeSelf && (!object.Parent() || object.Parent()->_active);
        if (std::exchange(object._active, active) != active) AppendBehaviours(object, changed);
        if (active && !object._dormant && !std::exchange(object._created, true)) created.push_back(&object);
    };
    root.ForEachObject(refresh, Inactive::Skip);
    // OnCreate and OnEnable run before `awoken` is raised, so its listeners meet objects that are
    // already set up.
    _behaviours.Refresh(changed);
    _spareList = std::move(changed);
    if (!created.empty()) Arrive(created);
}

void SceneManager::Arrive(std::vector<SceneObject*>& created) {
    // Their callbacks may have switched some off again, or destroyed them.
    std::erase_if(created, [](const SceneObject* object) { return object->_dying || !object->_active; });
    if (created.empty()) return;
    std::vector<SceneObject*> refused;
    awoken.Raise(created, refused);
    // Objects that the listeners put into `refused` are destroyed at once. An empty list does
    // nothing.
    DestroyNow(refused);
}

void SceneManager::DestroyLater(Ref<Referable> target, float delay) {
    if (!target) return;
    if (delay > 0) {
        _runtime.Routines().Start(DestroyAfter(target, delay), target.Get());
    } else {
        _marked.push_back(target);
    }
}

Routine SceneManager::DestroyAfter(Ref<Referable> target, float delay) {
    co_await Seconds(delay);
    _marked.push_back(target);
}

void SceneManager::DestroyMarked() {
    // An OnDestroy may mark more targets. They go into the fresh list left by the exchange and are
    // destroyed in the next round, still in this frame.
    while (!_marked.empty()) {
        std::vector<SceneObject*> objects;
        for (const Ref<Referable>& target : std::exchange(_marked, {})) {
            if (const auto component = target.As<Component>()) DestroyNow(*component);
            if (const auto object = target.As<SceneObject>()) objects.push_back(object.Get());
        }
        // Destroyed together, so their behaviours end in one common order. For an object marked
        // twice, End drops the repeated behaviours and the IsAlive test prevents a second burial.
        DestroyNow(objects);
    }
}

void SceneManager::FreeDestroyed() {
    while (!_destroyed.empty()) {
        _behaviours.ForgetEnded();
        // Freeing can destroy more, such as the objects of a template, so the list is taken out
        // before it is walked and the loop runs again. Resetting from the front frees objects
        // before the scene queued after them; a vector's destructor promises no order.
        for (auto& destroyed : std::exchange(_destroyed, {})) destroyed.reset();
    }
}

void SceneManager::DestroyNow(std::span<SceneObject* const> roots) {
    // OnDestroy may put new objects and components into what is being destroyed, and they go too.
    for (;;) {
        const std::vector<SceneObject*> objects = WithDescendants(roots);
        // Set before the callbacks, so that Refresh no longer treats these objects as awake and
        // Reparent refuses to move them away.
        for (SceneObject* object : objects) object->_dying = true;
        std::vector<Behaviour*> behaviours = BehavioursOf(objects);
        // With one behaviour, the first round ends it and the second finds all ended and stops.
        // One added by its OnDestroy shows up in the second round as not ended and is dealt with
        // there.
        if (std::ranges::all_of(behaviours, &Behaviour::_ended)) break;
        _behaviours.End(std::move(behaviours));
    }
    for (SceneObject* root : roots) {
        // A callback may have destroyed the root itself. Burying it again would use a slot that
        // now belongs to another object or to none.
        if (root->GetLifetime().IsAlive()) Bury(*root);
    }
}

void SceneManager::DestroyNow(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) _behaviours.End({behaviour});
    component.ExpireRefs();
    auto& components = component.Object()._components;
    // Looked up after End, because an OnDestroy that adds components can move the vector's
    // elements.
    const auto owner = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    _destroyed.push_back(std::move(*owner));
    components.erase(owner);
}

void SceneManager::Bury(SceneObject& root) {
    // Only the root leaves its siblings; the objects below stay linked to one another until they
    // are freed.
    std::erase(root._transform->Siblings(), root._transform);
    root.ForEachObject([this](SceneObject& object) {
        object.ExpireRefs();
        object._active = false;
        for (const auto& component : object._components) component->ExpireRefs();
        // The last object fills the gap: removing slot 2 of 5 moves the object from slot 4 to slot
        // 2, updates its _slot and pops the end. If the object is the last one, the swap changes
        // nothing.
        std::swap(_objects[object._slot], _objects.back());
        _objects[object._slot]->_slot = object._slot;
        _destroyed.push_back(std::move(_objects.back()));
        _objects.pop_back();
    });
}

void SceneManager::Close(Scene& scene) {
    // Raised while the scene still has its objects and its references still work.
    _runtime.Log().Guard(scene.Name(), [&] { sceneClosing.Raise(scene); });
    while (!scene._roots.empty()) DestroyNow(scene.Roots());
    // A callback may have closed it meanwhile.
    if (!scene.GetLifetime().IsAlive()) return;
    scene.ExpireRefs();
    const auto owner = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    _destroyed.push_back(std::move(*owner));
    _scenes.erase(owner);
    // Falls back to the newest scene left, which is the persistent one when no other remains.
    if (_active == &scene) _active = _scenes.back().get();
}

void SceneManager::CloseAllButPersistent() {
    while (_scenes.size() > 1) Close(*_scenes.back());
}

void SceneManager::DestroyEverything() {
    // The persistent scene is emptied last, so the other scenes' OnDestroy callbacks can still
    // reach its objects. The scene itself stays listed.
    CloseAllButPersistent();
    while (!PersistentScene()._roots.empty()) DestroyNow(PersistentScene().Roots());
}

}  // namespace Engine
