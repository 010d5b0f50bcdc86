#pragma once

#include "core/entities/listener_entity.h"
#include "engine/scene/wired_event.h"
#include "publisher/ads/watch_rv_button.h"

namespace Pevrane {

class GameStateService;
class ResourceService;
namespace Common {
class LocalizationService;
}

/// Shows the object of the offer that was chosen, and hides those of the others.
class OffersView final : public Behaviour, public IAnyOfferListener {
public:
    struct Entry {
        static void Describe(Description<Entry>& type);

        OfferType offer = OfferType::None;
        Ref<SceneObject> sceneObject;
    };

    static void Describe(Description<OffersView>& type);

    void OnDestroy() override { _listener.Destroy(); }
    void OnAnyOffer(MetaEntity&, OfferType value, int) override { Show(value); }

    std::vector<Entry> offers;

private:
    void Init(Contexts& contexts, IAdService& ads);
    void Show(OfferType offer);

    IAdService* _ads = nullptr;
    MetaListener _listener;
};

/// Multiplies what the level earned of a currency, for a video. The purse was banked with the win, so the wallet
/// gains what the purse gains.
class MultiplyResourceButton final : public WatchRVButton {
public:
    static void Describe(Description<MultiplyResourceButton>& type);

    int factor = 3;
    ResourceType resourceType = ResourceType::Coin;
    WiredEvent<> callbacks;

private:
    void DoAction() override;
    std::string_view GetRewardedAdType() const override { return "MultiplyResources"; }

    Contexts* _contexts = nullptr;
    ResourceService* _resources = nullptr;
};

/// Counts a lost level as won, for a video, so that the player goes on to the next.
class SkipLevelButton final : public WatchRVButton {
public:
    static void Describe(Description<SkipLevelButton>& type);

private:
    void DoAction() override;
    std::string_view GetRewardedAdType() const override { return "SkipLevel"; }

    GameStateService* _gameState = nullptr;
};

/// "COLLECT ×3", in the player's language.
class MultiplyLabel final : public Behaviour {
public:
    static constexpr std::string_view COLLECT = "COLLECT_X";

    static void Describe(Description<MultiplyLabel>& type);

    int howMany = 3;

private:
    void Init(Common::LocalizationService& localization);
    void Refresh();

    const Common::LocalizationService* _localization = nullptr;
};

}  // namespace Pevrane
