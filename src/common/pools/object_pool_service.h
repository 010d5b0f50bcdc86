#pragma once

#include "engine/scene/scene.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

struct Prewarm {
    static void Describe(Description<Prewarm>& type);

    Ref<Template> original;  ///< `template` in content
    int count = 0;
    bool changeParentOnDisable = true;
};

/// How many idle copies of which templates are made at start-up, so that none has to be made during play.
class PrewarmConfig final : public Record {
public:
    static void Describe(Description<PrewarmConfig>& type);

    std::vector<Prewarm> list;
};

/// Hands out copies of templates and takes them back to use them again.
class IObjectPoolService {
public:
    virtual ~IObjectPoolService() = default;

    virtual SceneObject& Create(Template& original, Vector3 position = {}, Quaternion rotation = {}) = 0;
    /// Gives the object back. Doing so twice does nothing.
    virtual void Destroy(SceneObject& object) = 0;

    /// Has `count` idle copies ready.
    virtual void Prewarm(Template& original, int count) = 0;
    void Prewarm(const PrewarmConfig& prewarmConfig);
    /// Destroys the idle copies.
    virtual void Clear() = 0;
};

}  // namespace Pevrane::Common
