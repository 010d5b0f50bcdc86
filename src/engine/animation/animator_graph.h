#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/parameter.h"
#include "engine/animation/state_behaviour.h"

namespace Engine {

void Describe(EnumDescription<ParameterKind>& type);

/// A clip as a state plays it.
struct StateClip {
    static void Describe(Description<StateClip>& type);

    Ref<AnimationClip> clip;
    float at = 0;  ///< the value of the state's `blendBy` at which this clip plays alone

    std::vector<int> slots;  ///< where each of the clip's channels is among the graph's
};

/// Plays one clip, a blend of several, or nothing, which lets the layers before it show.
struct AnimatorState {
    static void Describe(Description<AnimatorState>& type);

    std::string name;
    std::string group;
    Ref<AnimationClip> clip;
    Node blendBy;
    std::vector<StateClip> blend;  ///< once loaded, also holds a lone `clip`
    float speed = 1;
    bool staggered = false;  ///< starts at a different place on each object, so that a crowd is out of step
    std::vector<Ref<StateBehaviour>> behaviours;

    int blendParameter = -1;
};

struct StateGroup {
    static void Describe(Description<StateGroup>& type);

    std::vector<Ref<StateBehaviour>> behaviours;
};

struct StateTransition {
    struct Condition {
        enum class Test { Above, Below, Equal, Unequal };

        bool Holds(double value) const;

        int parameter = 0;
        Test test = Test::Unequal;
        double operand = 0;
    };

    static void Describe(Description<StateTransition>& type);

    Node from;  ///< states and groups; any state when left out
    Node to;
    Node when;           ///< conditions that must all hold: `Punch`, `not Aggro`, `Speed > 0.1`, `Mood == 2`
    float after = 0;     ///< how much of the state must have played, in lengths of its clip
    float fade = 0.15f;  ///< seconds

    std::vector<bool> leaves;  ///< for each state, whether the transition starts there
    int target = 0;
    std::vector<Condition> conditions;
};

/// A state machine. It begins in its first state and takes the first transition that is open, at most one a frame.
struct AnimatorLayer {
    static void Describe(Description<AnimatorLayer>& type);

    /// -1 when there is none of that name.
    int FindState(std::string_view name) const;

    float weight = 1;
    Node mask;  ///< the objects that it may change, with all below them; everything when left out
    std::vector<AnimatorState> states;
    std::map<std::string, StateGroup> groups;
    std::vector<StateTransition> transitions;
};

/// What an Animator plays: parameters, and layers that each cover the ones before them.
class AnimatorGraph final : public Record {
public:
    struct Parameter {
        std::uint64_t hash;
        ParameterKind kind;
    };

    static void Describe(Description<AnimatorGraph>& type);

    /// An index into `Parameters`, or -1.
    int FindParameter(ParameterId name) const;
    std::span<const Parameter> Parameters() const { return _parameters; }
    /// Everything that any of its clips changes.
    std::span<const Channel> Channels() const { return _channels; }

    std::map<std::string, ParameterKind> parameters;
    std::vector<AnimatorLayer> layers;

protected:
    void OnLoaded(AssetLibrary& assets) override;

private:
    void Resolve(AnimatorState& state);
    void Resolve(StateTransition& transition, const AnimatorLayer& layer) const;
    StateTransition::Condition ReadCondition(const Node& node) const;
    int SlotOf(const Channel& channel);

    std::vector<Parameter> _parameters;
    std::vector<Channel> _channels;
};

}  // namespace Engine
