/*
 * Turns the player's cohort name into a set of tuning records. The cohort picks a variant by name,
 * and the variant's records are then laid over a copy of the default set; without a variant the
 * default set itself is handed out.
 */
#include "publisher/ab_tests/ab_test_config_map.h"

#include "core/require_each.h"
#include "publisher/ulvoro_dunmo.h"

namespace Pevrane {

void ABTestConfigMap::Describe(Description<ABTestConfigMap>& type) {
    type.Field("forceDefault", &ABTestConfigMap::forceDefault);
    type.Field("forcedVariant", &ABTestConfigMap::forcedVariant);
    type.Field("defaultConfig", &ABTestConfigMap::defaultConfig).Required();
    type.Field("variants", &ABTestConfigMap::variants);
    type.Check([](const ABTestConfigMap& map) { RequireEach("variants", map.variants); });
}

Ref<ConfigVariant> ABTestConfigMap::CurrentVariant() const {
    if (forcedVariant) return forcedVariant;
    const std::string cohort = GetUlvoroCohortName();
    const auto found = std::ranges::find(variants, cohort, &ConfigVariant::Name);
    // A player without a cohort gets null, which MergeVariant answers with the default set.
    return cohort.empty() || found == variants.end() ? nullptr : *found;
}

GameConfiguration& ABTestConfigMap::MergeVariant(Ref<ConfigVariant> variant) const {
    if (!variant) return *defaultConfig;

    // The result is returned as a plain reference, so the assets hold the new set. Each call with
    // a variant makes another one.
    GameConfiguration& merged = *Runtime::Current().Assets().Keep(Create<GameConfiguration>());
    merged.SetName(variant->Name());
    // Copies the list but shares the records: swapping entries leaves the default set as it was,
    // while editing a shared record would show in both.
    merged.configs = defaultConfig->configs;
    for (const Ref<Record>& replacement : variant->overrides) {
        for (Ref<Record>& record : merged.configs) {
            // Only the exact class matches, and the order stays: a default of A, B, C with an
            // override for B gives A, new B, C. Of two overrides of one class the later wins.
            if (replacement && &record->Type() == &replacement->Type()) record = replacement;
        }
    }
    return merged;
}

std::string ABTestConfigMap::GetUlvoroCohortName() {
    return UlvoroDunmo::GetPlayerCohortName();
}

}  // namespace Pevrane
