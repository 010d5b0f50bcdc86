#include "level_objects/doors/doors_opened_trigger.h"

#include "core/loop/inject_all.h"
#include "level_objects/player_colliders.h"

namespace Pevrane {
namespace {

/// Metres. A door nearer to the finish line does not count, since the level's end brings an ad of its own.
constexpr float finishLineClearance = 5;

}  // namespace

void DoorsOpenedTrigger::Describe(Description<DoorsOpenedTrigger>& type) {
    InjectAll(type, &DoorsOpenedTrigger::_contexts, &DoorsOpenedTrigger::_playerConfig);
}

void DoorsOpenedTrigger::OnTriggerBegin(Collider& other) {
    if (!IsOnPlayerLayer(other, *_playerConfig) || IsAtFinishLine()) return;

    GameContext& game = _contexts->game;
    game.ReplaceDoorsOpened(game.hasDoorsOpened() ? game.doorsOpened().count + 1 : 1);
    SetEnabled(false);  // More contacts may come before the frame ends.
    Destroy();
}

bool DoorsOpenedTrigger::IsAtFinishLine() const {
    const GameContext& game = _contexts->game;
    if (!game.isFinishLine()) return false;
    const Vector3 finishLine = game.finishLineEntity()->transform().instance->Position();
    return Distance(GetTransform().Position(), finishLine) < finishLineClearance;
}

}  // namespace Pevrane
