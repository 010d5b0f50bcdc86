#pragma once

#include "engine/assets/record.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"

namespace Engine {

/// Gives its scene a container, a child of the one in force when the scene loads. It installs the listed records and
/// then the installers among its object's components. Until it is destroyed, its container is the one in force: it
/// injects later scenes that have none of their own, and copies of templates.
class SceneContainer final : public Component {
public:
    static void Describe(Description<SceneContainer>& type);

    std::vector<Ref<Record>> installers;

private:
    friend class SceneManager;

    void Install(std::shared_ptr<Container> container);

    std::shared_ptr<Container> _container;
};

}  // namespace Engine
