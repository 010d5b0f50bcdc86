#pragma once

#include <array>
#include <memory>

#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/math/random.h"
#include "engine/platform/platform.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/scheduler.h"

namespace Engine {

/// The moments of a frame at which the engine's modules do their work, in order.
enum class Phase {
    Input,          ///< input has been read and the clocks advanced; new behaviours start next
    BeforeStep,     ///< before each OnPhysicsStep
    Interpolation,  ///< after the frame's physics steps, also when there were none
    Pointer,        ///< then come OnFrame, routines and tasks
    Tweens,
    Navigation,
    Animators,  ///< then comes OnLateFrame
    Cameras,
    Particles,
    Sound,
    Layout,
    Draw,  ///< only in frames that the platform wants drawn
    Count,
};

/// The engine: all of its state, and the frame. A second runtime in the same process starts clean.
/// Its container binds the runtime, Platform, Clock, InputState, RandomSource, Logbook, AssetLibrary, SceneManager,
/// Scheduler and the registered modules.
class Runtime {
public:
    Runtime(Platform& platform, TypeRegistry types, ContentFolders content);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The newest runtime, for the few operations that must be static. Throws when there is none.
    static Runtime& Current();

    void RunFrame();
    /// Runs frames until somebody quits, and gives the exit code.
    int Run();
    /// Behaviours hear OnApplicationQuit at the end of this frame.
    void Quit(int exitCode = 0);
    bool HasQuit() const { return _hasQuit; }
    int ExitCode() const { return _exitCode.value_or(0); }

    Platform& GetPlatform() const { return _platform; }
    ScreenInfo Screen() const { return _platform.Screen(); }
    const TypeRegistry& Types() const { return _types; }
    Logbook& Log() { return _log; }
    Clock& Time() { return _clock; }
    InputState& Input() { return _input; }
    /// For what affects play. What is only seen or heard uses a source of its own, so drawing changes no outcome.
    RandomSource& Random() { return _random; }
    Scheduler& Routines() { return _scheduler; }
    SceneManager& Scenes() { return _scenes; }
    AssetLibrary& Assets() { return *_assets; }
    Container& RootContainer() { return *_container; }

    Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// The runtime's one instance of T, made on first use from `T(Runtime&)` or `T()`. This is where modules, and
    /// whatever would otherwise be static, live. They are destroyed after all objects and assets, the last made first.
    template <class T>
    T& Get() {
        const std::size_t index = ModuleIndex<T>();
        if (index >= _moduleByIndex.size() || !_moduleByIndex[index]) [[unlikely]] {
            if constexpr (std::is_constructible_v<T, Runtime&> && !std::is_aggregate_v<T>) {
                AddModule(index, std::make_shared<T>(*this));
            } else {
                AddModule(index, std::make_shared<T>());
            }
        }
        return *static_cast<T*>(_moduleByIndex[index]);
    }

    template <class T>
    void BindModule() {
        _container->BindFound<T>([this](Container&) -> T& { return Get<T>(); });
    }

private:
    static std::size_t NextModuleIndex();
    template <class T>
    static std::size_t ModuleIndex() {
        static const std::size_t index = NextModuleIndex();
        return index;
    }
    void AddModule(std::size_t index, std::shared_ptr<void> module);

    void ReadInput();
    void Raise(Phase phase);
    void NotifyBehaviours(const std::function<void(Behaviour&)>& call);

    Runtime* _previous;
    Platform& _platform;
    TypeRegistry _types;
    Logbook _log;
    Clock _clock;
    InputState _input;
    RandomSource _random;
    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> _phases;
    std::vector<std::shared_ptr<void>> _modules;
    std::vector<void*> _moduleByIndex;
    Scheduler _scheduler;
    SceneManager _scenes;
    std::unique_ptr<AssetLibrary> _assets;
    std::shared_ptr<Container> _container;
    std::optional<int> _exitCode;
    bool _hasQuit = false;
};

}  // namespace Engine
