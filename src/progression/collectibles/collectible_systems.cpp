/*
 * Runs the life of collectibles, from bursting out of props and enemies to being picked up,
 * remembered or returned to the pool. The systems do not call each other: they pass work on
 * through flags and components on the entities. A burst draws on a budget entity made when play
 * begins, attraction sets a flag that the flight system acts on, and touching or falling sets the
 * collected flag that saving and the pick-up's view react to. The budget must exist before
 * anything can burst, and a source that has used its chance is flagged so that it gets no second
 * one.
 */
#include "progression/collectibles/collectible_systems.h"

#include "common/pools/object_pool_service.h"
#include "common/storage/storage_service.h"
#include "core/contacts/contact_systems.h"
#include "core/levels/level_service.h"
#include "core/state/game_state_reactions.h"
#include "engine/math/random.h"
#include "feedback/sound/sound_service.h"
#include "force/targets.h"
#include "progression/collectibles/coin_burst.h"
#include "progression/collectibles/collectible_config.h"
#include "progression/offers/offer_systems.h"
#include "progression/resources/resource_service.h"

namespace Pevrane {
namespace {

class PrewarmCollectibleCoinsSystem final : public System {
public:
    static void Describe(Description<PrewarmCollectibleCoinsSystem>& type) {
        InjectAll(type, &PrewarmCollectibleCoinsSystem::_pool, &PrewarmCollectibleCoinsSystem::_config);
    }

    // Both templates are dereferenced without a check, which rests on their being required fields
    // of the config.
    void Initialize() override {
        const CollectibleCoinConfig& coins = _config->collectibleCoinConfig;
        BigCoinValue(coins);  // fails at once when it cannot be known
        _pool->Prewarm(*coins.bigCoinTemplate, 10);
        _pool->Prewarm(*coins.smallCoinTemplate, 20);
    }

private:
    Common::IObjectPoolService* _pool = nullptr;
    const CollectibleConfig* _config = nullptr;
};

/// Sets the level's budget for bursts, and the chance that a hit or a death bursts, so that the budget lasts about
/// as long as there are props and enemies to give out coins.
class InitializeBustCoinSystem final : public EnterGameStateSystem {
public:
    static void Describe(Description<InitializeBustCoinSystem>& type) {
        type.Inject(&InitializeBustCoinSystem::_config);
    }

    explicit InitializeBustCoinSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}

private:
    void OnEnter(GameState) override {
        GameContext& game = _contexts.game;
        // Entering Gameplay again while the budget entity exists leaves what remains of it, rather
        // than refilling it.
        if (game.hasBurstCoinPool()) return;  // the budget only ever shrinks within a level
        const CollectibleCoinConfig& coins = _config->collectibleCoinConfig;
        // A kind of source that drops no coins is left out of the count, as it would otherwise
        // lower the odds for the kind that does.
        const std::size_t sources =
            (coins.enemiesDropCoins ? _enemies.count() : 0) + (coins.obstaclesDropCoins ? _obstacles.count() : 0);
        GameEntity& budget = game.CreateEntity();
        // A winning source gives about half of the largest burst on average, hence the 0.5. With a
        // fraction of 0.2 and 20 sources the chance is 1 / (0.2 * 20 * 0.5) = 0.5: some 10 sources
        // win, each giving about a tenth of the budget, which uses it up. The chance sits on the
        // same entity as the pool, so whoever has found the pool can read the chance too.
        budget.AddBurstCoinProbability(1 / (coins.maxCoinInObjectFraction * static_cast<float>(sources) * 0.5f));
        budget.AddBurstCoinPool(coins.coinsPerLevel);
    }

