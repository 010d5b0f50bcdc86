#pragma once

#include "engine/render/cameras/virtual_camera.h"

namespace Engine {

/// Gives the Camera on its object the shot of the virtual camera with the highest priority, blending in scaled time.
/// It cuts when the camera it comes from has been destroyed, and leaves the Camera alone while there is none.
class CameraDirector final : public Behaviour {
public:
    static void Describe(Description<CameraDirector>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// The camera that it shows or is blending to; null when there is none.
    VirtualCamera* Current() const { return _takes.empty() ? nullptr : _takes.back().camera.Get(); }
    bool IsBlending() const { return _takes.size() > 1; }

private:
    friend class VirtualCameraWorld;

    /// A camera that fades in over those before it. They all keep moving, so a blend can be broken off at any moment
    /// without a jump and without falling behind a rig on the move.
    struct Take {
        Ref<VirtualCamera> camera;
        Shot shot;
        float progress = 0;
        float blendTime = 0;
    };

    void Direct(VirtualCamera* chosen, float seconds);
    void AdvanceTakes(float seconds);

    std::vector<Take> _takes;
};

}  // namespace Engine
