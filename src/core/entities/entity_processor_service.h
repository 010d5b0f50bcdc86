#pragma once

#include <map>

#include "core/entities/processors.h"
#include "engine/inject/container.h"

namespace Pevrane {

/// Holds the one instance of each registered AutoProcessor.
class EntityProcessorService {
public:
    static void Describe(Description<EntityProcessorService>& type);

    EntityProcessorService(Runtime& runtime, Container& container) : _types(runtime.Types()), _container(container) {}

    /// Made and injected on first use. Throws for a name that is no auto processor's.
    ISceneObjectEntity& GetProcessorByName(const std::string& name);

    /// A new one that is not injected. Throws likewise.
    static std::unique_ptr<AutoProcessor> Make(const TypeRegistry& types, std::string_view name);
    static std::vector<std::string> AutoProcessorTypes(const TypeRegistry& types);

private:
    const TypeRegistry& _types;
    Container& _container;
    std::map<std::string, std::unique_ptr<AutoProcessor>> _processors;
};

class SceneObjectEntityInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<EntityProcessorService>(); }
};

}  // namespace Pevrane
