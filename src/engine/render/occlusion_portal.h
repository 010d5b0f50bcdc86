#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// A doorway in its object's xy plane. While it is closed, what lies wholly behind it is not drawn.
class OcclusionPortal final : public Behaviour {
public:
    static void Describe(Description<OcclusionPortal>& type);

    void OnEnable() override;
    void OnDisable() override;

    bool open = false;
    Vector3 centre;
    Vector2 size{1};  ///< metres
};

}  // namespace Engine
