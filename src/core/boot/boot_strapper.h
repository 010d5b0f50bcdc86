#pragma once

#include "core/boot/boot_operations.h"
#include "engine/base/event.h"
#include "engine/scene/behaviour.h"

namespace Pevrane {

/// The first scene, which boots the game.
inline constexpr const char* bootScene = "scenes/boot";

/// Takes the game from the first scene to a loaded level. A failure on the way is reported and ends the process.
class BootStrapper final : public Behaviour {
public:
    static void Describe(Description<BootStrapper>& type);

    static Event<>& BootDone();

    void OnStart() override;

    // The objects of these scenes last for the rest of the run.
    std::string coreScene;
    std::vector<std::string> additionalScenesToLoad;

private:
    static Task<> Boot(BootStrapper* self);
    static Task<> InvokeBootOperations(std::vector<IBootOperation*> operations);
    Task<> InvokePreBootOperations();
    Task<> LoadScenes();
    void UnpackScene(const std::string& sceneName);
    void SetCoreSceneActive();

    std::vector<IPreBootOperation*> _preBootOperations;
    std::vector<IBootOperation*> _bootOperations;
};

}  // namespace Pevrane
