#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace Engine {

class CameraDirector;
class Clock;
class Runtime;
class VirtualCamera;

/// Aims the live virtual cameras once a frame, and hands the one with the highest priority to the directors.
class VirtualCameraWorld final : public Referable {
public:
    explicit VirtualCameraWorld(Runtime& runtime);

private:
    friend class CameraDirector;
    friend class VirtualCamera;

    void Update();

    const Clock& _clock;
    std::vector<VirtualCamera*> _cameras;  ///< in the order they were enabled
    std::vector<CameraDirector*> _directors;
};

}  // namespace Engine
