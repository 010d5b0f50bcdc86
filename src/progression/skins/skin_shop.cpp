/*
 * Runs the shop's four ways to a skin: coins for a random one, a video or a set price for a token
 * toward the first locked one, and keys for a chest. Each checks that it may go ahead, takes its
 * payment or starts its wait, and then leaves the token and any unlock to
 * SkinService::AddUnlockToken. The buttons that show a price, a lock or a wait refresh themselves
 * when the wallet or the unlocked skins change.
 */
#include "progression/skins/skin_shop.h"

#include "common/gui/windows/window.h"
#include "core/loop/inject_all.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/math/random.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "progression/skins/skin_views.h"

namespace Pevrane {
namespace {

constexpr int keysForChest = 3;

Ref<Skin> AnyOf(Runtime& runtime, const std::vector<Ref<Skin>>& skins) {
    if (skins.empty()) return nullptr;
    // Takes the upper bound as exclusive, since size() is one past the last index. The empty list
    // is dealt with first because it has no index to draw.
    return skins[static_cast<std::size_t>(runtime.Random().Range(0, static_cast<int>(skins.size())))];
}

}  // namespace

void BuySkinButton::Describe(Description<BuySkinButton>& type) {
    type.Field("rarity", &BuySkinButton::rarity);
    type.Field("priceLabel", &BuySkinButton::priceLabel).Required();
    type.Inject(&BuySkinButton::Init);
}

void BuySkinButton::Init(Contexts& contexts, SkinService& skins, ResourceService& resources) {
    _skins = &skins;
    _resources = &resources;
    // Must be read before the first Refresh, which overwrites the label's text with the finished
    // price and so loses the placeholder.
    _format = priceLabel->Text();
    _listener.Renew(contexts.meta).AddAnyStoredResourcesListener(this);
    _listener->AddAnySkinUnlockedListener(this);
    Object().Get<Button>().onClick.Add(this, &BuySkinButton::Buy);
    Refresh();
}

void BuySkinButton::Refresh() {
    const int price = _skins->GetSkinCost(rarity);
    priceLabel->SetText(fmt::format(fmt::runtime(_format), price));
    Object().Get<Button>().SetInteractable(_skins->LockedSkinCount(rarity) > 0 &&
                                           _resources->HasAmount(ResourceType::Coin, price));
}

void BuySkinButton::Buy() {
    const Ref<Skin> skin = AnyOf(GetRuntime(), _skins->GetNotOwnedSkinsWithType(rarity));
    // The skin is looked for before paying, so no coins are taken when none is left. The cost is
    // read here again, not taken from the label, and AddUnlockToken raises it only after the
    // purchase.
    if (!skin || !_resources->TryPurchase(ResourceType::Coin, _skins->GetSkinCost(rarity))) return;
    _skins->AddUnlockToken(skin, false);
}

void SkinTokenRVButton::Describe(Description<SkinTokenRVButton>& type) {
    type.Base<WatchRVButton>();
    type.Field("rarity", &SkinTokenRVButton::rarity);
    type.Field("tokens", &SkinTokenRVButton::tokens).Required();
    type.Field("waiting", &SkinTokenRVButton::waiting).Required();
    type.Field("waitingText", &SkinTokenRVButton::waitingText).Required();
    type.Inject(&SkinTokenRVButton::Init);
}

void SkinTokenRVButton::Init(Contexts& contexts, SkinService& skins) {
    _skins = &skins;
    _listener.Renew(contexts.meta).AddAnySkinUnlockedListener(this);
    // The count stops while its window is closed, and picks up again when it opens.
    if (auto* window = Object().FindInParents<Common::Window>())
        window->Opened().Add(this, [this](Common::Window&) { Refresh(); });
}

void SkinTokenRVButton::Refresh() {
    const std::vector<Ref<Skin>> locked = _skins->GetNotOwnedSkinsWithType(rarity);
    // DoAction takes the front of the same list, so the skin shown here is the one that a video
    // advances.
    tokens->SetSkin(locked.empty() ? nullptr : locked.front());
    _hasSkinToEarn = tokens->IsActive();
    const bool waits = !_skins->IsRVDelayOver(rarity);
    waiting->SetActive(waits || !_hasSkinToEarn);
    if (waits) {
        // The callback refreshes once more when the countdown ends, which uncovers the button if
        // there is still a skin to earn.
        waitingText->SetTime(_skins->GetRVDelay(rarity), [this] { Refresh(); });
    } else {
        waitingText->Object().Get<Label>().SetText("");
    }
}

void SkinTokenRVButton::DoAction() {
    const std::vector<Ref<Skin>> locked = _skins->GetNotOwnedSkinsWithType(rarity);
    if (locked.empty() || !_skins->IsRVDelayOver(rarity)) return;
    // The wait starts before the token is added, so a refresh brought on by an unlock already
    // finds it running.
    _skins->SetRVDelay(rarity);
    _skins->AddUnlockToken(locked.front(), true);
    // Needed for a token that is not the skin's last: it unlocks nothing, so no listener call
    // would bring the new count and wait.
    Refresh();
}

void BuyUnlockTokenButton::Describe(Description<BuyUnlockTokenButton>& type) {
    type.Field("rarity", &BuyUnlockTokenButton::rarity);
    type.Field("price", &BuyUnlockTokenButton::price);
    type.Field("tokens", &BuyUnlockTokenButton::tokens);
    type.Inject(&BuyUnlockTokenButton::Init);
}

void BuyUnlockTokenButton::Init(Contexts& contexts, SkinService& skins, ResourceService& resources) {
    _skins = &skins;
    _resources = &resources;
    _listener.Renew(contexts.meta).AddAnyStoredResourcesListener(this);
    _listener->AddAnySkinUnlockedListener(this);
    Object().Get<Button>().onClick.Add(this, &BuyUnlockTokenButton::Buy);
    Refresh();
}

void BuyUnlockTokenButton::Refresh() {
    Object().Get<Button>().SetInteractable(_skins->LockedSkinCount(rarity) > 0 && _resources->HasAmount(price));
}

void BuyUnlockTokenButton::Buy() {
    const std::vector<Ref<Skin>> locked = _skins->GetNotOwnedSkinsWithType(rarity);
    // Checks for a locked skin first, so that the wallet is not charged for a token with nowhere
    // to go.
    if (locked.empty() || !_resources->TryPurchase(price)) return;
    _skins->AddUnlockToken(locked.front(), false);
    // Shows the skin just paid for, even if this token unlocked it and the list now starts with
    // another. The view is optional, unlike that of the video button.
    if (tokens) tokens->SetSkin(locked.front());
}

void OpenChestButton::Describe(Description<OpenChestButton>& type) {
    type.Field("gems", &OpenChestButton::gems).AtLeast(0);
    type.Field("coinsWhenNoSkin", &OpenChestButton::coinsWhenNoSkin).AtLeast(0);
    InjectAll(type, &OpenChestButton::_skins, &OpenChestButton::_resources);
}

void OpenChestButton::OnCreate() {
    Object().Get<Button>().onClick.Add(this, &OpenChestButton::Open);
}

void OpenChestButton::Open() {
    // The keys are taken first; if the wallet lacks them, nothing is given.
    if (!_resources->TryPurchase(ResourceType::Key, keysForChest)) return;
    _resources->Add(ResourceType::Gem, gems);
    if (const Ref<Skin> skin = AnyOf(GetRuntime(), _skins->GetNotOwnedSkinsWithType(Rarity::Chest))) {
        // Passing true keeps the chest from raising the rarity's price, as only tokens bought
        // outright do that.
        _skins->AddUnlockToken(skin, true);
    } else {
        _resources->Add(ResourceType::Coin, coinsWhenNoSkin);
    }
}

}  // namespace Pevrane
