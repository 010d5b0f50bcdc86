/*
 * Brings the pointer into the Input context and runs the aim assist on it. ScreenInputSystem
 * writes position, press and history to one entity; ScreencastSystem reads that position, casts
 * into the scene and queues what it hits. The queue has to exist first, and entering the main menu
 * creates it. Both per-frame systems stand still while the game is paused.
 */
#include "core/input/input_systems.h"

#include "core/input/aim_layers.h"
#include "core/input/input_config.h"
#include "core/state/game_state_reactions.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

namespace Pevrane {
namespace {

/// Keeps the one screen-input entity in step with the pointer.
class ScreenInputSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<ScreenInputSystem>& type) {
        InjectAll(type, &ScreenInputSystem::_config, &ScreenInputSystem::_pointer, &ScreenInputSystem::_frameTimer);
    }

    void Initialize() override {
        _entity = &_contexts.input.CreateEntity();
        _entity->isScreenInput(true);
        _entity->AddPosition({});
        _entity->AddPreviousPosition({});
        // The history has its full length from the start, filled with zero vectors, so early
        // readers may find places that no sample has reached yet.
        _entity->AddInputQueue(std::vector<Vector3>(_config->inputQueueSize), _frameTimer->ScaledTime());
    }

    void Execute() override {
        if (_contexts.game.isPaused()) return;
        const Vector3 position(_pointer->PointerPosition(), 0);
        // Has to come before the new position is written, or both would hold the same point.
        _entity->ReplacePreviousPosition(_entity->position().value);
        _entity->ReplacePosition(position);
        Remember(position);

        // Compares the pointer with the flag from the last unpaused frame instead of asking for
        // the moment of change, so a press or release during a pause is caught up on afterwards.
        // The flag is therefore updated last.
        if (_pointer->PointerHeld() && !_entity->isPressed()) BeginPress(position);
        if (!_pointer->PointerHeld() && _entity->isPressed()) EndPress();
        _entity->isPressed(_pointer->PointerHeld());
    }

private:
    void Remember(Vector3 position) {
        InputQueueComponent& history = _entity->inputQueue();
        // Samples are spaced by inputQueueTime at least. With 0.1 and a last sample at 2.0, a
        // frame at 2.05 stores nothing and one at 2.15 does; the next is then due from 2.25, as a
        // late sample is not made up for.
        if (_frameTimer->ScaledTime() < history.timestamp + _config->inputQueueTime) return;
        // The newest sample is in front and the oldest drops out: C B A becomes D C B. With a
        // single place nothing is shifted, and the front is just overwritten.
        std::shift_right(history.value.begin(), history.value.end(), 1);
        history.value.front() = position;
        history.timestamp = _frameTimer->ScaledTime();
    }

    void BeginPress(Vector3 position) {
        // Overrides the value set earlier in this frame, so that a press does not begin with a
        // jump from where the pointer was before.
        _entity->ReplacePreviousPosition(position);
        _entity->ReplaceOriginPosition(position);
        _entity->ReplacePressedTimestamp(_frameTimer->ScaledTime());
        // Stored as a point in time, not a duration: a press at 5.0 with a timeout of 0.3 gives
        // 5.3.
        _contexts.input.ReplaceSwipeTimeout(_frameTimer->ScaledTime() + _config->swipe.timeout);
    }

    /// The play surface misses a release that comes during a pause, and would go on steering.
    void EndPress() {
        InputContext& input = _contexts.input;
        if (input.hasDirectionInput()) input.RemoveDirectionInput();
        if (input.hasDisplacementInput()) input.RemoveDisplacementInput();
    }

    const InputConfig* _config = nullptr;
    const InputState* _pointer = nullptr;
    const FrameTimer* _frameTimer = nullptr;
    Ref<InputEntity> _entity;
};

class InitScreencastSystem final : public EnterGameStateSystem {
public:
    explicit InitScreencastSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::MainMenu) {}

private:
    // A new queue at each entry drops the hits left from the level before.
    void OnEnter(GameState) override { _contexts.input.ReplaceScrencast({}); }
};

/// The aim assist: queues the swipeable objects that the finger passes over.
class ScreencastSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<ScreencastSystem>& type) {
        InjectAll(type, &ScreencastSystem::_config, &ScreencastSystem::_physics, &ScreencastSystem::_frameTimer);
        type.Inject(&ScreencastSystem::_layers);
    }

    void Execute() override {
        const InputContext& input = _contexts.input;
        if (_contexts.game.isPaused() || !input.hasDirectionInput() || !input.hasScrencast()) return;
        Collider* collider = SwipeableAt(input.screenInputEntity()->position().value);
        if (!collider) return;

        ScreencastQueue& queue = input.screncast().queue;
        // Old entries go only when a new hit comes, since a miss returns earlier. Until then the
        // queue may hold hits past their time.
        queue.RemoveOldEntries(_frameTimer->SimulationTime() - _config->aimAssist.time);
        queue.Enqueue(collider, _frameTimer->SimulationTime());
    }

private:
    Collider* SwipeableAt(Vector2 pixel) const {
        if (!_contexts.meta.hasMainCamera()) return nullptr;
        const Camera& camera = *_contexts.meta.mainCamera().camera;
        // The cast includes the blocking layers so that a blocker can be the hit; the layer test
        // below then turns it into no target.
        const auto hit = _physics->CastSphere(camera.ScreenPointToRay(pixel), _config->aimAssist.size, camera.farPlane,
                                              _layers->Swipeable() | _layers->Blocking());
        return hit && _layers->Swipeable().Contains(hit->collider->Object().GetLayer()) ? hit->collider : nullptr;
    }

    const InputConfig* _config = nullptr;
    const IAimLayers* _layers = nullptr;
    PhysicsWorld* _physics = nullptr;
    const FrameTimer* _frameTimer = nullptr;
};

}  // namespace

InputSystems::InputSystems(Contexts& contexts) {
    AddAll<ScreenInputSystem, InitScreencastSystem, ScreencastSystem>(contexts);
}

}  // namespace Pevrane
