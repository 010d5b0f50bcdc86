#include "publisher/ab_tests/game_configuration.h"

namespace Pevrane {

void GameConfiguration::Describe(Description<GameConfiguration>& type) {
    type.Field("configs", &GameConfiguration::configs);
    type.Check([](const GameConfiguration& set) {
        std::vector<const TypeInfo*> seen;
        for (const Ref<Record>& record : set.configs) {
            if (!record) throw Error("configs: expected a record, found an empty entry");
            if (std::ranges::count(seen, &record->Type())) throw Error("configs: a second {}", record->Type().name);
            seen.push_back(&record->Type());
        }
    });
}

void ConfigVariant::Describe(Description<ConfigVariant>& type) {
    type.Field("overrides", &ConfigVariant::overrides);
}

}  // namespace Pevrane
