#pragma once

#include "engine/inject/container.h"
#include "engine/scene/transform.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// Turns directions between the screen's terms (x right, z up the screen) and the world's ground plane.
class CameraService final {
public:
    /// The main camera's forward axis without its height; not normalised.
    Vector3 CameraForward() const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseDirection(Vector3 direction) const;

private:
    mutable Ref<Transform> _camera;  ///< found at first use, since the service is made before any camera is live
};

class CameraInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Pevrane
