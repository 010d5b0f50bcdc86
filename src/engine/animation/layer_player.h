#pragma once

#include "engine/animation/animator_graph.h"

namespace Engine {

/// Where one animator is in one layer: the present state, and those that it is still fading out of.
class LayerPlayer {
public:
    using Parameters = std::span<const double>;

    /// `stagger` is the progress at which staggered states begin.
    LayerPlayer(const AnimatorLayer& layer, std::span<const Channel> channels, std::vector<bool> mask, float stagger);

    const AnimatorLayer& Layer() const { return _layer; }
    /// Null until a state has been entered.
    const AnimatorState* State() const { return _playing.empty() ? nullptr : _playing.back().state; }
    const StateTransition* OpenTransition(Parameters parameters) const;

    void Enter(int state, float fade);
    void Stop() { _playing.clear(); }
    /// Appends the events that the present state passes; of a blend, those of its strongest clip.
    void Advance(float seconds, Parameters parameters, std::vector<const ClipEvent*>& passed);
    /// Lays this layer over what the earlier ones made.
    void Cover(std::span<Vector4> values, Parameters parameters);

    float weight;

private:
    struct Playing {
        const AnimatorState* state;
        float progress;  ///< in lengths of the clip
        float fade;
        float age = 0;

        float Share() const { return age >= fade ? 1 : SmoothStep(0, fade, age); }
    };

    void Sample(const Playing& playing, Parameters parameters, std::span<const Vector4> below,
                std::span<Vector4> values);
    void MixIn(std::span<Vector4> values, std::span<const Vector4> other, float share) const;

    const AnimatorLayer& _layer;
    std::span<const Channel> _channels;
    std::vector<bool> _mask;
    float _stagger;
    std::vector<Playing> _playing;  ///< oldest first
    std::vector<Vector4> _layerValues;
    std::vector<Vector4> _stateValues;
    std::vector<Vector4> _clipValues;
};

}  // namespace Engine
