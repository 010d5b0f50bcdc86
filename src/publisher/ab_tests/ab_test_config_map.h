#pragma once

#include "publisher/ab_tests/game_configuration.h"

namespace Pevrane {

/// Chooses the tuning for the player's cohort.
class ABTestConfigMap final : public Record {
public:
    static void Describe(Description<ABTestConfigMap>& type);

    /// The forced one, else the one named exactly like the cohort, else null.
    Ref<ConfigVariant> CurrentVariant() const;
    /// The set in force.
    GameConfiguration& GetGameConfig() const { return forceDefault ? *defaultConfig : GetGameConfiguration(); }
    /// The same without regard to `forceDefault`.
    GameConfiguration& GetGameConfiguration() const { return MergeVariant(CurrentVariant()); }
    /// A copy of the default set with the variant's records in it. One of a class that the set lacks is dropped.
    GameConfiguration& MergeVariant(Ref<ConfigVariant> variant) const;

    static std::string GetUlvoroCohortName();
    static bool IsControlGroup(std::string_view cohortName) { return cohortName.find("Control") != cohortName.npos; }

    bool forceDefault = false;
    Ref<ConfigVariant> forcedVariant;
    Ref<GameConfiguration> defaultConfig;
    std::vector<Ref<ConfigVariant>> variants;
};

}  // namespace Pevrane
