/*
 * Chooses one particle effect among the object's children by the force level. InitializeForces
 * must run first to fill the list, then SetCurrentForce picks from it, and only then can ShowForce
 * play. The order of the children is the order of the levels.
 */
#include "force/level/force_level_behaviour.h"

#include "engine/particles/particle_system.h"
#include "force/level/incremental_service.h"

namespace Pevrane {

void ForceLevelBehaviour::Describe(Description<ForceLevelBehaviour>& type) {
    type.Inject(&ForceLevelBehaviour::_incrementalService);
    type.Check([](const ForceLevelBehaviour& behaviour) {
        const auto isEffect = [](const Transform* child) { return child->Object().Find<ParticleSystem>() != nullptr; };
        if (std::ranges::none_of(behaviour.GetTransform().Children(), isEffect)) {
            throw Error("expected a child with a ParticleSystem for each force level");
        }
    });
}

void ForceLevelBehaviour::InitializeForces() {
    for (const Transform* child : GetTransform().Children()) {
        if (auto* effect = child->Object().Find<ParticleSystem>()) {
            _forces.emplace_back(effect);
            effect->Object().SetActive(false);
        }
    }
}

ParticleSystem& ForceLevelBehaviour::GetCurrentLevelParticleSystem() const {
    const auto level = static_cast<std::size_t>(_incrementalService->GetForceLevel());
    // With two effects, level 5 takes index 1. An empty list would make size() - 1 wrap around,
    // and at() would then throw.
    return *_forces.at(std::min(level, _forces.size() - 1));
}

void ForceLevelBehaviour::SetCurrentForce() {
    for (const Ref<ParticleSystem>& effect : _forces) effect->Object().SetActive(false);
    _currentForce = &GetCurrentLevelParticleSystem();
    _currentForce->Object().SetActive(true);
    _currentForce->StopAndClear();
}

void ForceLevelBehaviour::ShowForce() {
    // Cleared first, so that an effect still running starts over.
    _currentForce->StopAndClear();
    _currentForce->Play();
}

}  // namespace Pevrane
