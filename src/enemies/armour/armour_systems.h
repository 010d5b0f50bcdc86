#pragma once

#include "core/state/game_state_reactions.h"
#include "engine/math/random.h"

namespace Pevrane {

class CameraService;
class EnemyConfig;

/// Lists each piece of armour on its wearer, by layer.
class InitializeArmouredEnemiesSystem final : public EnterGameStateSystem {
public:
    explicit InitializeArmouredEnemiesSystem(Contexts& contexts)
        : EnterGameStateSystem(contexts, GameState::Gameplay) {}

private:
    void OnEnter(GameState previous) override;

    const GameGroup _pieces = _contexts.game.GetGroup(GameMatcher::Armour);
};

/// Sends the outermost layer flying: along the swipe, or straight up for a grab.
class RemoveArmourLayerSystem final : public GameReaction {
public:
    static void Describe(Description<RemoveArmourLayerSystem>& type);

    explicit RemoveArmourLayerSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::ArmourLayerRemovalRequest) {}

private:
    bool Filter(GameEntity& entity) override;
    void React(GameEntity& enemy) override;
    Vector3 Direction() const;
    void KnockOff(GameEntity& piece, Vector3 direction);

    const EnemyConfig* _config = nullptr;
    const CameraService* _camera = nullptr;
    RandomSource* _random = nullptr;
};

}  // namespace Pevrane
