/*
 * Describes tuning sets and variants to the engine, and refuses a set that holds two records of
 * one class.
 */
#include "publisher/ab_tests/game_configuration.h"

#include "core/require_each.h"

namespace Pevrane {

void GameConfiguration::Describe(Description<GameConfiguration>& type) {
    type.Field("configs", &GameConfiguration::configs);
    type.Check([](const GameConfiguration& set) {
        RequireEach("configs", set.configs);
        std::vector<const TypeInfo*> seen;
        for (const Ref<Record>& record : set.configs) {
            // Classes are compared exactly, so A, B, A fails at the third record, while a class
            // and one derived from it may stand together. The installer binds each record by its
            // class, which a duplicate would make ambiguous.
            if (std::ranges::count(seen, &record->Type())) throw Error("configs: a second {}", record->Type().name);
            seen.push_back(&record->Type());
        }
    });
}

void ConfigVariant::Describe(Description<ConfigVariant>& type) {
    // Empty entries pass here; MergeVariant skips them.
    type.Field("overrides", &ConfigVariant::overrides);
}

}  // namespace Pevrane
