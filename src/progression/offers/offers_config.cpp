/*
 * Sets out the tuning of the offers and bounds the lowest zone at 0.
 */
#include "progression/offers/offers_config.h"

#include "engine/reflect/description.h"

namespace Pevrane {

void OffersConfig::Describe(Description<OffersConfig>& type) {
    type.Field("offersEnabled", &OffersConfig::offersEnabled);
    type.Field("minZoneForOffers", &OffersConfig::minZoneForOffers).AtLeast(0);
    // May be empty; PickOfferSystem then writes None.
    type.Field("offerQueue", &OffersConfig::offerQueue);
}

}  // namespace Pevrane