    const GameGroup _enemies = _contexts.game.GetGroup(GameMatcher::Enemy);
    const GameGroup _obstacles = _contexts.game.GetGroup(GameMatcher::Obstacle);
    const CollectibleConfig* _config = nullptr;
};

/// What the two kinds of burst share: the budget, the odds, and the one chance of each source.
template <class Base>
class CoinBursting : public Base {
public:
    static void Describe(Description<CoinBursting>& type) {
        InjectAll(type, &CoinBursting::_config, &CoinBursting::_pool, &CoinBursting::_random, &CoinBursting::_sounds,
                  &CoinBursting::_soundConfig);
    }

protected:
    using Base::Base;

    // The presence of the pool is tested before its value is read, so the order of these
    // conditions matters. A refusal here leaves the source's chance unused.
    bool MayBurst(bool sourcesDropCoins) const {
        const GameContext& game = this->_contexts.game;
        return Coins().isBurstCoinInLevel && sourcesDropCoins && IsGameplay(this->_contexts) && !game.hasTutorial() &&
               game.hasBurstCoinPool() && game.burstCoinPool().value > 0;
    }

    // Rolls once for the source and, on a win, pays out of the budget. With a fraction of 0.25 and
    // 40 coins per level, `most` is 10; a draw of 8 with 5 coins left bursts 5 and leaves the
    // budget at 0.
    void UseChance(GameEntity& source, Vector3 point) {
        GameContext& game = this->_contexts.game;
        if (_random->Value() < game.burstCoinProbability().value) {
            const int most =
                static_cast<int>(Coins().maxCoinInObjectFraction * static_cast<float>(Coins().coinsPerLevel));
            const int left = game.burstCoinPool().value;
            const int coins = std::min(_random->Range(1, most + 1), left);
            // When several enemies die in one batch, an earlier one may have emptied the budget
            // after MayBurst was asked, so `coins` can be 0 here.
            if (coins > 0) Burst(coins, point);
            game.ReplaceBurstCoinPool(std::max(0, left - coins));
        }
        // Set whether the roll won or lost, otherwise a prop could roll again at every knock until
        // it won.
        source.isNoCoinChance(true);
    }

    const CollectibleCoinConfig& Coins() const { return _config->collectibleCoinConfig; }

    const CollectibleConfig* _config = nullptr;

private:
    void Burst(int coins, Vector3 point) {
        const GameContext& game = this->_contexts.game;
        // Without a player the point itself stands in, so the burst still has a position to work
        // with.
        const Vector3 player = game.isPlayer() ? BodyOf(*game.playerEntity()).Position() : point;
        BurstCoins(*_pool, Coins(), coins, point, player);
        _sounds->PlayClipAtPoint(_soundConfig->coinBurst, point);
    }

    Common::IObjectPoolService* _pool = nullptr;
    RandomSource* _random = nullptr;
    SoundService* _sounds = nullptr;
    const SoundConfig* _soundConfig = nullptr;
};

/// A prop that hits something while it moves has its chance.
class BurstCoinOnCollisionSystem final : public CoinBursting<CollisionReactiveSystem> {
public:
    explicit BurstCoinOnCollisionSystem(Contexts& contexts) : CoinBursting(contexts, CollisionEventType::Enter) {}

private:
    /// Square metres per square second below which a knock is no hit.
    static constexpr float slowestHitSqr = 0.03f;

    // Turns away props whose chance is gone, and those without a live body, because Execute reads
    // the body's velocity and position.
    bool FilterDetectorEntity(GameEntity& entity) override {
        return entity.isEnabled() && !entity.isNoCoinChance() && HasLiveBody(entity);
    }
    bool FilterColliderEntity(GameEntity&) override { return true; }

