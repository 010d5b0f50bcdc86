/*
 * Describes animator graphs and, once one is loaded, turns the names in it into indices. Checks on
 * single states and layers come with their descriptions, while names that need the whole graph or
 * layer are resolved in OnLoaded. There the parameters are collected first, since blends and
 * conditions look them up. Clip channels get slots in one list shared by the graph, and
 * transitions get a target, parsed conditions and a table of the states they may leave.
 */
#include "engine/animation/animator_graph.h"

namespace Engine {
namespace {

using Test = StateTransition::Condition::Test;

// The spaces are part of the signs, so "Speed > 1" splits cleanly into "Speed" and "1". Written
// without spaces, it is taken for a parameter's name.
constexpr std::pair<std::string_view, Test> comparisons[] = {
    {" > ", Test::Above}, {" < ", Test::Below}, {" == ", Test::Equal}, {" != ", Test::Unequal}};

bool IsNumber(ParameterKind kind) {
    return kind == ParameterKind::Int || kind == ParameterKind::Float;
}

void CheckState(const AnimatorState& state) {
    if (state.clip && !state.blend.empty()) throw Error("a state has a clip or a blend, not both");
    // Throws when just one of the two is given.
    if (state.blend.empty() != state.blendBy.IsNull()) throw Error("blend and blendBy go together");
    // Equal neighbours count as out of order too: 0, 1, 1 is refused.
    if (std::ranges::adjacent_find(state.blend, std::greater_equal(), &StateClip::at) != state.blend.end()) {
        throw Error("the clips of a blend must be in rising order of 'at'");
    }
}

void CheckLayer(const AnimatorLayer& layer) {
    for (const AnimatorState& state : layer.states) {
        // FindState returns the first state of that name, so a later namesake finds an address
        // other than its own.
        if (&layer.states[layer.FindState(state.name)] != &state) throw Error("two states are named '{}'", state.name);
    }
    for (const auto& [name, group] : layer.groups) {
        if (std::ranges::count(layer.states, name, &AnimatorState::group) == 0) {
            throw Error("no state is in the group '{}'", name);
        }
    }
}

/// For each state, whether `names` has it or its group.
std::vector<bool> StatesNamed(const Node& names, const AnimatorLayer& layer) {
    std::vector<bool> named(layer.states.size());
    for (const Node& name : OneOrMore(names)) {
        bool known = false;
        for (std::size_t i = 0; i < named.size(); ++i) {
            const AnimatorState& state = layer.states[i];
            // One name can mark several states, through their group. It is an error only if it
            // matches none in the layer.
            if (state.name == name.AsText() || state.group == name.AsText()) named[i] = known = true;
        }
        if (!known) name.Expected("a state or a group of this layer");
    }
    return named;
}

}  // namespace

void Describe(EnumDescription<ParameterKind>& type) {
    type.Values({"Trigger", "Bool", "Int", "Float"});
}

void StateClip::Describe(Description<StateClip>& type) {
    type.Field("clip", &StateClip::clip).Required();
    type.Field("at", &StateClip::at);
}

void AnimatorState::Describe(Description<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name).Required();
    type.Field("group", &AnimatorState::group);
    type.Field("clip", &AnimatorState::clip);
    type.Field("blendBy", &AnimatorState::blendBy);
    type.Field("blend", &AnimatorState::blend);
    type.Field("speed", &AnimatorState::speed).AtLeast(0);
    type.Field("staggered", &AnimatorState::staggered);
    type.Field("behaviours", &AnimatorState::behaviours);
    type.Check(CheckState);
}

void StateGroup::Describe(Description<StateGroup>& type) {
    type.Field("behaviours", &StateGroup::behaviours);
}

bool StateTransition::Condition::Holds(double value) const {
    if (test == Test::Above) return value > operand;
    if (test == Test::Below) return value < operand;
    // Covers both remaining tests: with value 3 and operand 3 the left side is true, so Equal
    // holds and Unequal doesn't.
    return (value == operand) == (test == Test::Equal);
}

void StateTransition::Describe(Description<StateTransition>& type) {
    type.Field("from", &StateTransition::from);
    type.Field("to", &StateTransition::to);
    type.Field("when", &StateTransition::when);
    type.Field("after", &StateTransition::after).AtLeast(0);
    type.Field("fade", &StateTransition::fade).AtLeast(0);
    type.Check([](const StateTransition& transition) {
        if (!transition.to.IsScalar()) throw Error("a transition needs the name of a state to go to");
    });
}

void AnimatorLayer::Describe(Description<AnimatorLayer>& type) {
    type.Field("weight", &AnimatorLayer::weight).Range(0, 1);
    type.Field("mask", &AnimatorLayer::mask);
    type.Field("states", &AnimatorLayer::states).Required();
    type.Field("groups", &AnimatorLayer::groups);
    type.Field("transitions", &AnimatorLayer::transitions);
    type.Check(CheckLayer);
}

