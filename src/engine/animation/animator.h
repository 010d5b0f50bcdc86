#pragma once

#include "engine/animation/parameter.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class AnimatorGraph;

/// Plays a graph of states on its object and on those below it, between OnFrame and OnLateFrame.
/// Disabling it leaves everything as it is, for a ragdoll to take over, and enabling it carries on from there.
/// Deactivating its object sends every layer back to its first state and drops waiting triggers.
class Animator final : public Behaviour {
public:
    static void Describe(Description<Animator>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// These work at any time, and throw when the graph has no parameter of that name and kind.
    void SetTrigger(ParameterId name);
    void ResetTrigger(ParameterId name);
    void SetBool(ParameterId name, bool value);
    void SetInt(ParameterId name, int value);
    void SetFloat(ParameterId name, float value);
    bool IsTriggered(ParameterId name);
    bool GetBool(ParameterId name);
    int GetInt(ParameterId name);
    float GetFloat(ParameterId name);

    /// How far a layer covers the ones before it, from 0 to 1.
    float LayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    /// The state that the layer is in or is fading to.
    const std::string& StateName(int layer = 0);
    /// Goes to a state of whichever layer has it, over `fade` seconds.
    void Play(std::string_view state, float fade = 0);

    /// Takes the transitions that are open and poses the objects at once, without letting time pass.
    void ShowNow() { Step(0); }

    /// Puts all that is animated back as it was first found, and starts the graph afresh. Call it after changing
    /// `graph` or replacing objects that the clips name.
    void Rebind();

    Ref<AnimatorGraph> graph;
    std::map<std::string, float> startValues;  ///< of parameters, by name; 1 sets a truth or a trigger
    float speed = 1;
    bool unscaledTime = false;  ///< keeps playing while the game is paused or slowed
    float resumeFade = 0;       ///< seconds over which it takes back what was moved while it was disabled

private:
    friend class AnimationWorld;
    class Playback;

    Playback& Playing();
    void Advance();
    void Step(float seconds);

    std::shared_ptr<Playback> _playback;  ///< shared with a frame in progress, whose callbacks may rebind
    bool _listed = false;
};

}  // namespace Engine