    void Execute(InputEntity&, GameEntity& detector, GameEntity&) override {
        // An earlier contact of the same step may have used the chance.
        if (detector.isNoCoinChance() || !MayBurst(Coins().obstaclesDropCoins)) return;
        const Rigidbody& body = BodyOf(detector);
        // The limit is squared to match the squared length, and comes to about 0.17 metres per
        // second. Too slow a knock returns before UseChance, so the prop keeps its chance for a
        // harder one.
        if (LengthSquared(body.Velocity()) < slowestHitSqr) return;
        UseChance(detector, body.Position());
    }
};

/// An enemy has its chance as it dies, at the height of its chest.
class BurstCoinOnEnemyDeadSystem final : public CoinBursting<GameReaction> {
public:
    explicit BurstCoinOnEnemyDeadSystem(Contexts& contexts) : CoinBursting(contexts, GameMatcher::Enemy.Removed()) {}

private:
    // The reaction is to the enemy flag being removed, so the flag must still be off when the
    // entity is handled. A disabled entity is passed over.
    bool Filter(GameEntity& entity) override { return entity.isEnabled() && !entity.isEnemy(); }

    void Execute(GameEntities dead) override {
        // Asked once for the whole batch; UseChance copes with a budget that runs out partway.
        if (!MayBurst(Coins().enemiesDropCoins)) return;
        for (GameEntity& enemy : dead) {
            if (!enemy.isNoCoinChance()) UseChance(enemy, enemy.transform().instance->Position() + chestOffset);
        }
    }
};

/// What falls out of the level counts as picked up.
class CollectFallenCoinsSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;

private:
    static constexpr float lowestHeight = -10;

    // Sets the same flag as a touch does, so whatever reacts to collecting runs for a fallen item
    // as well. The group leaves out collected items, so none is flagged twice.
    void Step() override {
        for (GameEntity& collectible : _loose) {
            if (collectible.transform().instance->Position().y < lowestHeight) collectible.isCollected(true);
        }
    }

    const GameGroup _loose = _contexts.game.GetGroup(
        GameMatcher::AllOf(GameMatcher::Resource, GameMatcher::Collectible, GameMatcher::Transform)
            .NoneOf(GameMatcher::Collected));
};

class AttractCollectibleToPlayerSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;
    static void Describe(Description<AttractCollectibleToPlayerSystem>& type) {
        type.Inject(&AttractCollectibleToPlayerSystem::_config);
    }

private:
    void Step() override {
        if (!_contexts.game.isPlayer()) return;
        const Vector3 player = BodyOf(*_contexts.game.playerEntity()).Position();
        // Squared distances are compared, which saves a square root: a setting of 9 reaches 3
        // metres.
        const float reachSqr = _config->collectibleCoinConfig.attractableDistanceToPlayerSqr;
        for (GameEntity& collectible : _waiting) {
            const Transform& transform = *collectible.transform().instance;
            // A key that is not on offer stays where it is.
            if (!transform.Object().IsActive() || LengthSquared(transform.Position() - player) >= reachSqr) continue;
            // Takes the item out of the waiting group. Nothing in this system clears the flag, so
            // an item once attracted keeps coming even if the player moves off.
            collectible.isAttracted(true);
            // A kinematic body is no longer moved by gravity or knocks, which would fight the
            // flight toward the player. The body is optional here, as the group asks only for a
            // transform.
            if (HasLiveBody(collectible)) BodyOf(collectible).SetKinematic(true);
        }
    }

    const GameGroup _waiting = _contexts.game.GetGroup(
        GameMatcher::AllOf(GameMatcher::Attractable, GameMatcher::Transform).NoneOf(GameMatcher::Attracted));
    const CollectibleConfig* _config = nullptr;
};

/// Flies what is attracted toward the player's middle, until it is picked up on touching.
class MoveAttractedCollectibleSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<MoveAttractedCollectibleSystem>& type) {
        InjectAll(type, &MoveAttractedCollectibleSystem::_config, &MoveAttractedCollectibleSystem::_timer);
    }

    void Execute() override {
        if (!_contexts.game.isPlayer()) return;
        constexpr Vector3 aim{0, 0.5f, 0};
        const Vector3 target = BodyOf(*_contexts.game.playerEntity()).Position() + aim;
        // The distance covered in one physics step: 10 metres per second at a step of 0.02 s gives
        // 0.2 m.
        const float stride = _config->collectibleCoinConfig.attractionSpeed * _timer->FixedStep();
        for (GameEntity& collectible : _attracted) {
            Rigidbody& body = BodyOf(collectible);
            // The grab attracts without making the body kinematic.
            body.SetKinematic(true);
            body.MovePosition(body.Position() + Normalized(target - body.Position()) * stride);
        }
    }

