/*
 * Gathers a prop's parts by shared material once, on creation, and recolours just those when a
 * joint breaks.
 */
#include "level_objects/obstacles/obstacle_joint_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace Pevrane {

void ObstacleJointBehaviour::Describe(Description<ObstacleJointBehaviour>& type) {
    type.Field("baseMaterial", &ObstacleJointBehaviour::baseMaterial).Required();
    type.Field("deadMaterial", &ObstacleJointBehaviour::deadMaterial).Required();
    type.Field("particle", &ObstacleJointBehaviour::particle);
}

void ObstacleJointBehaviour::OnCreate() {
    // Parts that are inactive at creation are gathered too, so one shown later still looks broken.
    for (Renderer* renderer : Object().FindAllInChildren<Renderer>(Inactive::Include)) {
        if (renderer->SharedMaterial() == baseMaterial) _renderers.emplace_back(renderer);
    }
}

void ObstacleJointBehaviour::OnJointBroken(float) {
    for (const Ref<Renderer>& renderer : _renderers) {
        // A reference that has gone empty since creation is skipped.
        if (renderer) renderer->SetMaterial(deadMaterial);
    }
    if (particle) particle->Play();
}

}  // namespace Pevrane
