/*
 * Reacts to the finish line twice in a level's course. When an entity becomes the finish line, its
 * straight distance from the player is stored on it; when the player later meets its trigger, the
 * game is set to won and over.
 */
#include "level_objects/finish_line/finish_line_systems.h"

#include "core/contacts/contact_systems.h"
#include "core/state/game_state_service.h"
#include "engine/scene/transform.h"

namespace Pevrane {
namespace {

class MeasureFinishLineDistanceSystem final : public GameReaction {
public:
    explicit MeasureFinishLineDistanceSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::FinishLine) {}

private:
    void React(GameEntity& finishLine) override {
        // With no player there is nothing to measure from, and the line is left without a new
        // distance.
        if (!_contexts.game.isPlayer()) return;
        const Vector3 start = _contexts.game.playerEntity()->transform().instance->Position();
        finishLine.ReplaceDistance(Distance(start, finishLine.transform().instance->Position()));
    }
};

class WinGameSystem final : public TriggerReactiveSystem {
public:
    explicit WinGameSystem(Contexts& contexts) : TriggerReactiveSystem(contexts) {}
    static void Describe(Description<WinGameSystem>& type) { type.Inject(&WinGameSystem::_states); }

private:
    bool FilterDetectorEntity(GameEntity& entity) override { return entity.isPlayer(); }
    bool FilterTriggerEntity(GameEntity& entity) override { return entity.isFinishLine(); }

    void Execute(InputEntity&, GameEntity&, GameEntity&) override {
        // A crossing after play has ended must not overwrite the result already set.
        if (!IsGameplay(_contexts)) return;
        // The result goes in before the state, so that whatever answers GameOver can already read
        // it.
        _states->SetGameResult(GameResult::Success);
        _states->SetState(GameState::GameOver);
    }

    GameStateService* _states = nullptr;
};

}  // namespace

FinishLineSystems::FinishLineSystems(Contexts& contexts) {
    AddAll<MeasureFinishLineDistanceSystem, WinGameSystem>(contexts);
}

}  // namespace Pevrane