private:
    // Collected items are not left out, so one that is still shrinking away goes on following the
    // player while it keeps its attracted flag.
    const GameGroup _attracted = _contexts.game.GetGroup(
        GameMatcher::AllOf(GameMatcher::Attracted, GameMatcher::Collectible, GameMatcher::RigidBody));
    const CollectibleConfig* _config = nullptr;
    const FrameTimer* _timer = nullptr;
};

class PickCollectibleSystem final : public InputReaction {
public:
    explicit PickCollectibleSystem(Contexts& contexts) : Reaction(contexts, InputMatcher::Trigger) {}

private:
    // Only the start of a contact counts, and both sides must be entities.
    bool Filter(InputEntity& contact) override {
        const TriggerComponent& trigger = contact.trigger();
        return trigger.eventType == CollisionEventType::Enter && trigger.detectorEntity && trigger.triggerEntity;
    }

    void React(InputEntity& contact) override {
        // The collectible may be on either side of the contact, so both are looked at.
        for (const Ref<GameEntity>& party : {contact.trigger().detectorEntity, contact.trigger().triggerEntity}) {
            if (party && party->isCollectible()) party->isCollected(true);
        }
    }
};

/// Lays out keys only in every so many levels, and only while the wallet holds fewer than three.
class EnableKeySystem final : public GameReaction {
public:
    static void Describe(Description<EnableKeySystem>& type) {
        InjectAll(type, &EnableKeySystem::_config, &EnableKeySystem::_levels, &EnableKeySystem::_resources);
    }

    explicit EnableKeySystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Resource) {}

private:
    static constexpr int mostKeys = 3;

    // The resource is checked for before its type is read, and the scene object because Execute
    // switches it off.
    bool Filter(GameEntity& entity) override {
        return entity.hasResource() && entity.resource().value.resourceType == ResourceType::Key &&
               entity.isCollectible() && entity.hasSceneObject();
    }

    void Execute(GameEntities keys) override {
        const int completed = _levels->GetTotalCompletedLevels();
        const int every = _config->numLevelsForKeys;
        // The keys stay as they are when this holds. With a setting of 3 they lie out after 0, 3
        // or 6 completed levels, but not after 7. The case of 0 is split off because a remainder
        // by zero is undefined. A wallet that already holds three keys hides them in any level.
        if ((every == 0 ? completed : completed % every) == 0 && _resources->GetAmount(ResourceType::Key) < mostKeys) {
            return;
        }
        // The keys are switched off rather than destroyed. Their entities can still be in the
        // waiting group, which is why attraction checks that the object is active.
        for (GameEntity& key : keys) key.sceneObject().instance->SetActive(false);
    }

    const CollectibleConfig* _config = nullptr;
    const LevelService* _levels = nullptr;
    const ResourceService* _resources = nullptr;
};

/// The key under which a pick-up of the current level is remembered as taken, by the place it started at.
std::string CollectedKey(const Contexts& contexts, Vector3 start) {
    // Zone 2, level 5 and a start of (1, 0.5, -3) give "pvn.collectible_2_5_(1.000, 0.500,
    // -3.000)". Saving and looking up must build the same text, so a change of format or precision
    // loses touch with what is already stored. Starts that agree to three decimals share one key.
    // The zone and level must be present, which callers make sure of through HasLevel.
    return fmt::format("pvn.collectible_{}_{}_({:.3f}, {:.3f}, {:.3f})", contexts.meta.currentZone().number,
                       contexts.meta.currentLevel().number, start.x, start.y, start.z);
}

