/*
 * Builds the engine's state, runs it frame by frame and takes it down. A frame reads input, starts
 * new behaviours, runs the physics steps that are due, then the frame callbacks and drawing, and
 * destroys marked objects last. Quitting only stores an exit code, which the end of the frame
 * turns into OnApplicationQuit and the end of Run. Runtimes nest through _previous, so they must
 * be destroyed in the reverse order of their making.
 */
#include "engine/scene/runtime.h"

#include "engine/platform/key_value_store.h"
#include "engine/scene/scene_container.h"

namespace Engine {
namespace {

constinit Runtime* current = nullptr;

}  // namespace

// _previous is the first member, so Current() already gives this runtime while the later members
// are being built.
Runtime::Runtime(Platform& platform, TypeRegistry types, ContentFolders content)
    : _previous(std::exchange(current, this)),
      _platform(platform),
      _types(std::move(types)),
      _random(platform.RandomSeed()),
      _scheduler(_clock, _log),
      _scenes(*this),
      _assets(std::make_unique<AssetLibrary>(*this, std::move(content))),
      _container(std::make_shared<Container>()) {
    _types.Add<LayerNames, SceneContainer>();
    _types.AddModule<KeyValueStore>();

    _container->BindInstance(*this);
    _container->BindInstance(_platform);
    _container->BindInstance(_clock);
    _container->BindInstance(_input);
    _container->BindInstance(_random);
    _container->BindInstance(_log);
    _container->BindInstance(_scheduler);
    _container->BindInstance(_scenes);
    _container->BindInstance(*_assets);
    for (const auto& [name, bind] : _types.Modules()) bind(*this);
}

// Each step frees what may still use the things that the later steps free.
Runtime::~Runtime() {
    _scenes.DestroyEverything();
    _scheduler.StopAll();
    _scenes.FreeDestroyed();
    _container.reset();
    _assets.reset();
    // Freeing assets can destroy templates, and their destructor only moves the template's objects
    // to the destroyed list, so that list needs a second round.
    _scenes.FreeDestroyed();
    while (!_modules.empty()) {
        // The module dies at the end of the loop body, after the pop, so a module that its
        // destructor adds is appended to a settled list and destroyed next.
        const std::shared_ptr<void> last = std::move(_modules.back());
        _modules.pop_back();
    }
    current = _previous;
}

Runtime& Runtime::Current() {
    if (!current) throw Error("there is no runtime");
    return *current;
}

void Runtime::RunFrame() {
    BehaviourRunner& behaviours = _scenes._behaviours;
    ReadInput();
    Raise(Phase::Input);
    // This runs once a frame: what goes live later in the frame gets its OnStart in the next one,
    // before any of its frame callbacks.
    behaviours.StartNew();

    while (_clock.BeginStep()) {
        Raise(Phase::BeforeStep);
        behaviours.Run(Behaviour::PhysicsStep);
        _scheduler.Run(Scheduler::Moment::PhysicsStep);
        _clock.EndStep();
    }
    Raise(Phase::Interpolation);

    Raise(Phase::Pointer);
    behaviours.Run(Behaviour::Frame);
    _scheduler.Run(Scheduler::Moment::Frame);
    for (const Phase phase : {Phase::Tweens, Phase::Navigation, Phase::Animators}) Raise(phase);
    behaviours.Run(Behaviour::LateFrame);
    for (const Phase phase : {Phase::Cameras, Phase::Particles, Phase::Sound, Phase::Layout}) Raise(phase);

    if (_platform.BeginDrawing()) {
        Raise(Phase::Draw);
        _platform.EndDrawing();
    }
    _scheduler.Run(Scheduler::Moment::EndOfFrame);
    _scenes.DestroyMarked();
    // Sweep sits between ending and freeing, so the memory of the objects just destroyed still
    // exists while it runs.
    _scheduler.Sweep();
    _scenes.FreeDestroyed();

    // Without an exit code the exchange is not reached, so _hasQuit stays false. With one, the
    // behaviours are told a single time.
    if (_exitCode && !std::exchange(_hasQuit, true)) NotifyBehaviours(&Behaviour::OnApplicationQuit);
}

int Runtime::Run() {
    while (!_hasQuit) RunFrame();
    return ExitCode();
}

void Runtime::Quit(int exitCode) {
    // The first code other than zero stays: Quit(0) then Quit(3) gives 3, and a later Quit(0) does
    // not change it.
    if (ExitCode() == 0) _exitCode = exitCode;
}

std::size_t Runtime::NextModuleIndex() {
    static std::size_t count = 0;
    return count++;
}

void Runtime::AddModule(std::size_t index, std::shared_ptr<void> module) {
    // Indices are shared by all runtimes of the process, so there can be gaps: index 4 in a table
    // of 2 grows it to 5, and Get reads the null entries as modules not made yet.
    if (index >= _moduleByIndex.size()) _moduleByIndex.resize(index + 1);
    _moduleByIndex[index] = module.get();
    _modules.push_back(std::move(module));
}

void Runtime::ReadInput() {
    _input.BeginFrame();
    _clock.BeginFrame(_platform.BeginFrame(_clock.TargetFrameRate(), _input));
    for (const InputEvent& event : _input.Events()) {
        using Kind = InputEvent::Kind;
        if (event.kind == Kind::Paused || event.kind == Kind::Resumed) {
            NotifyBehaviours([&](Behaviour& behaviour) { behaviour.OnApplicationPause(event.kind == Kind::Paused); });
        } else if (event.kind == Kind::FocusLost || event.kind == Kind::FocusGained) {
            NotifyBehaviours(
                [&](Behaviour& behaviour) { behaviour.OnApplicationFocus(event.kind == Kind::FocusGained); });
        } else if (event.kind == Kind::Quit) {
            Quit();
        }
    }
}

void Runtime::Raise(Phase phase) {
    _log.Guard({}, [&] { On(phase).Raise(); });
}

void Runtime::NotifyBehaviours(const std::function<void(Behaviour&)>& call) {
    BehaviourRunner::Notify(_scenes.FindAll<Behaviour>(), call);
}

}  // namespace Engine
