#include "force/swipe/swipe_stroke.h"

#include "core/loop/inject_all.h"
#include "core/state/game_state.h"
#include "engine/particles/particle_system.h"

namespace Pevrane {

void SwipeStroke::Describe(Description<SwipeStroke>& type) {
    InjectAll(type, &SwipeStroke::_contexts);
}

void SwipeStroke::OnCreate() {
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>(Inactive::Include)) {
        _parts.push_back({system, system->rateOverDistance});
    }
    Object().Get<ParticleSystem>().Stop();
}

void SwipeStroke::OnFrame() {
    const InputState& pointer = GetRuntime().Input();
    const bool wanted = pointer.PointerHeld() && MayDraw();
    if (wanted && (!_drawing || pointer.PointerWentDown())) {
        // A new stroke starts where the finger is, not along the way from where the last one ended.
        Follow(pointer.PointerPosition());
        Object().Get<ParticleSystem>().Play();
        _drawing = true;
    } else if (!wanted && std::exchange(_drawing, false)) {
        Object().Get<ParticleSystem>().Stop();
    }
    if (_drawing) Follow(pointer.PointerPosition());
}

bool SwipeStroke::MayDraw() const {
    return IsGameplay(*_contexts) && !_contexts->game.isPaused() && !_contexts->game.isConfirmedGrab();
}

// On a screen canvas the world's unit is a pixel.
void SwipeStroke::Follow(Vector2 pointer) {
    GetTransform().SetPosition(Vector3(pointer, 0));
    const float pixelsPerUnit = std::abs(GetTransform().Scale().x);
    for (const Part& part : _parts) part.system->rateOverDistance = part.perUnit / pixelsPerUnit;
}

}  // namespace Pevrane
