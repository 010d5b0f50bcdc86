/*
 * Runs animators frame by frame and gives game code access to their parameters, layers and states.
 * Enabling an animator creates its playback if needed and lists it with AnimationWorld, which
 * advances the live ones in the animators' phase. Each advance steps the playback, lets it notify
 * listeners and only then poses the objects. The playback holds the changing state, and the public
 * methods reach it through Playing.
 */
#include "engine/animation/animator.h"

#include "engine/animation/playback.h"
#include "engine/scene/runtime.h"

namespace Engine {

/// Advances the live animators, in the order in which they were enabled.
class AnimationWorld final : public Referable {
public:
    explicit AnimationWorld(Runtime& runtime) { runtime.On(Phase::Animators).Add(this, &AnimationWorld::Update); }

    void Add(Animator& animator) {
        // The flag keeps an animator from being listed twice. One that is disabled and enabled
        // again before the next sweep keeps its place in the order.
        if (!std::exchange(animator._listed, true)) _animators.emplace_back(&animator);
    }

private:
    void Update() {
        // By index, since an animator may switch on an object that has another.
        for (std::size_t i = 0; i < _animators.size(); ++i) {
            Animator* animator = _animators[i].Get();
            if (animator && animator->IsLive()) animator->Guard([&] { animator->Advance(); });
        }
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            // The assignment clears the flag of an animator that is dropped, so that enabling it
            // later lists it again.
            return !animator || !(animator->_listed = animator->IsLive());
        });
    }

    std::vector<Ref<Animator>> _animators;
};

void Animator::Describe(Description<Animator>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("graph", &Animator::graph).Required();
    type.Field("startValues", &Animator::startValues);
    type.Field("speed", &Animator::speed).AtLeast(0);
    type.Field("unscaledTime", &Animator::unscaledTime);
    type.Field("resumeFade", &Animator::resumeFade).AtLeast(0);
    type.Check([](const Animator& animator) {
        // The rig is built and thrown away at once, for the checks its constructor makes.
        [[maybe_unused]] const Rig findsEveryTarget(animator.Object(), animator.graph->Channels());
        for (const auto& [name, value] : animator.startValues) {
            if (animator.graph->FindParameter(name) < 0) throw Error("the graph has no parameter '{}'", name);
        }
    });
}

void Animator::OnEnable() {
    Playing();
    GetRuntime().Get<AnimationWorld>().Add(*this);
}

void Animator::OnDisable() {
    if (!_playback) return;
    // An active object means that only the component was switched off.
    if (Object().IsActive()) {
        _playback->Resume(resumeFade);
    } else {
        _playback->Rewind();
    }
}

void Animator::SetTrigger(ParameterId name) {
    Playing().Parameter(name, ParameterKind::Trigger) = 1;
}

void Animator::ResetTrigger(ParameterId name) {
    Playing().Parameter(name, ParameterKind::Trigger) = 0;
}

void Animator::SetBool(ParameterId name, bool value) {
    Playing().Parameter(name, ParameterKind::Bool) = value;
}

void Animator::SetInt(ParameterId name, int value) {
    Playing().Parameter(name, ParameterKind::Int) = value;
}

void Animator::SetFloat(ParameterId name, float value) {
    // Infinities and NaN are refused. A NaN would fail every greater, less and equal test in the
    // graph.
    if (!std::isfinite(value)) throw Error("{} was given {} for '{}'", Identify(*this), value, name.Name());
    Playing().Parameter(name, ParameterKind::Float) = value;
}

bool Animator::IsTriggered(ParameterId name) {
    return Playing().Parameter(name, ParameterKind::Trigger) != 0;
}

bool Animator::GetBool(ParameterId name) {
    return Playing().Parameter(name, ParameterKind::Bool) != 0;
}

int Animator::GetInt(ParameterId name) {
    return static_cast<int>(Playing().Parameter(name, ParameterKind::Int));
}

float Animator::GetFloat(ParameterId name) {
    return static_cast<float>(Playing().Parameter(name, ParameterKind::Float));
}

float Animator::LayerWeight(int layer) {
    return Playing().Layer(layer).weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Playing().Layer(layer).weight = Clamp01(weight);
}

const std::string& Animator::StateName(int layer) {
    const LayerPlayer& player = Playing().Layer(layer);
    // Before the layer has entered a state, this names the first one in its list.
    return (player.State() ? *player.State() : player.Layer().states.front()).name;
}

void Animator::Play(std::string_view state, float fade) {
    Playing().Play(state, fade);
}

void Animator::Rebind() {
    // The old playback is detached and its objects are restored before Playing builds the new one,
    // which thus starts from the restored objects.
    if (const auto ended = std::exchange(_playback, nullptr)) ended->Restore();
    Playing();
    if (IsLive()) GetRuntime().Get<AnimationWorld>().Add(*this);
}

// Creates the playback at first use, so parameters can be set before the animator is ever enabled.
Animator::Playback& Animator::Playing() {
    if (!_playback) _playback = std::make_shared<Playback>(*this, *graph);
    return *_playback;
}

void Animator::Advance() {
    Step((unscaledTime ? Time().UnscaledDelta() : Time().Delta()) * speed);
}

void Animator::Step(float seconds) {
    // This copy keeps the playback alive through Notify, even if a callback calls Rebind.
    const std::shared_ptr<Playback> playback = _playback;
    if (!playback) return;
    playback->Step(seconds);
    playback->Notify();
    // A callback may have rebound or disabled the animator, and the old playback must not pose the
    // objects after that.
    if (playback == _playback && IsLive()) playback->Show();
}

}  // namespace Engine
