#pragma once

#include <deque>

#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// Makes the rows of one list as copies of an inactive object beside them, and reuses them.
class ScrolledListItemFactory {
public:
    static void Describe(Description<ScrolledListItemFactory>& type);

    explicit ScrolledListItemFactory(Container& container) : _container(container) {}

    void SetTemplate(SceneObject& original) { _template = &original; }

    /// An active row, last among its siblings.
    SceneObject& GetOrCreate();
    /// A new row, still inactive.
    SceneObject& Create();
    void Prewarm(int count);
    /// Switches the row off and keeps it for later.
    void Destroy(SceneObject& object);

private:
    Container& _container;
    Ref<SceneObject> _template;
    std::deque<Ref<SceneObject>> _pool;
};

class ScrolledListInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Pevrane::Common
