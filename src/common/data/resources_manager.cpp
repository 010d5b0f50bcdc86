/*
 * Keeps a map from path to record behind static calls that reach it through the manager's
 * instance. `Load` fills it on the spot through an allocator, `LoadAsync` through a routine that
 * the instance runs. A null result is an entry too, so later loads of that path get the null back.
 */
#include "common/data/resources_manager.h"

#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace Pevrane::Common {

Ref<Record> ResourcesManager::Load(const std::string& path, const Allocator& allocator) {
    // The allocator runs before anything is stored, so if it throws, the path stays unknown and
    // the next call tries again. For a known path it is ignored.
    if (!Cache().contains(path)) Cache().emplace(path, allocator(path));
    return Cache()[path];
}

void ResourcesManager::LoadAsync(const std::string& path, Callback<Ref<Record>> callback) {
    if (Cache().contains(path)) return callback(Cache()[path]);
    ResourcesManager& manager = RequireInstance();
    manager.Start(manager.AsyncRoutine(path, std::move(callback)));
}

Ref<Model> ResourcesManager::LoadMesh(const std::string& path) {
    const Ref<Record> loaded = path.empty() ? nullptr : Load(path, MeshAllocator);
    // The cache knows paths, not allocators, so an earlier `Load` of this path may have left a
    // record of another class.
    if (loaded && !loaded.As<Model>()) throw Error("'{}' is not a model", path);
    return loaded.As<Model>();
}

void ResourcesManager::Preload(const Allocator& allocator, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) Load(path, allocator);
}

bool ResourcesManager::IsLoaded(const std::string& path) {
    if (!Cache().contains(path)) throw Error("'{}' was never loaded", path);
    return static_cast<bool>(Cache()[path]);
}

std::vector<std::string> ResourcesManager::LoadedResourcesPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, resource] : Cache()) paths.push_back(path);
    return paths;
}

std::optional<std::string> ResourcesManager::GetPath(const Record& resource) {
    for (const auto& [path, cached] : Cache()) {
        if (cached.Get() == &resource) return path;
    }
    return std::nullopt;
}

void ResourcesManager::Unload(const std::string& path) {
    if (!IsLoaded(path)) return;
    // Comes before the erase, which drops the entry that the record is read from.
    Runtime::Current().Assets().Unload(*Cache()[path]);
    Cache().erase(path);
}

void ResourcesManager::Unload(const Record& resource) {
    if (const auto path = GetPath(resource)) Unload(*path);
}

Ref<Record> ResourcesManager::AssetAllocator(const std::string& path) {
    return Runtime::Current().Assets().TryLoad(path);
}

// Splits at the last slash: 'units/orc/Body' means the child 'Body' of the template 'units/orc'. A
// missing template or renderer gives null, a missing child throws.
Ref<Record> ResourcesManager::MeshAllocator(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) throw Error("'{}' does not name a template and its child", path);
    const Ref<Template> stored = Runtime::Current().Assets().TryLoad<Template>(path.substr(0, slash));
    if (!stored) return nullptr;

    const Transform* child = stored->Root().GetTransform().FindChild(path.substr(slash + 1));
    if (!child) throw Error("'{}' names a child that the template does not have", path);
    const MeshRenderer* renderer = child->Object().Find<SkinnedMeshRenderer>();
    if (!renderer) renderer = child->Object().Find<MeshRenderer>();
    return renderer ? renderer->model : nullptr;
}

// Takes its arguments by value because it goes on after `LoadAsync` has returned.
Routine ResourcesManager::AsyncRoutine(std::string path, Callback<Ref<Record>> callback) {
    const Task<Ref<Record>> loading = GetRuntime().Assets().LoadAsync(path);
    const Ref<Record> loaded = co_await loading;
    // Stored before the callback runs, so that the callback can already get the path from the
    // cache.
    _resourceCache[path] = loaded;
    callback(loaded);
}

}  // namespace Pevrane::Common
