#pragma once

#include "engine/assets/record.h"
#include "generated/value_types.h"

namespace Pevrane {

/// What the win screen offers, in turn.
class OffersConfig final : public Record {
public:
    static void Describe(Description<OffersConfig>& type);

    bool offersEnabled = false;
    int minZoneForOffers = 0;  ///< zone number, from 0
    std::vector<OfferType> offerQueue;
};

}  // namespace Pevrane
