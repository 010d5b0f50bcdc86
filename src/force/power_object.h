#pragma once

#include "engine/scene/scene_manager.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// An object that a power brings into each level. The menu can be entered twice in one level, and the object's entity
/// is unique, so a new copy takes the last one's place.
class PowerObject {
public:
    /// Without a template there is no copy.
    void Renew(SceneManager& scenes, Ref<Template> original) {
        if (_copy) _copy->Destroy();
        _copy = original ? &scenes.Instantiate(*original) : nullptr;
    }

private:
    Ref<SceneObject> _copy;
};

}  // namespace Pevrane
