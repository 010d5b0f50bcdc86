/*
 * Installs a scene's bindings into the container that SceneManager hands over. Install uses
 * As<Installer>() untested and so relies on the check in Describe, which also rejects an empty
 * reference.
 */
#include "engine/scene/scene_container.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void SceneContainer::Describe(Description<SceneContainer>& type) {
    type.Field("installers", &SceneContainer::installers);
    type.Check([](const SceneContainer& container) {
        for (const Ref<Record>& record : container.installers) {
            if (!record.As<Installer>()) throw Error("expected installers, found '{}'", record ? record->Name() : "~");
        }
    });
}

void SceneContainer::Install(std::shared_ptr<Container> container) {
    // Stored first: this component is already in SceneManager's list, and ContainerInForce
    // dereferences _container.
    _container = std::move(container);
    for (const Ref<Record>& record : installers) _container->Install(*record.As<Installer>());
    for (Installer* installer : Object().FindAll<Installer>()) _container->Install(*installer);
}

}  // namespace Engine
