#pragma once

#include "core/entities/listener_entity.h"
#include "progression/skins/skin.h"
#include "publisher/ads/watch_rv_button.h"
#include "ui/widgets/labels.h"

namespace Engine {
class Label;
}

namespace Pevrane {

class ItemTokensView;
class ResourceService;
class SkinService;

/// Buys, with the Button on its object, a skin of its rarity that the player lacks, at the price that the rarity has
/// come to. The Button is locked while the wallet cannot pay or there is none left to buy.
class BuySkinButton final : public Behaviour, public IAnyStoredResourcesListener, public IAnySkinUnlockedListener {
public:
    static void Describe(Description<BuySkinButton>& type);

    void OnAnyStoredResources(MetaEntity&, const ResourceAmounts&) override { Refresh(); }
    void OnAnySkinUnlocked(MetaEntity&, Ref<Skin>) override { Refresh(); }
    void Buy();

    Rarity rarity = Rarity::Common;
    Ref<Label> priceLabel;  ///< its text is the format, {0} the price

private:
    void Init(Contexts& contexts, SkinService& skins, ResourceService& resources);
    void Refresh();

    SkinService* _skins = nullptr;
    ResourceService* _resources = nullptr;
    std::string _format;
    MetaListener _listener;
};

/// Earns a token toward the first locked skin of its rarity for each video; after one, the next waits for the delay
/// of the skins' configuration. Shows the skin's tokens in `tokens`.
class SkinTokenRVButton final : public WatchRVButton, public IAnySkinUnlockedListener {
public:
    static void Describe(Description<SkinTokenRVButton>& type);

    void OnEnable() override { Refresh(); }
    void OnAnySkinUnlocked(MetaEntity&, Ref<Skin>) override { Refresh(); }

    Rarity rarity = Rarity::Epic;
    Ref<ItemTokensView> tokens;
    /// Covers the button, and takes its touches, until a video may earn a token again or while there is no skin left.
    Ref<SceneObject> waiting;
    Ref<CountdownLabel> waitingText;  ///< the time left, counted down while the window is open

private:
    void Init(Contexts& contexts, SkinService& skins);
    void DoAction() override;
    std::string_view GetRewardedAdType() const override { return "Skin"; }
    void Refresh();

    SkinService* _skins = nullptr;
    bool _hasSkinToEarn = false;  ///< as of the last refresh, which every unlock brings
    MetaListener _listener;
};

/// Buys, with the Button on its object, a token toward the first locked skin of its rarity.
class BuyUnlockTokenButton final : public Behaviour,
                                   public IAnyStoredResourcesListener,
                                   public IAnySkinUnlockedListener {
public:
    static void Describe(Description<BuyUnlockTokenButton>& type);

    void OnAnyStoredResources(MetaEntity&, const ResourceAmounts&) override { Refresh(); }
    void OnAnySkinUnlocked(MetaEntity&, Ref<Skin>) override { Refresh(); }
    void Buy();

    Rarity rarity = Rarity::Epic;
    Resource price = {ResourceType::Gem, 1};
    Ref<ItemTokensView> tokens;  ///< refreshed after each purchase

private:
    void Init(Contexts& contexts, SkinService& skins, ResourceService& resources);
    void Refresh();

    SkinService* _skins = nullptr;
    ResourceService* _resources = nullptr;
    MetaListener _listener;
};

/// Opens the chest with the three keys of the wallet: gems, and a chest skin that the player lacks or coins once there
/// is none.
class OpenChestButton final : public Behaviour {
public:
    static void Describe(Description<OpenChestButton>& type);

    void OnCreate() override;
    void Open();

    int gems = 0;
    int coinsWhenNoSkin = 0;

private:
    SkinService* _skins = nullptr;
    ResourceService* _resources = nullptr;
};

}  // namespace Pevrane
