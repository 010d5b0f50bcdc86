#pragma once

#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Pevrane {

/// Shows a prop as broken once a joint of its object snaps: the parts drawn in `baseMaterial` turn to `deadMaterial`.
class ObstacleJointBehaviour final : public Behaviour {
public:
    static void Describe(Description<ObstacleJointBehaviour>& type);

    void OnCreate() override;
    void OnJointBroken(float force) override;

    Ref<Material> baseMaterial;
    Ref<Material> deadMaterial;
    Ref<ParticleSystem> particle;  ///< optional

private:
    std::vector<Ref<Renderer>> _renderers;
};

}  // namespace Pevrane
