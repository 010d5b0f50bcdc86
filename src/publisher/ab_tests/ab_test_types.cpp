#include "publisher/ab_tests/ab_test_types.h"

#include "publisher/ab_tests/ab_test_config_map.h"
#include "publisher/ab_tests/ab_test_console_commands.h"

namespace Pevrane {
namespace {

/// Makes every record of the set in force injectable by its class. The cohort is known only once the publisher is
/// ready, so this belongs to the core container.
class ABTestInstaller final : public Record, public Installer {
public:
    static void Describe(Description<ABTestInstaller>& type) {
        type.Field("configMap", &ABTestInstaller::configMap).Required();
    }

    void InstallBindings(Container& container) override {
        container.BindInstance(*configMap);
        GameConfiguration& set = configMap->GetGameConfig();
        container.BindInstance(set);
        container.BindInstance<Common::IConfigurationSet>(set);
        for (const Ref<Record>& record : set.configs) {
            container.BindAsOwnType(*record);
            container.QueueForInject(record->View());
        }
        container.Bind<ABTestConsoleCommands>().AtOnce();
    }

    Ref<ABTestConfigMap> configMap;
};

/// Shows its object only to the listed variants, or to all others. Obsolete: "Please use Scriptable Flags instead".
class EnableIfABTest final : public Behaviour {
public:
    static void Describe(Description<EnableIfABTest>& type) {
        type.Field("actuallyDisable", &EnableIfABTest::actuallyDisable);
        type.Field("tests", &EnableIfABTest::tests);
        type.Inject(&EnableIfABTest::Init);
    }

    bool actuallyDisable = false;
    std::vector<Ref<ConfigVariant>> tests;

private:
    void Init(const ABTestConfigMap& configMap) {
        Object().SetActive((std::ranges::count(tests, configMap.CurrentVariant()) > 0) != actuallyDisable);
    }
};

}  // namespace

void RegisterABTestTypes(TypeRegistry& types) {
    types.Add<GameConfiguration, ConfigVariant, ABTestConfigMap, ABTestInstaller, EnableIfABTest>();
}

}  // namespace Pevrane
