#pragma once

#include "engine/scene/behaviour.h"
#include "generated/contexts.h"

namespace Pevrane {

class CameraConfig;

/// Lets systems reach the Camera on its object.
class AddMainCameraEntity final : public Behaviour {
public:
    static void Describe(Description<AddMainCameraEntity>& type);

    void Init(Contexts& contexts);
};

/// Keeps the rig above the player until the game is over.
class CameraHardPosition final : public Behaviour {
public:
    static void Describe(Description<CameraHardPosition>& type);

    void Init();
    void OnPhysicsStep() override { Follow(); }
    /// The path moves the player in every frame, and following it in steps alone would judder.
    void OnLateFrame() override { Follow(); }

    float CameraHeight() const { return _cameraHeight; }
    void SetCameraHeight(float metres) { _cameraHeight = metres; }

private:
    void Follow();

    Contexts* _contexts = nullptr;
    const CameraConfig* _config = nullptr;
    float _cameraHeight = 0;
};

}  // namespace Pevrane
