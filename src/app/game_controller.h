#pragma once

#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane {

class FixedStepSystems;
class FrameTimer;
class VariableStepSystems;

/// The main loop: runs the two system lists, after the entity links and before every ordinary behaviour.
class GameController final : public Behaviour {
public:
    static void Describe(Description<GameController>& type);

    void Init(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems, FrameTimer& frameTimer,
              Container& container);

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void InitCoreSystems(Container& container);
    void VariableStepUpdate();
    void FixedStepUpdate();

    VariableStepSystems* _variableStepSystems = nullptr;
    FixedStepSystems* _fixedStepSystems = nullptr;
    FrameTimer* _frameTimer = nullptr;
};

}  // namespace Pevrane
