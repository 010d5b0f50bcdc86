/*
 * Supplies the text names of the game's enums and the logic of two small containers: a set of
 * entities that keeps its order and a queue of touched colliders. Each name list follows its
 * enum's declaration order and carries no values, so a new enumerator needs its name at the same
 * place.
 */
#include "generated/value_types.h"

#include <algorithm>

#include "engine/reflect/description.h"

namespace Pevrane {

void Describe(EnumDescription<GameState>& type) {
    type.Values({"None", "MainMenu", "Gameplay", "GameOver"});
}

void Describe(EnumDescription<GameResult>& type) {
    type.Values({"None", "Success", "Failure"});
}

void Describe(EnumDescription<TimeMode>& type) {
    type.Values({"Scaled", "Unscaled", "Simulation"});
}

void Describe(EnumDescription<CollisionEventType>& type) {
    type.Values({"Enter", "Stay", "Exit"});
}

void Describe(EnumDescription<ResourceType>& type) {
    type.Values({"Coin", "Key", "Gem"});
}

void Describe(EnumDescription<OfferType>& type) {
    type.Values({"None", "Present", "NoAds", "Shop", "ChestRoom", "CollectX3"});
}

void Describe(EnumDescription<TutorialState>& type) {
    type.Values({"Drag", "Swipe", "Grab", "Frenzy", "Done", "None", "GrabMove", "GrabThrow", "FrenzyPrepare",
                 "EnemyShield", "EnemySumo", "EnemyBazooka", "EnemyTurret", "EnemyTurretShoot"});
}

void Resource::Describe(Description<Resource>& type) {
    type.Field("resourceType", &Resource::resourceType);
    type.Field("amount", &Resource::amount).AtLeast(0);
}

bool GameEntitySet::Add(Ref<GameEntity> entity) {
    // A linear search, which keeps the order of adding without a second index.
    if (Contains(entity)) return false;
    _entities.push_back(entity);
    return true;
}

bool GameEntitySet::Contains(Ref<GameEntity> entity) const {
    return std::ranges::find(_entities, entity) != _entities.end();
}

void ScreencastQueue::Enqueue(Ref<Collider> collider, float time) {
    // Compares with the newest entry alone, so passing over A, B and A again leaves three entries.
    if (!IsEmpty() && _entries.back().collider == collider) {
        _entries.back().time = time;
    } else {
        _entries.push_back({collider, time});
    }
}

void ScreencastQueue::RemoveOldEntries(float minTime) {
    const auto isRecent = [minTime](const ScreencastEntry& entry) { return entry.time >= minTime; };
    // Relies on times that do not decrease toward the back. With times 1, 2 and 5 and a minimum of
    // 2, just the first goes; if none is recent, the queue empties.
    _entries.erase(_entries.begin(), std::ranges::find_if(_entries, isRecent));
}

Ref<Collider> ScreencastQueue::First() const {
    // Skips entries whose collider has gone, but leaves them in the queue.
    const auto found = std::ranges::find_if(_entries, [](const ScreencastEntry& entry) { return !!entry.collider; });
    return found == _entries.end() ? nullptr : found->collider;
}

}  // namespace Pevrane
