#pragma once

#include <map>

#include "common/lifecycle/manager.h"

namespace Engine {
class Model;
}

namespace Pevrane::Common {

/// Loads records by path and remembers the outcome, even when there was none. A loaded scene must have one.
class ResourcesManager final : public Manager<ResourcesManager> {
public:
    using Allocator = std::function<Ref<Record>(const std::string& path)>;

    static Ref<Record> Load(const std::string& path, const Allocator& allocator = AssetAllocator);
    /// Calls back at once for a path that it remembers.
    static void LoadAsync(const std::string& path, Callback<Ref<Record>> callback);
    /// The model that a child of a template shows. `path` is that of the template, '/' and the child's name.
    static Ref<Model> LoadMesh(const std::string& path);

    static void Preload(const std::vector<std::string>& paths) { Preload(AssetAllocator, paths); }
    static void Preload(const Allocator& allocator, const std::vector<std::string>& paths);

    /// Throws for a path that was never loaded, as does `Unload`.
    static bool IsLoaded(const std::string& path);
    static std::vector<std::string> LoadedResourcesPaths();
    static std::optional<std::string> GetPath(const Record& resource);

    static void Unload(const std::string& path);
    static void Unload(const Record& resource);

private:
    static Ref<Record> AssetAllocator(const std::string& path);
    static Ref<Record> MeshAllocator(const std::string& path);
    static auto& Cache() { return RequireInstance()._resourceCache; }

    Routine AsyncRoutine(std::string path, Callback<Ref<Record>> callback);

    std::map<std::string, Ref<Record>> _resourceCache;
};

}  // namespace Pevrane::Common
