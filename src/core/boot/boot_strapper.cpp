/*
 * Starts the game in a fixed order: pre-boot operations, scenes, the active scene, boot operations
 * and then the BootDone event. Each step is awaited before the next begins. An exception that
 * leaves a step is logged and quits the game with a failure code, and BootDone is then not raised.
 */
#include "core/boot/boot_strapper.h"

#include "core/loop/frame_timer.h"
#include "core/loop/inject_all.h"
#include "engine/scene/runtime.h"

namespace Pevrane {
namespace {

struct BootEvents {
    Event<> done;
};

}  // namespace

void BootStrapper::Describe(Description<BootStrapper>& type) {
    type.Field("coreScene", &BootStrapper::coreScene).Required();
    type.Field("additionalScenesToLoad", &BootStrapper::additionalScenesToLoad);
    InjectAll(type, &BootStrapper::_preBootOperations, &BootStrapper::_bootOperations);
}

Event<>& BootStrapper::BootDone() {
    // Kept by the Runtime rather than by this object, so listeners can be added without a
    // BootStrapper at hand.
    return Runtime::Current().Get<BootEvents>().done;
}

void BootStrapper::OnStart() {
    Boot(this);
}

// Static, because loading the level closes the boot scene and the sequence must go on after that.
Task<> BootStrapper::Boot(BootStrapper* self) {
    // Fetched before the first wait, because self may be gone by the time the handler below needs
    // it.
    Runtime& runtime = self->GetRuntime();
    runtime.Time().SetTargetFrameRate(targetFrameRate);
    try {
        co_await self->InvokePreBootOperations();
        co_await self->LoadScenes();
        self->SetCoreSceneActive();
        const Task<> operations = InvokeBootOperations(self->_bootOperations);
        co_await operations;
        BootDone().Raise();
    } catch (...) {
        runtime.Log().Report(std::current_exception(), "the game could not start");
        runtime.Quit(EXIT_FAILURE);
    }
}

Task<> BootStrapper::InvokePreBootOperations() {
    // One after another, so an operation can rely on those before it.
    for (IPreBootOperation* operation : _preBootOperations) co_await operation->Invoke();
}

// Takes the list by value, so the routine holds its own copy when the BootStrapper is destroyed
// between two operations.
Task<> BootStrapper::InvokeBootOperations(std::vector<IBootOperation*> operations) {
    for (IBootOperation* operation : operations) co_await operation->Invoke();
}

Task<> BootStrapper::LoadScenes() {
    std::vector<std::string> names = additionalScenesToLoad;
    // The core scene goes first, both in loading and in unpacking.
    names.insert(names.begin(), coreScene);
    for (const std::string& name : names) {
        const auto load = GetRuntime().Scenes().Load(name, LoadMode::Additive);
        co_await load;
    }
    co_await NextFrame();
    for (const std::string& name : names) UnpackScene(name);
}

void BootStrapper::UnpackScene(const std::string& sceneName) {
    SceneManager& scenes = GetRuntime().Scenes();
    SceneObject& keeper = scenes.CreateObject(sceneName);
    // The roots move under this persistent object, so that they outlast the scene they were loaded
    // with.
    keeper.MakePersistent();
    for (SceneObject* root : scenes.FindScene(sceneName)->Roots())
        root->GetTransform().SetParent(&keeper.GetTransform());
}

void BootStrapper::SetCoreSceneActive() {
    SceneManager& scenes = GetRuntime().Scenes();
    scenes.SetActiveScene(*scenes.FindScene(coreScene));
}

}  // namespace Pevrane
