#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

class NavMesh;

/// An upright box that agents walk round while it is enabled. It scales with its object and follows it.
class NavObstacle final : public Behaviour {
public:
    static void Describe(Description<NavObstacle>& type);

    void OnEnable() override;
    void OnDisable() override;

    Vector3 centre;   ///< in the object's space
    Vector3 size{1};  ///< metres

private:
    friend class NavWorld;

    void Carve(NavMesh& mesh);
    void Leave(NavMesh& mesh);

    std::optional<std::uint32_t> _hole;
    Vector3 _carvedAt;
    Quaternion _carvedRotation;
};

}  // namespace Engine
