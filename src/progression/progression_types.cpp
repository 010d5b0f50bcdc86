/*
 * Adds the components, configs and views of player progression to the type registry, in groups
 * that roughly follow the folders. Systems and services are not among them: the combo and offer
 * systems are added by their features, and the resource service is bound by its installer.
 */
#include "progression/progression_types.h"

#include "progression/collectibles/collectible_config.h"
#include "progression/collectibles/collectible_linkers.h"
#include "progression/collectibles/pickup_animation_view.h"
#include "progression/combo/combo_config.h"
#include "progression/combo/combo_view.h"
#include "progression/offers/offer_views.h"
#include "progression/offers/offers_config.h"
#include "progression/resources/resource_linkers.h"
#include "progression/skins/skin.h"
#include "progression/skins/skin_behaviour.h"
#include "progression/skins/skin_shop.h"
#include "progression/skins/skin_views.h"
#include "progression/upgrades/upgrade_menu.h"
#include "progression/views/end_level_reward_view.h"
#include "progression/views/key_indicators.h"
#include "progression/views/resource_labels.h"
#include "progression/views/resource_particles.h"

namespace Pevrane {

void RegisterProgressionTypes(TypeRegistry& types) {
    types.Add<AddResourceComponent>();
    types.Add<CollectibleConfig, AddCollectibleComponent, AddAttractableComponent, AddNoCoinChanceComponent,
              PickupAnimationView>();
    // The tuning and its view only; the systems that use ComboConfig have it injected.
    types.Add<ComboConfig, ComboView>();
    types.Add<ResourceLabel, RoundResourceLabel, RoundCoinsLabel, RoundGemsLabel, EndLevelRewardView>();
    types.Add<KeyIndicator, KeyRoundIndicator, ResourceParticleBehaviour>();
    // OffersView::Entry describes itself too but is not added, as it occurs only as an element of
    // the view's list.
    types.Add<OffersConfig, OffersView, MultiplyResourceButton, SkipLevelButton, MultiplyLabel>();
    types.Add<Skin, SkinsConfig, SkinBehaviour, ProgressUI::SkinProgressView, SkinRVButton, PickSkinWindow,
              CurrentSkinPreview, ChestSectionFooter, ItemTokensView, BuySkinButton, SkinTokenRVButton,
              BuyUnlockTokenButton, OpenChestButton>();
    types.Add<ForceLevelBuyButton, ForceLevelLabel, UpgradeWindowManager>();
}

}  // namespace Pevrane
