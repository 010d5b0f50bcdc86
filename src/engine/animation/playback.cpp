/*
 * Drives the layers of one animator through a frame. Step takes transitions and moves time on, but
 * only notes the hooks and clip events that fall due; Notify calls them, and Show blends the
 * layers and writes the result to the objects. The constructor prepares all that these need: a
 * private copy of each behaviour and a listener for each clip event. After Resume, a Step must
 * come before Show, because Step is what reads the pose to fade from.
 */
#include "engine/animation/playback.h"

#include "engine/scene/runtime.h"

namespace Engine {
namespace {

/// Scatters objects over 0..1 without drawing on the random numbers that affect play.
float StaggerOf(const SceneObject& object) {
    // Seeding with the object's id gives an object the same stagger whenever the id is the same.
    return RandomSource(object.Id()).Value();
}

// A state may name a group that the layer does not list; it then simply has no group behaviours.
std::span<const Ref<StateBehaviour>> GroupBehaviours(const AnimatorLayer& layer, const AnimatorState& state) {
    const auto group = layer.groups.find(state.group);
    if (group == layer.groups.end()) return {};
    return group->second.behaviours;
}

}  // namespace

Animator::Playback::Playback(Animator& animator, const AnimatorGraph& graph)
    : _animator(animator),
      _graph(graph),
      _rig(animator.Object(), graph.Channels()),
      _parameters(graph.Parameters().size()),
      _values(_rig.Rest()),
      _resumedFrom(_rig.Rest()) {
    // FindParameter gives -1 for an unknown name, which becomes a huge index that at() answers
    // with an exception.
    for (const auto& [name, value] : animator.startValues) _parameters.at(graph.FindParameter(name)) = value;
    const SceneObject& root = animator.Object();
    for (const AnimatorLayer& layer : graph.layers) {
        _layers.emplace_back(layer, graph.Channels(), _rig.Within(root, OneOrMore(layer.mask)), StaggerOf(root));
        for (const auto& [name, group] : layer.groups) CopyBehaviours(group.behaviours);
        for (const AnimatorState& state : layer.states) {
            CopyBehaviours(state.behaviours);
            for (const StateClip& played : state.blend) {
                for (const ClipEvent& event : played.clip->events) Listen(event);
            }
        }
    }
}

void Animator::Playback::CopyBehaviours(std::span<const Ref<StateBehaviour>> originals) {
    for (const Ref<StateBehaviour>& original : originals) {
        // The map is keyed by the original, so states that share a behaviour also share one copy
        // and its fields, and OnEnable runs once for it. The map owns the copies, and their
        // addresses stay put, which the notices rely on.
        std::unique_ptr<StateBehaviour>& copy = _behaviours[original.Get()];
        if (copy) continue;
        const ObjectView source = original->View();
        copy.reset(static_cast<StateBehaviour*>(source.type->create().release()));
        source.type->CopyFields(copy->View().address, source.address, CopyMap());
        copy->OnEnable();
    }
}

void Animator::Playback::Listen(const ClipEvent& event) {
    // A clip used by several states brings the same event here again; a second set of listeners
    // would call its methods twice.
    if (std::ranges::count(_listeners, &event, &Listener::event) > 0) return;
    const SceneObject& target = FindAnimated(_animator.Object(), event.on, event.call.Where());
    AssetReadContext context(_animator.GetRuntime().Assets());
    const std::size_t before = _listeners.size();
    for (const auto& component : target.Components().subspan(1)) {
        if (const MethodInfo* method = component->Type().FindMethod(event.call.AsText())) {
            // A method without a direct call gets the event's `with` bound here, once, instead of
            // each time the event passes. Every matching component is added, so one event can call
            // several.
            _listeners.push_back(
                {&event, component.get(), method->call ? method->call : method->bind(event.with, context)});
        }
    }
    if (_listeners.size() == before) event.call.Expected(fmt::format("a method of a component of {}", target.Path()));
}

double& Animator::Playback::Parameter(ParameterId name, ParameterKind kind) {
    const int index = _graph.FindParameter(name);
    if (index < 0 || _graph.Parameters()[index].kind != kind) {
        throw Error("{} has no {} parameter '{}'", Identify(_animator), EnumName(kind), name.Name());
    }
    // `_parameters` keeps its size after construction, so the reference stays good for as long as
    // the playback lives.
    return _parameters[index];
}

LayerPlayer& Animator::Playback::Layer(int index) {
    if (index < 0 || index >= std::ssize(_layers)) throw Error("{} has no layer {}", Identify(_animator), index);
    return _layers[index];
}

void Animator::Playback::Play(std::string_view state, float fade) {
    // Only the first layer that has a state of this name enters it, even when later ones have it
    // too.
    for (LayerPlayer& layer : _layers) {
        const int index = layer.Layer().FindState(state);
        if (index >= 0) return Enter(layer, index, fade);
    }
    throw Error("{} has no state '{}'", Identify(_animator), state);
}

void Animator::Playback::Step(float seconds) {
    // Transitions are tested against this copy while used triggers are cleared in `_parameters`,
    // so two layers can answer the same trigger in one frame. A trigger that no taken transition
    // asks for stays set for later frames.
    _frameParameters = _parameters;
    for (LayerPlayer& layer : _layers) {
        // A layer that has just begun may leave its first state again in this same step if a
        // transition is already open.
        if (!layer.State()) Enter(layer, 0, 0);
        if (const StateTransition* transition = layer.OpenTransition(_frameParameters)) {
            for (const StateTransition::Condition& used : transition->conditions) {
                if (_graph.Parameters()[used.parameter].kind == ParameterKind::Trigger) _parameters[used.parameter] = 0;
            }
            Enter(layer, transition->target, transition->fade);
        }
        layer.Advance(seconds, _parameters, _passed);
    }
    // Reads the objects before Show writes over them, and only on the first step after Resume.
    // Without a fade the pose is not needed.
    if (_sinceResume == 0 && _resumeFade > 0) _rig.Read(_resumedFrom);
    _sinceResume += seconds;
}

void Animator::Playback::Enter(LayerPlayer& layer, int state, float fade) {
    // This points into the graph and not into the layer's list, so it remains valid after the new
    // state is entered.
    const AnimatorState* left = layer.State();
    layer.Enter(state, fade);
    const AnimatorState& entered = *layer.State();
    // Moving between two states of one group notes the group's OnStateExit and OnStateEnter, but
    // not OnGroupExit or OnGroupEnter. Exits run from the state outwards to its group, and entries
    // from the group inwards.
    const bool changesGroup = !left || left->group != entered.group;

    if (left) {
        const auto group = GroupBehaviours(layer.Layer(), *left);
        Note(left->behaviours, &StateBehaviour::OnStateExit);
        Note(group, &StateBehaviour::OnStateExit);
        if (changesGroup) Note(group, &StateBehaviour::OnGroupExit);
    }
    const auto group = GroupBehaviours(layer.Layer(), entered);
    if (changesGroup) Note(group, &StateBehaviour::OnGroupEnter);
    Note(group, &StateBehaviour::OnStateEnter);
    Note(entered.behaviours, &StateBehaviour::OnStateEnter);
}

void Animator::Playback::Note(std::span<const Ref<StateBehaviour>> originals, Hook hook) {
    for (const Ref<StateBehaviour>& original : originals)
        _notices.push_back({_behaviours.at(original.Get()).get(), hook});
}

void Animator::Playback::Notify() {
    // What a behaviour sets off waits for the next frame, so two states that play each other cannot hang the game.
    const std::ptrdiff_t due = std::ssize(_notices);
    for (std::ptrdiff_t i = 0; i < due; ++i) {
        // Copied because the hook may play another state, which appends to `_notices` and can move
        // its elements.
        const Notice notice = _notices[i];
        _animator.Guard([&] { (notice.behaviour->*notice.hook)(_animator); });
    }
    _notices.erase(_notices.begin(), _notices.begin() + due);

    for (const ClipEvent* event : _passed) {
        for (const Listener& listener : _listeners) {
            // The component may be gone by the time its event passes, so the reference is tested
            // before each call.
            if (listener.event != event || !listener.component) continue;
            _animator.Guard([&] { listener.call(listener.component->View().address); });
        }
    }
    _passed.clear();
}

void Animator::Playback::Show() {
    // Starting from the rest pose each time keeps offsets from piling up over frames, and returns
    // channels that no layer changes to where they were.
    _values = _rig.Rest();
    for (LayerPlayer& layer : _layers) layer.Cover(_values, _parameters);
    // With a fade of 0 this is never true, so SmoothStep is not given an empty range.
    if (_sinceResume < _resumeFade) {
        const float share = SmoothStep(0, _resumeFade, _sinceResume);
        for (std::size_t i = 0; i < _values.size(); ++i) {
            _values[i] = Mix(_graph.Channels()[i].kind, _resumedFrom[i], _values[i], share);
        }
    }
    _rig.Write(_values);
}

void Animator::Playback::Resume(float fade) {
    _resumeFade = fade;
    _sinceResume = 0;
}

// Stopped layers have no state, so the next Step enters the first one again without noting exits
// for the old one. Triggers are cleared lest an old one fire at once; the other parameters and the
// behaviours' copies keep their values.
void Animator::Playback::Rewind() {
    Resume(0);
    for (LayerPlayer& layer : _layers) layer.Stop();
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_graph.Parameters()[i].kind == ParameterKind::Trigger) _parameters[i] = 0;
    }
}

}  // namespace Engine
