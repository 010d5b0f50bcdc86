/*
 * Decides the offer for the end of a game and writes it to the offer component in the meta
 * context. One system acts on entering game over and looks only at the coins of the round; the
 * other reacts to the game state and works from the tuned queue, the zone, the wallet, the skins
 * and the ads. Both write the same component, so the order in which they are added matters.
 */
#include "progression/offers/offer_systems.h"

#include "core/state/game_state_reactions.h"
#include "progression/offers/offers_config.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "publisher/ads/ad_service.h"

namespace Pevrane {
namespace {

/// Offers to multiply the coins of a won level.
class GameOverResourceOfferSystem final : public EnterGameStateSystem {
public:
    explicit GameOverResourceOfferSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::GameOver) {}

private:
    void OnEnter(GameState) override {
        MetaContext& meta = _contexts.meta;
        // With no coins earned there is nothing to multiply, and a lost level drops any offer left
        // from before.
        if (meta.hasRoundResources() && meta.roundResources().values.at(ResourceType::Coin) > 0 &&
            ResultOf(_contexts) == GameResult::Success) {
            meta.ReplaceOffer(OfferType::CollectX3, 0);
        } else if (meta.hasOffer()) {
            meta.RemoveOffer();
        }
    }
};

/// Takes the next offer of the queue, or what the player's keys, coins and the videos make of it.
class PickOfferSystem final : public MetaReaction {
public:
    static void Describe(Description<PickOfferSystem>& type) {
        InjectAll(type, &PickOfferSystem::_config, &PickOfferSystem::_resources, &PickOfferSystem::_skins,
                  &PickOfferSystem::_ads);
    }

    explicit PickOfferSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::GameState) {}

private:
    bool Filter(MetaEntity& entity) override {
        return entity.hasGameState() && entity.gameState().current == GameState::GameOver;
    }

    void Execute(MetaEntities) override {
        MetaContext& meta = _contexts.meta;
        const std::vector<OfferType>& queue = _config->offerQueue;
        const int length = static_cast<int>(queue.size());
        // The test for an empty queue also keeps the remainder from dividing by 0.
        const int position = !meta.hasOffer() || length == 0 ? 0 : (meta.offer().queueIdx + 1) % length;
        // Zone and queue length are tested before use, and a lost level gets no offer.
        const bool valid = _config->offersEnabled && meta.hasCurrentZone() &&
                           meta.currentZone().number >= _config->minZoneForOffers && length > 0 &&
                           ResultOf(_contexts) == GameResult::Success;
        // The index is read only when valid, which implies a queue that is not empty. Otherwise
        // None is written, so that listeners still hear of it and hide their objects.
        meta.ReplaceOffer(valid ? Validate(queue[position]) : OfferType::None, position);
    }

    OfferType Validate(OfferType offer) const {
        // Exactly three keys override whatever the queue holds, but only once the conditions in
        // Execute have passed.
        if (_resources->GetAmount(ResourceType::Key) == 3) return OfferType::ChestRoom;
        switch (offer) {
            case OfferType::Present: return _ads->IsRewardedAvailable() ? offer : OfferType::None;
            // Gives way when a new skin is available.
            case OfferType::CollectX3: return _skins->IsNewSKinAvailable() ? OfferType::None : offer;
            case OfferType::Shop: return CanBuyASkin() ? offer : OfferType::None;
            default: return offer;
        }
    }

    bool CanBuyASkin() const {
        const int coins = _resources->GetAmount(ResourceType::Coin);
        // Enough for the cheaper of the two will do: at costs of 500 and 1000, 600 coins pass.
        return coins >= _skins->GetSkinCost(Rarity::Common) || coins >= _skins->GetSkinCost(Rarity::Epic);
    }

    const OffersConfig* _config = nullptr;
    const ResourceService* _resources = nullptr;
    const SkinService* _skins = nullptr;
    const IAdService* _ads = nullptr;
};

}  // namespace

OfferSystems::OfferSystems(Contexts& contexts) {
    AddAll<GameOverResourceOfferSystem, PickOfferSystem>(contexts);
}

}  // namespace Pevrane
