#include "level_objects/safes/armoured_safe.h"

#include "core/loop/inject_all.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "level_objects/safes/armoured_safe_config.h"
#include "progression/collectibles/coin_burst.h"
#include "progression/collectibles/collectible_config.h"

namespace Pevrane {
namespace {

/// Metres above the safe's middle at which its door comes off: more than half a safe's diagonal and half a door's.
constexpr float doorClearance = 1.3f;

}  // namespace

void ArmouredSafeBehaviour::Describe(Description<ArmouredSafeBehaviour>& type) {
    type.Field("explosionParticle", &ArmouredSafeBehaviour::explosionParticle).Required();
    type.Field("doorsClosed", &ArmouredSafeBehaviour::doorsClosed).Required();
    type.Field("doorsOpened", &ArmouredSafeBehaviour::doorsOpened).Required();
    type.Field("rayOfLight", &ArmouredSafeBehaviour::rayOfLight).Required();
    InjectAll(type, &ArmouredSafeBehaviour::_config, &ArmouredSafeBehaviour::_collectibles,
              &ArmouredSafeBehaviour::_pool);
}

void ArmouredSafeBehaviour::OnLinked(GameEntity& entity) {
    explosionParticle->StopAndClear();
    entity.AddAnyBurstMoneyListener(this);
}

void ArmouredSafeBehaviour::OnAnyBurstMoney(GameEntity&, int value, Ref<GameEntity> instance) {
    if (instance != _entity || !Object().IsActive()) return;
    if (_config->isResourceCollectible) {
        const GameContext& game = _contexts->game;
        const Vector3 point = GetTransform().Position();
        const Vector3 player = game.isPlayer() ? game.playerEntity()->rigidBody().value->Position() : point;
        BurstCoins(*_pool, _collectibles->collectibleCoinConfig, value, point, player);
    }
    if (_entity->resource().value.amount <= 0) Open();
}

void ArmouredSafeBehaviour::Open() {
    doorsClosed->SetActive(false);
    // It bursts off upward and goes its own way, clear of the safe and the floor however the safe lies.
    Transform& door = doorsOpened->GetTransform();
    door.SetParent(GetTransform().Parent());
    door.SetPosition(GetTransform().Position() + Axis::up * doorClearance);
    doorsOpened->SetActive(true);
    explosionParticle->Play();
    rayOfLight->SetActive(false);
}

}  // namespace Pevrane
