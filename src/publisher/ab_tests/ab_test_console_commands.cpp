/*
 * Lets a tester list, pick and show cohort groups from the debug console and boot the game again.
 * The constructor leaves the config map in the runtime, where the static GroupNames finds it for
 * both the console's offers and the check in PickABTestGroup. A picked group becomes the
 * publisher's cohort name, which the map reads when the next boot installs its bindings.
 */
#include "publisher/ab_tests/ab_test_console_commands.h"

#include <fmt/format.h>

#include "core/boot/boot_strapper.h"
#include "engine/console/debug_console.h"
#include "engine/platform/key_value_store.h"
#include "publisher/ulvoro_dunmo.h"

namespace Pevrane {
namespace {

/// The map whose groups the console offers. It belongs to the core container that made the commands.
struct ConsoleConfigMap {
    Ref<const ABTestConfigMap> map;
};

}  // namespace

void ABTestConsoleCommands::Describe(Description<ABTestConsoleCommands>& type) {
    type.Constructor<const ABTestConfigMap&, DebugConsole&, Runtime&>();
}

ABTestConsoleCommands::ABTestConsoleCommands(const ABTestConfigMap& configMap, DebugConsole& console, Runtime& runtime)
    : _runtime(runtime) {
    runtime.Get<ConsoleConfigMap>().map = &configMap;
    console.Add("PickABTestGroup", this, &ABTestConsoleCommands::PickABTestGroup, {"group"}).Offer("group", GroupNames);
    console.Add("ShowABTestGroup", this, &ABTestConsoleCommands::ShowABTestGroup);
    console.Add("ShowDebugCohort", this, &ABTestConsoleCommands::ShowDebugCohort);
    console.Add("ClearABTestGroup", this, &ABTestConsoleCommands::ClearABTestGroup);
    console.Add("RestartGame", this, &ABTestConsoleCommands::RestartGame);
}

// Variants "A" and "B" with a default set "Base" give A, B, Base. Before any commands have been
// made there is no map, and the list is empty.
std::vector<std::string> ABTestConsoleCommands::GroupNames() {
    const Ref<const ABTestConfigMap>& map = Runtime::Current().Get<ConsoleConfigMap>().map;
    std::vector<std::string> names;
    if (!map) return names;
    for (const Ref<ConfigVariant>& variant : map->variants) names.push_back(variant->Name());
    names.push_back(map->defaultConfig->Name());
    return names;
}

// The name must match exactly, and an unknown one is refused before anything changes. Picking the
// default set's name works because no variant need bear it: the lookup then finds none and falls
// back to the default set.
void ABTestConsoleCommands::PickABTestGroup(const std::string& group) {
    const std::vector<std::string> groups = GroupNames();
    if (std::ranges::find(groups, group) == groups.end()) {
        throw CommandRefused("There is no group '{}'. The groups are: {}.", group, fmt::join(groups, ", "));
    }
    UlvoroDunmo::SetPlayerCohortName(group);
    ShowABTestGroup();
    _runtime.Get<KeyValueStore>().Flush();
}

void ABTestConsoleCommands::ShowABTestGroup() {
    _runtime.Log().Info(UlvoroDunmo::GetPlayerCohortName());
}

void ABTestConsoleCommands::ShowDebugCohort() {
    UlvoroDunmo::ShowDebugScreen();
}

void ABTestConsoleCommands::ClearABTestGroup() {
    _runtime.Get<KeyValueStore>().Delete(UlvoroDunmo::GetPlayerCohortName());
}

void ABTestConsoleCommands::RestartGame() {
    Restart(_runtime);
}

// Takes the old game down from the outside in: scenes, then persistent objects, then the shared
// contexts, and only then loads the boot scene. It uses nothing but the runtime it is given, as
// the commands may be gone after any wait.
Task<> ABTestConsoleCommands::Restart(Runtime& runtime) {
    SceneManager& scenes = runtime.Scenes();
    for (const Ref<Scene>& scene : scenes.LoadedScenes()) {
        // Each unload waits, so a scene further down the list may have gone by the time its turn
        // comes.
        if (!scene) continue;
        const Task<> unload = scenes.Unload(scene);
        co_await unload;
    }
    // The core scene's objects were made to outlast the scenes, and the next boot makes them anew.
    for (SceneObject* root : scenes.PersistentScene().Roots()) root->Destroy();
    // The shared contexts outlive the destroyed roots by a frame, so that whatever still runs in
    // this one can find them.
    co_await NextFrame();
    // Has to come before the boot scene loads, or the new run could pick up the old entities.
    Contexts::SetSharedInstance(nullptr);
    // A pause that was on holds the clock, and its service has gone.
    runtime.Time().SetScale(1);
    const auto boot = scenes.Load(bootScene, LoadMode::Single);
    co_await boot;
}

}  // namespace Pevrane
