#include "tutorial/tutorial_patience.h"

namespace Pevrane {
namespace {

/// The states between steps, in which there is nothing to wait for. The walk teaches itself, as it is automatic.
bool IsRest(TutorialState state) {
    return state == TutorialState::Done || state == TutorialState::None || state == TutorialState::Drag;
}

}  // namespace

void TutorialPatienceSystem::Describe(Description<TutorialPatienceSystem>& type) {
    type.Inject(&TutorialPatienceSystem::_timer);
}

void TutorialPatienceSystem::Step() {
    GameContext& game = _contexts.game;
    if (!game.hasTutorial()) return;
    const TutorialState state = game.tutorial().state;
    const float now = _timer->ScaledTime();
    if (state != _step || game.tutorialEntity() != _holder) {
        _holder = game.tutorialEntity();
        _step = state;
        _stepBegan = now;
        _tried = false;
    }
    _tried = _tried || HasTried();
    if (IsRest(state) || _tried || now - _stepBegan >= patience) return;
    const float later = _timer->SimulationTime() + _timer->FixedStep();
    for (GameEntity& group : _waking) {
        if (group.timeout().value < later) group.ReplaceTimeout(later);
    }
}

bool TutorialPatienceSystem::HasTried() const {
    const GameContext& game = _contexts.game;
    const bool grabbing = game.isForceGrab() && game.forceGrabEntity()->isConfirmedGrab();
    const bool frenzied = game.hasFrenzyUsed() && game.frenzyUsed().timestamp >= _stepBegan;
    return _contexts.input.hasSwipe() || grabbing || frenzied || game.isHoldForce();
}

}  // namespace Pevrane
