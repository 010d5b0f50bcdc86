#pragma once

#include "engine/scene/behaviour.h"
#include "generated/contexts.h"

namespace Pevrane {

/// Shakes its object, a parent of the views, for a moment after something has blown up: the nearer, the harder.
class ExplosionShakeBehaviour final : public Behaviour {
public:
    static void Describe(Description<ExplosionShakeBehaviour>& type);

    void Init(Contexts& contexts);
    void OnFrame() override;

    float amplitude = 0.12f;  ///< metres, for a blast at the view
    float duration = 0.45f;   ///< seconds of scaled time
    float reach = 25;         ///< metres beyond which a blast does not shake the view

private:
    void Shake(const GameEntity& source);

    Contexts* _contexts = nullptr;
    float _strength = 0;  ///< of the shake under way, from 0 to 1
    float _start = 0;
};

}  // namespace Pevrane
