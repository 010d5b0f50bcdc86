/*
 * Enters the types of the settings, local screens, ads and analytics into the registry, and leaves
 * the A/B test types to a function of their own.
 */
#include "publisher/publisher_types.h"

#include "publisher/ab_tests/ab_test_types.h"
#include "publisher/ads/ad_views.h"
#include "publisher/analytics/analytics_providers.h"
#include "publisher/local/publisher_screens.h"

namespace Pevrane {

void RegisterPublisherTypes(TypeRegistry& types) {
    RegisterABTestTypes(types);
    types.Add<UlvoroSettings, PublisherScreens, AdCard>();
    types.Add<AdsConfig, WaitForRewardedWidget, DisableCrossPromoTutorial, DisableIfChinaApp>();
    types.Add<Common::AnalyticsApplicationEvents>();
}

}  // namespace Pevrane
