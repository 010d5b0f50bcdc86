#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// What the publisher services do. Without a file at `path` these defaults hold.
class UlvoroSettings final : public Record {
public:
    static constexpr std::string_view path = "config/publisher";

    static void Describe(Description<UlvoroSettings>& type) {
        type.Field("cohorts", &UlvoroSettings::cohorts);
        type.Field("banners", &UlvoroSettings::banners);
        type.Field("interstitials", &UlvoroSettings::interstitials);
        type.Field("crossPromotion", &UlvoroSettings::crossPromotion);
        type.Field("purchasesEnabled", &UlvoroSettings::purchasesEnabled);
    }

    std::vector<std::string> cohorts;  ///< those that the player is in, the main one first
    bool banners = false;
    bool interstitials = false;
    bool crossPromotion = false;
    bool purchasesEnabled = true;
};

}  // namespace Pevrane
