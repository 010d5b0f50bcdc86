/*
 * Drives the two system lists from the engine's callbacks: a frame runs the variable list and a
 * physics step the fixed one, each as Execute followed by Cleanup. The callbacks work through
 * pointers that Init stores, so injection has to come before the first of them.
 */
#include "app/game_controller.h"

#include "app/system_lists.h"
#include "core/loop/frame_timer.h"

namespace Pevrane {

void GameController::Describe(Description<GameController>& type) {
    type.Inject(&GameController::Init);
    type.ExecutionOrder(-100);
}

void GameController::Init(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems,
                          FrameTimer& frameTimer, Container& container) {
    _variableStepSystems = &variableStepSystems;
    _fixedStepSystems = &fixedStepSystems;
    _frameTimer = &frameTimer;
    InitCoreSystems(container);
}

void GameController::InitCoreSystems(Container& container) {
    // A list is injected before it is initialized, and the variable list is ready before the fixed
    // one is touched.
    _variableStepSystems->IncjectSelfAndChildren(container);
    _variableStepSystems->Initialize();
    _fixedStepSystems->IncjectSelfAndChildren(container);
    _fixedStepSystems->Initialize();
}

void GameController::OnFrame() {
    // The timer moves on before any system runs, here and in the physics step.
    _frameTimer->Update();
    VariableStepUpdate();
}

void GameController::OnPhysicsStep() {
    _frameTimer->Update();
    FixedStepUpdate();
}

void GameController::OnDestroy() {
    // The reverse of the start-up order: the list initialized last is torn down first.
    _fixedStepSystems->TearDown();
    _variableStepSystems->TearDown();
}

void GameController::VariableStepUpdate() {
    _variableStepSystems->Execute();
    _variableStepSystems->Cleanup();
}

void GameController::FixedStepUpdate() {
    _fixedStepSystems->Execute();
    _fixedStepSystems->Cleanup();
}

}  // namespace Pevrane
