#pragma once

#include "engine/tasks/task.h"
#include "publisher/ab_tests/ab_test_config_map.h"

namespace Engine {
class DebugConsole;
}

namespace Pevrane {

/// The console's commands for cohorts, and the one that boots the game afresh.
class ABTestConsoleCommands final : public Referable {
public:
    static void Describe(Description<ABTestConsoleCommands>& type);

    ABTestConsoleCommands(const ABTestConfigMap& configMap, DebugConsole& console, Runtime& runtime);

    /// The variants of the map in force, in order, and then its default set.
    static std::vector<std::string> GroupNames();

    /// Makes the group the player's main cohort for the rest of the run, so that the next restart takes its variant.
    void PickABTestGroup(const std::string& group);
    void ShowABTestGroup();
    void ShowDebugCohort();
    /// Deletes the stored entry that is named after the player's cohort.
    void ClearABTestGroup();
    /// Closes every scene and every object that outlasts them, forgets the entities, and boots again.
    void RestartGame();

private:
    /// Static, because the restart destroys the commands.
    static Task<> Restart(Runtime& runtime);

    Runtime& _runtime;
};

}  // namespace Pevrane
