#pragma once

#include "core/contacts/contact_systems.h"
#include "player/player_config.h"

namespace Pevrane {

/// Gives a system of any kind the player's tuning.
template <class Base>
class PlayerSystem : public Base {
public:
    using Base::Base;
    static void Describe(Description<PlayerSystem>& type) { type.Inject(&PlayerSystem::_playerConfig); }

protected:
    bool IsAutoMovement() const { return _playerConfig->IsAutoMovement(); }
    /// Null when the level has none.
    Ref<GameEntity> Player() const { return this->_contexts.game.playerEntity(); }

    const PlayerConfig* _playerConfig = nullptr;
};

/// Hands over the triggers that the player enters.
class PlayerTriggerSystem : public PlayerSystem<TriggerReactiveSystem> {
public:
    explicit PlayerTriggerSystem(Contexts& contexts) : PlayerSystem(contexts) {}

private:
    bool FilterDetectorEntity(GameEntity& entity) final { return entity.isPlayer(); }
};

}  // namespace Pevrane
