#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/layer_player.h"
#include "engine/animation/rig.h"

namespace Engine {

/// One run of a graph on one animator. Behaviours and events may do anything to the animator, so they are noted
/// while the layers move and called afterwards.
class Animator::Playback {
public:
    Playback(Animator& animator, const AnimatorGraph& graph);

    double& Parameter(ParameterId name, ParameterKind kind);
    LayerPlayer& Layer(int index);
    void Play(std::string_view state, float fade);

    /// Takes transitions and lets time pass.
    void Step(float seconds);
    void Notify();
    void Show();

    /// Fades in from how things stand at the next frame.
    void Resume(float fade);
    void Rewind();
    void Restore() const { _rig.Write(_rig.Rest()); }

private:
    using Hook = void (StateBehaviour::*)(Animator&);

    struct Notice {
        StateBehaviour* behaviour;
        Hook hook;
    };
    struct Listener {
        const ClipEvent* event;
        Ref<Component> component;
        MethodInfo::Call call;
    };

    void CopyBehaviours(std::span<const Ref<StateBehaviour>> originals);
    void Listen(const ClipEvent& event);
    void Enter(LayerPlayer& layer, int state, float fade);
    void Note(std::span<const Ref<StateBehaviour>> originals, Hook hook);

    Animator& _animator;
    const AnimatorGraph& _graph;
    Rig _rig;
    std::vector<double> _parameters;
    std::vector<double> _frameParameters;  ///< as the frame found them, so that every layer sees a trigger
    std::vector<LayerPlayer> _layers;
    std::unordered_map<const StateBehaviour*, std::unique_ptr<StateBehaviour>> _behaviours;
    std::vector<Listener> _listeners;
    std::vector<Notice> _notices;
    std::vector<const ClipEvent*> _passed;
    std::vector<Vector4> _values;
    std::vector<Vector4> _resumedFrom;
    float _resumeFade = 0;
    float _sinceResume = 0;
};

}  // namespace Engine
