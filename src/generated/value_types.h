#pragma once

#include <map>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/quaternion.h"
#include "engine/tasks/task.h"
#include "generated/engine_names.h"

class GameEntity;

namespace Engine {
class Collider;
enum class ForceMode;
template <class T>
class Description;
template <class E>
class EnumDescription;
}  // namespace Engine

namespace Pevrane {

enum class GameState { None, MainMenu, Gameplay, GameOver };
void Describe(Engine::EnumDescription<GameState>& type);

enum class GameResult { None, Success, Failure };
void Describe(Engine::EnumDescription<GameResult>& type);

/// The clock that a timer counts in.
enum class TimeMode { Scaled, Unscaled, Simulation };
void Describe(Engine::EnumDescription<TimeMode>& type);

enum class CollisionEventType { Enter, Stay, Exit };
void Describe(Engine::EnumDescription<CollisionEventType>& type);

enum class ResourceType { Coin, Key, Gem };
void Describe(Engine::EnumDescription<ResourceType>& type);

/// What the win screen can offer.
enum class OfferType { None, Present, NoAds, Shop, ChestRoom, CollectX3 };
void Describe(Engine::EnumDescription<OfferType>& type);

enum class TutorialState {
    Drag,
    Swipe,
    Grab,
    Frenzy,
    Done,
    None,
    GrabMove,
    GrabThrow,
    FrenzyPrepare,
    EnemyShield,
    EnemySumo,
    EnemyBazooka,
    EnemyTurret,
    EnemyTurretShoot,
};
void Describe(Engine::EnumDescription<TutorialState>& type);

/// An amount of one currency.
struct Resource {
    static void Describe(Engine::Description<Resource>& type);
    bool operator==(const Resource&) const = default;

    ResourceType resourceType = ResourceType::Coin;
    int amount = 0;
};

using ResourceAmounts = std::map<ResourceType, int>;

/// The first point of a contact. All zero when the contact ends.
struct CollisionData {
    Engine::Vector3 point;
    Engine::Vector3 normal;
    Engine::Vector3 velocity;  ///< of the two bodies relative to each other
};

/// Holds each entity once, in the order of adding.
class GameEntitySet {
public:
    /// False when it was there already.
    bool Add(Engine::Ref<GameEntity> entity);
    bool Contains(Engine::Ref<GameEntity> entity) const;
    void Clear() { _entities.clear(); }

    bool IsEmpty() const { return _entities.empty(); }
    std::size_t size() const { return _entities.size(); }
    auto begin() const { return _entities.begin(); }
    auto end() const { return _entities.end(); }

private:
    std::vector<Engine::Ref<GameEntity>> _entities;
};

struct ScreencastEntry {
    Engine::Ref<Engine::Collider> collider;
    float time = 0;  ///< real seconds since start-up
};

/// The colliders that the finger has lately passed over, oldest first.
class ScreencastQueue {
public:
    /// Another hit on the newest entry's collider only refreshes its time.
    void Enqueue(Engine::Ref<Engine::Collider> collider, float time);
    void RemoveOldEntries(float minTime);
    void Clear() { _entries.clear(); }

    bool IsEmpty() const { return _entries.empty(); }
    /// The oldest entry's collider; null when there is none.
    Engine::Ref<Engine::Collider> First() const;
    /// The newest entry; null when there is none.
    const ScreencastEntry* Last() const { return IsEmpty() ? nullptr : &_entries.back(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<ScreencastEntry> _entries;
};

}  // namespace Pevrane
