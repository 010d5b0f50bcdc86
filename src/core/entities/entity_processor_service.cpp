/*
 * Turns processor names into shared instances: the first request makes, injects and stores one,
 * and later requests return the same object.
 */
#include "core/entities/entity_processor_service.h"

namespace Pevrane {

void EntityProcessorService::Describe(Description<EntityProcessorService>& type) {
    type.Constructor<Runtime&, Container&>();
}

ISceneObjectEntity& EntityProcessorService::GetProcessorByName(const std::string& name) {
    if (const auto known = _processors.find(name); known != _processors.end()) return *known->second;

    std::unique_ptr<AutoProcessor> processor = Make(_types, name);
    // Making and injecting come before storing, so a name that fails leaves no entry behind and is
    // tried afresh next time.
    _container.Inject(processor->View());
    return *(_processors[name] = std::move(processor));
}

std::unique_ptr<AutoProcessor> EntityProcessorService::Make(const TypeRegistry& types, std::string_view name) {
    const TypeInfo* type = types.Find(name);
    std::unique_ptr<AutoProcessor> processor = type ? type->CreateAs<AutoProcessor>() : nullptr;
    // An unknown name and a registered type of another kind both end here, as a null processor.
    if (!processor) throw Error("componentProcessors: expected the name of an auto processor, found '{}'", name);
    return processor;
}

std::vector<std::string> EntityProcessorService::AutoProcessorTypes(const TypeRegistry& types) {
    std::vector<std::string> names;
    for (const auto& [name, type] : types.Types()) {
        // The created object serves only as a test of its kind and is dropped at once.
        if (type->CreateAs<AutoProcessor>()) names.push_back(name);
    }
    return names;
}

}  // namespace Pevrane
