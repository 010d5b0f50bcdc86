#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// The ears, usually on the camera. The one enabled last counts; without any, no source has a place.
class AudioListener final : public Behaviour {
public:
    static void Describe(Description<AudioListener>& type);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
