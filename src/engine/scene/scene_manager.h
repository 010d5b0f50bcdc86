#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/scene/behaviour_runner.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"

namespace Engine {

class SceneContainer;

enum class LoadMode { Single, Additive };

/// Where a copy goes. Position and rotation are in the world; without them it keeps the original's local pose.
struct Placement {
    Transform* parent = nullptr;  ///< null for a root of the active scene
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    Container* container = nullptr;  ///< null for the container in force
};

/// Owns the scenes and their objects. Nothing is freed before the end of a frame.
class SceneManager final : public Referable {
public:
    /// The most objects that there can be at once, those of templates included. The game needs about 5,000 while it
    /// goes from one level to the next, but templates that use one another can ask for millions in a few lines.
    static constexpr std::size_t mostObjects = 100'000;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager() override;

    /// Loads in a later frame. A single load closes all other scenes and becomes the active one, but only once the new
    /// scene has been read without fault.
    Task<Ref<Scene>> Load(std::string path, LoadMode mode);
    Scene& LoadNow(const std::string& path, LoadMode mode = LoadMode::Additive);
    /// Reads a scene as a load does, and throws what a load would, but keeps nothing: no behaviour of it is created.
    void Check(const std::string& path);
    Task<> Unload(Ref<Scene> scene);

    Scene* FindScene(std::string_view name) const;
    /// Every scene but the persistent one, in the order in which they were loaded.
    std::vector<Ref<Scene>> LoadedScenes() const;
    /// The scene into which new objects go.
    Scene& ActiveScene() const { return *_active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    Scene& PersistentScene() const { return *_scenes.front(); }

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Copies the described fields, with references inside the hierarchy remapped; then injects and wakes the copy.
    SceneObject& Instantiate(Template& original, const Placement& placement = {});
    SceneObject& Instantiate(const SceneObject& original, const Placement& placement = {});

    /// The first active object of that name, or at that path when it starts with '/'.
    SceneObject* FindObject(std::string_view nameOrPath) const;
    std::vector<SceneObject*> FindTagged(std::string_view tag) const;
    /// Searches every scene, so it is for setting up and not for every frame.
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (SceneObject* object : Objects(inactive)) {
            for (T* component : object->FindAll<T>()) found.push_back(component);
        }
        return found;
    }
    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) const {
        for (SceneObject* object : Objects(inactive)) {
            if (T* found = object->Find<T>()) return found;
        }
        return nullptr;
    }
    /// The objects of all scenes, depth first.
    std::vector<SceneObject*> Objects(Inactive inactive = Inactive::Include) const;

    /// The container of the newest SceneContainer that still exists, else the runtime's own.
    Container& ContainerInForce() const;

    /// When a loaded scene or a copy has been built and its behaviours created and enabled, before they start, with
    /// all of its objects. A handler that throws fails the load, and what was built is destroyed.
    Event<std::span<SceneObject* const>> built;
    /// When objects that were inactive as they were built have been created and enabled at their first activation,
    /// before they start, with those objects. The activation stands whatever a handler finds, so a handler reports its
    /// own findings, and adds to the list those objects that are to be destroyed at once.
    Event<std::span<SceneObject* const>, std::vector<SceneObject*>&> awoken;
    /// After the scene's behaviours are created and enabled, and before they start.
    Event<Scene&> sceneLoaded;
    /// Before the scene's objects are destroyed.
    Event<Scene&> sceneClosing;

private:
    friend class AssetLibrary;
    friend class Behaviour;
    friend class Component;
    friend class Runtime;
    friend class SceneObject;
    friend class SceneReader;
    friend class Template;
    friend class Transform;

    SceneObject& CreateDormant(std::string name, Scene& scene, Transform* parent);
    SceneObject& CopyDormant(const SceneObject& original, Scene& scene, Transform* parent);
    SceneObject& CopyStructure(const SceneObject& original, Scene& scene, Transform* parent, CopyMap& copies);
    SceneObject& Spawn(const SceneObject& original, const Placement& placement, bool validate);
    std::unique_ptr<Template> ReadTemplate(const Node& document, const std::string& name);
    static void Validate(const SceneObject& root);

    void InjectScene(std::span<SceneObject* const> objects);
    static void Inject(std::span<SceneObject* const> objects, Container& container);
    void Wake(std::span<SceneObject* const> objects);

    void Reparent(Transform& child, Transform* parent, Scene& scene, KeepPose keep);
    void RefreshActivity(SceneObject& root);
    /// Lets the modules check the objects that have been created at their first activation.
    void Arrive(std::vector<SceneObject*>& created);

    void DestroyLater(Ref<Referable> target, float delay);
    Routine DestroyAfter(Ref<Referable> target, float delay);
    void DestroyMarked();
    void FreeDestroyed();
    void DestroyNow(std::span<SceneObject* const> roots);
    void DestroyNow(Component& component);
    void Bury(SceneObject& root);
    void Close(Scene& scene);
    void CloseAllButPersistent();
    void DestroyEverything();

    Runtime& _runtime;
    BehaviourRunner _behaviours;
    std::vector<std::unique_ptr<Scene>> _scenes;  ///< the persistent one first
    Scene _templates{"templates"};
    Scene* _active = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Ref<SceneContainer>> _containers;
    std::vector<Ref<Referable>> _marked;
    std::vector<std::unique_ptr<Referable>> _destroyed;  ///< kept to the frame's end: a callback may be running in one
    std::vector<Behaviour*> _spareList;
    int _nextId = 1;
};

}  // namespace Engine
