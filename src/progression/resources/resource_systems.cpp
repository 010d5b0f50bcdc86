#include "progression/resources/resource_systems.h"

#include "common/storage/storage_service.h"
#include "core/state/game_state_reactions.h"
#include "force/level/incremental_config.h"
#include "progression/resources/resource_service.h"

namespace Pevrane {
namespace {

class InitResourceSystem final : public ContextsSystem {
public:
    static void Describe(Description<InitResourceSystem>& type) {
        InjectAll(type, &InitResourceSystem::_storage, &InitResourceSystem::_log);
    }

    using ContextsSystem::ContextsSystem;

    void Initialize() override {
        ResourceAmounts wallet;
        for (const ResourceType type : resourceTypes) wallet[type] = Stored(StoredResourceKey(type));
        _contexts.meta.ReplaceStoredResources(wallet);
    }

private:
    int Stored(const std::string& key) const {
        const int amount = _storage->GetInt(key, 0);
        // A stored value of another kind reads as either fallback.
        if (_storage->HasKey(key) && amount != _storage->GetInt(key, 1)) {
            _log->Warn(fmt::format("the stored '{}' is not a whole number, so it counts as 0", key));
        }
        return amount;
    }

    const Common::IStorageService* _storage = nullptr;
    Logbook* _log = nullptr;
};

/// Writes the wallet after each change, and has a change since the start saved, so that what was banked outlives a
/// crash. A save for another reason, such as quitting, first writes what was spent since the last step.
class SaveResourceSystem final : public MetaReaction {
public:
    static void Describe(Description<SaveResourceSystem>& type) { type.Inject(&SaveResourceSystem::_storage); }

    explicit SaveResourceSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::StoredResources) {}

    void Initialize() override { _storage->Saving().Add(this, &SaveResourceSystem::Write); }

private:
    void Execute(MetaEntities) override {
        const bool wasWritten = _written.has_value();
        if (_written == _contexts.meta.storedResources().values) return;
        Write();
        if (wasWritten) _contexts.meta.flagSaveRequest(true);
    }

    void Write() {
        if (!_contexts.meta.hasStoredResources()) return;
        _written = _contexts.meta.storedResources().values;
        for (const auto& [type, amount] : *_written) _storage->SetInt(StoredResourceKey(type), amount);
    }

    Common::IStorageService* _storage = nullptr;
    std::optional<ResourceAmounts> _written;  ///< what the storage holds
};

/// Puts the worth of whatever was collected into the purse: pick-ups, coins that fell out of the level, safes.
class AddRoundResourceSystem final : public GameReaction {
public:
    explicit AddRoundResourceSystem(Contexts& contexts)
        : Reaction(contexts, GameMatcher::AllOf(GameMatcher::Resource, GameMatcher::Collected)) {}

private:
    bool Filter(GameEntity& entity) override { return entity.hasResource() && entity.isCollected(); }

    void React(GameEntity& collected) override {
        MetaContext& meta = _contexts.meta;
        if (!meta.hasRoundResources()) return;
        const Resource worth = collected.resource().value;
        ResourceAmounts& purse = meta.roundResources().values;
        purse.at(worth.resourceType) = AddAmounts(purse.at(worth.resourceType), worth.amount);
        meta.ReplaceRoundResources(purse);
    }
};

class EndLevelCoinRewardSystem final : public EnterGameStateSystem {
public:
    static void Describe(Description<EndLevelCoinRewardSystem>& type) {
        type.Inject(&EndLevelCoinRewardSystem::_config);
    }

    explicit EndLevelCoinRewardSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::GameOver) {}

private:
    void OnEnter(GameState) override {
        MetaContext& meta = _contexts.meta;
        // A win that is written again pays no second reward.
        if (ResultOf(_contexts) != GameResult::Success || !meta.hasRoundResources() || meta.isRoundResourcesBanked()) {
            return;
        }
        const int reward =
            _contexts.game.isBossDefeated() ? _config->endLevelBossFixedReward : _config->endLevelFixedReward;
        ResourceAmounts& purse = meta.roundResources().values;
        purse.at(ResourceType::Coin) = AddAmounts(purse.at(ResourceType::Coin), reward);
        meta.ReplaceRoundResources(purse);
        meta.ReplaceEndLevelReward(reward);
    }

    const IncrementalConfig* _config = nullptr;
};

/// Banks the purse when the level is won: once, however often the win is written before the next level starts.
class CollectRoundResourceSystem final : public MetaReaction {
public:
    static void Describe(Description<CollectRoundResourceSystem>& type) {
        type.Inject(&CollectRoundResourceSystem::_resources);
    }

    explicit CollectRoundResourceSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::GameResult) {}

private:
    bool Filter(MetaEntity& entity) override {
        return entity.hasGameResult() && entity.gameResult().value == GameResult::Success;
    }

    void Execute(MetaEntities) override {
        MetaContext& meta = _contexts.meta;
        if (!meta.hasRoundResources() || meta.isRoundResourcesBanked()) return;
        meta.isRoundResourcesBanked(true);
        for (const auto& [type, amount] : meta.roundResources().values) _resources->Add(type, amount);
    }

    ResourceService* _resources = nullptr;
};

class ResetRoundResourcesSystem final : public EnterGameStateSystem {
public:
    explicit ResetRoundResourcesSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}

private:
    void OnEnter(GameState) override {
        _contexts.meta.ReplaceRoundResources(NoResources());
        _contexts.meta.ReplaceEndLevelReward(0);
        _contexts.meta.isRoundResourcesBanked(false);
    }
};

}  // namespace

ResourceSystems::ResourceSystems(Contexts& contexts) {
    // The wallet is written after the win has been banked, so that the save of that step holds it.
    AddAll<InitResourceSystem, AddRoundResourceSystem, EndLevelCoinRewardSystem, CollectRoundResourceSystem,
           ResetRoundResourcesSystem, SaveResourceSystem>(contexts);
}

}  // namespace Pevrane