bool HasLevel(const Contexts& contexts) {
    return contexts.meta.hasCurrentZone() && contexts.meta.hasCurrentLevel();
}

/// Remembers the pick-ups taken, where the designer wants them gone for good.
class SaveCollectedCollectibleSystem final : public GameReaction {
public:
    static void Describe(Description<SaveCollectedCollectibleSystem>& type) {
        InjectAll(type, &SaveCollectedCollectibleSystem::_config, &SaveCollectedCollectibleSystem::_storage);
    }

    explicit SaveCollectedCollectibleSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Collected) {}

private:
    bool Filter(GameEntity& entity) override {
        return entity.isCollectible() && entity.isCollected() && entity.hasPosition() && HasLevel(_contexts);
    }

    void React(GameEntity& entity) override {
        // The setting governs writing only; the lookup in DestroyClaimedCollectiblesSystem does
        // not ask for it, so entries stored earlier still count after it is turned off.
        if (_config->persistentCollectibles) _storage->SetBool(CollectedKey(_contexts, entity.position().value), true);
    }

    const CollectibleConfig* _config = nullptr;
    Common::IStorageService* _storage = nullptr;
};

/// Takes away the pick-ups that were remembered as taken.
class DestroyClaimedCollectiblesSystem final : public GameReaction {
public:
    static void Describe(Description<DestroyClaimedCollectiblesSystem>& type) {
        type.Inject(&DestroyClaimedCollectiblesSystem::_storage);
    }

    // Waits for both components, since the key cannot be built before the position is there.
    explicit DestroyClaimedCollectiblesSystem(Contexts& contexts)
        : Reaction(contexts, GameMatcher::AllOf(GameMatcher::Collectible, GameMatcher::Position)) {}

private:
    bool Filter(GameEntity& entity) override {
        return entity.isCollectible() && entity.hasPosition() && entity.hasSceneObject() && HasLevel(_contexts);
    }

    void React(GameEntity& entity) override {
        if (_storage->GetBool(CollectedKey(_contexts, entity.position().value))) {
            entity.sceneObject().instance->Destroy();
        }
    }

    const Common::IStorageService* _storage = nullptr;
};

/// Gathers the burst coins back as play ends.
class PoolCollectibleOnGameStateSystem final : public MetaReaction {
public:
    static void Describe(Description<PoolCollectibleOnGameStateSystem>& type) {
        type.Inject(&PoolCollectibleOnGameStateSystem::_pool);
    }

    explicit PoolCollectibleOnGameStateSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::GameState) {}

private:
    bool Filter(MetaEntity& entity) override {
        // Any state other than Gameplay triggers the gathering, not just one particular ending.
        return entity.hasGameState() && entity.gameState().current != GameState::Gameplay;
    }

    void Execute(MetaEntities) override {
        // Goes through the pool rather than destroying the objects, so the coins can serve again.
        // Pick-ups without the pooled flag are not in the group and stay where they are.
        for (GameEntity& coin : _pooled) _pool->Destroy(*coin.sceneObject().instance);
    }

    const GameGroup _pooled =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Collectible, GameMatcher::Pooled));
    Common::IObjectPoolService* _pool = nullptr;
};

}  // namespace

// The budget is listed ahead of the two burst systems that spend it, and attraction ahead of the
// flight that acts on its flag. Keep these pairs in order when adding a system.
CollectibleSystems::CollectibleSystems(Contexts& contexts) {
    AddAll<PrewarmCollectibleCoinsSystem, InitializeBustCoinSystem, BurstCoinOnCollisionSystem,
           BurstCoinOnEnemyDeadSystem, CollectFallenCoinsSystem, AttractCollectibleToPlayerSystem,
           MoveAttractedCollectibleSystem, PickCollectibleSystem, EnableKeySystem, OfferSystems,
           SaveCollectedCollectibleSystem, DestroyClaimedCollectiblesSystem, PoolCollectibleOnGameStateSystem>(
        contexts);
}

}  // namespace Pevrane
