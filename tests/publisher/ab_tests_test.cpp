/*
 * Boots the game once per row with a different publisher cohort list and variant map, and checks
 * which input settings are in force and which objects the running test switches on or off. The
 * config files are rewritten after each Restart and before Boot, as booting reads them.
 */
#include "core/input/input_config.h"
#include "core/signals/signal.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

using ABTestsTest = GameTest;

TEST_F(ABTestsTest, TheVariantInForceReplacesRecordsAndSwitchesObjects) {
    // Besides the input settings the list holds a null and a Signal, which must not turn up as a
    // config.
    Write("variants/Long",
          "ConfigVariant: {overrides: [~, {Signal: {}}, {InputConfig: {joystic: {size: 1}, inputQueueSize: 77}}]}");
    Write("variants/Other", "ConfigVariant: {}");
    struct Case {
        const char* cohorts;
        const char* mapFields;
        bool isVariant, replaces;
    };
    // Long wins over Other though the map lists it second, names match by case, and a forced
    // variant beats the cohort. With forceDefault the objects still see the variant while the
    // records stay as they were.
    const Case cases[] = {
        {"", "", false, false},
        {"Long, Other", "", true, true},
        {"long", "", false, false},
        {"Other", "forcedVariant: variants/Long", true, true},
        {"Long", "forcedVariant: variants/Long, forceDefault: true", true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("[{}] {}", row.cohorts, row.mapFields));
        Restart();
        Write("config/publisher", fmt::format("UlvoroSettings: {{cohorts: [{}]}}", row.cohorts));
        Write("config/ab_tests", fmt::format("ABTestInstaller: {{configMap: {{defaultConfig: config/game, "
                                             "variants: [variants/Other, variants/Long], {}}}}}",
                                             row.mapFields));
        Boot(R"(
objects:
  - {name: Only, components: {EnableIfABTest: {tests: [variants/Long]}}}
  - {name: Except, components: {EnableIfABTest: {tests: [variants/Long], actuallyDisable: true}}}
)");
        // The length of the queue tells which InputConfig the game was built with.
        EXPECT_EQ(Input().inputQueue().value.size() == 77, row.replaces);
        EXPECT_EQ(Object("Only").IsActive(), row.isVariant);
        EXPECT_NE(Object("Except").IsActive(), row.isVariant);
        EXPECT_NE(Config<InputConfig>().inputQueueSize, 77) << "the default set was changed";
        EXPECT_FALSE(Service<GameConfiguration>().GetConfig<Signal>());
    }
}

}  // namespace
}  // namespace Pevrane
