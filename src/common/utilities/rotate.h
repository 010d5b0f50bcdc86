#pragma once

#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// Spins its object. Unless it is local or goes by Euler angles, it takes no notice of how the parent turns.
class Rotate final : public Behaviour {
public:
    static void Describe(Description<Rotate>& type);

    void OnCreate() override;
    void OnFrame() override;

    Vector3 amount;  ///< degrees per second about each axis
    bool isLocal = false;
    bool eulerAngles = false;  ///< adds to each local angle instead of turning about one axis
    float speedFactor = 1;

private:
    Ref<Transform> _parent;
    Quaternion _rotation;
    Vector3 _axis;
    Vector3 _worldAxis;
};

}  // namespace Pevrane::Common
