#include "tutorial/tutorial_patience.h"

namespace Pevrane {
namespace {

/// The states between steps, in which there is nothing to wait for.
bool IsRest(TutorialState state) {
    return state == TutorialState::Done || state == TutorialState::None;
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
    // Well past the next step, whose clock may run ahead of the steps, and put off again at each one.
    const float later = _timer->SimulationTime() + 0.5f;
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