// The index is the state's place in `states`, or -1 if there is no such name.
int AnimatorLayer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void AnimatorGraph::Describe(Description<AnimatorGraph>& type) {
    type.Field("parameters", &AnimatorGraph::parameters);
    type.Field("layers", &AnimatorGraph::layers).Required();
}

// Compares hashes rather than text and returns -1 when none matches, which callers must test
// before they index with it.
int AnimatorGraph::FindParameter(ParameterId name) const {
    const auto found = std::ranges::find(_parameters, name.Hash(), &Parameter::hash);
    return found == _parameters.end() ? -1 : static_cast<int>(found - _parameters.begin());
}

void AnimatorGraph::OnLoaded(AssetLibrary&) {
    for (const auto& [name, kind] : parameters) _parameters.push_back({ParameterId(name).Hash(), kind});
    for (AnimatorLayer& layer : layers) {
        for (AnimatorState& state : layer.states) Resolve(state);
        for (StateTransition& transition : layer.transitions) Resolve(transition, layer);
    }
}

void AnimatorGraph::Resolve(AnimatorState& state) {
    if (state.clip) {
        // A single clip becomes a blend of one, so the slots below are filled the same way for
        // both kinds of state.
        state.blend.emplace_back().clip = state.clip;
    } else if (!state.blend.empty()) {
        state.blendParameter = FindParameter(state.blendBy.AsText());
        // The test for -1 has to come first, as the result is used as an index right after it.
        if (state.blendParameter < 0 || !IsNumber(_parameters[state.blendParameter].kind)) {
            state.blendBy.Expected("a Float or Int parameter");
        }
    }
    for (StateClip& played : state.blend) {
        // Entry i is the slot of the clip's channel i, the layout that AnimationClip::Sample
        // expects.
        for (const Channel& channel : played.clip->Channels()) played.slots.push_back(SlotOf(channel));
    }
}

void AnimatorGraph::Resolve(StateTransition& transition, const AnimatorLayer& layer) const {
    transition.target = layer.FindState(transition.to.AsText());
    if (transition.target < 0) transition.to.Expected("a state of this layer");

    bool triggered = false;
    for (const Node& condition : OneOrMore(transition.when)) {
        const auto& read = transition.conditions.emplace_back(ReadCondition(condition));
        // Only a condition that waits for a trigger to be set counts. "not Jump" holds for as long
        // as the trigger is unset, so it can't guard against restarts.
        triggered |= _parameters[read.parameter].kind == ParameterKind::Trigger && read.test == Test::Unequal;
    }

    if (transition.from.IsNull()) {
        // A condition that goes on holding would otherwise restart its state every frame.
        transition.leaves.assign(layer.states.size(), true);
        // Without `from`, a transition may leave every state, but its own target only when a
        // trigger gates it. A Bool that stays true therefore enters the state once, while a
        // trigger can start it over.
        transition.leaves[transition.target] = triggered;
    } else {
        transition.leaves = StatesNamed(transition.from, layer);
    }
}

StateTransition::Condition AnimatorGraph::ReadCondition(const Node& node) const {
    const std::string_view text = node.AsText();
    // Signs are tried in the order of the table, not by their place in the text. Text with none of
    // them falls through to the plain form below.
    for (const auto& [sign, test] : comparisons) {
        const std::size_t at = text.find(sign);
        if (at == std::string_view::npos) continue;
        const int parameter = FindParameter(text.substr(0, at));
        if (parameter < 0 || !IsNumber(_parameters[parameter].kind)) node.Expected("a Float or Int parameter");
        const double operand = Node::Literal(std::string(text.substr(at + sign.size())), node.Where()).AsNumber();
        const bool isFloat = _parameters[parameter].kind == ParameterKind::Float;
        // A Float parameter is set from a float, so the operand is narrowed to match. Otherwise
        // 0.1 as a double would never equal a parameter set to 0.1f.
        return {parameter, test, isFloat ? static_cast<float>(operand) : operand};
    }

    constexpr std::string_view negation = "not ";
    const bool negated = text.starts_with(negation);
    const int parameter = FindParameter(text.substr(negated ? negation.size() : 0));
    if (parameter < 0 || IsNumber(_parameters[parameter].kind)) {
        node.Expected("a Trigger or Bool parameter, or a comparison such as 'Speed > 1'");
    }
    // Triggers and Bools are numbers as well, with 0 for unset: "Grounded" becomes a test for not
    // equal to 0, and "not Grounded" a test for equal to 0.
    return {parameter, negated ? Test::Equal : Test::Unequal, 0};
}

// Clips that animate the same channel share its slot, whichever state or layer they belong to. A
// new channel goes at the end, so with 5 known channels it gets slot 5, and slots already handed
// out stay valid.
int AnimatorGraph::SlotOf(const Channel& channel) {
    const auto slot = std::ranges::find(_channels, channel) - _channels.begin();
    if (slot == std::ssize(_channels)) _channels.push_back(channel);
    return static_cast<int>(slot);
}

}  // namespace Engine
