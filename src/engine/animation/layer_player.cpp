/*
 * Runs one layer of a graph for one animator: it finds the transition to take, moves the playing
 * states forward and blends their clips over the values of earlier layers. Enter appends a state
 * to `_playing`, Advance ages them all and drops those that are fully hidden, and Cover mixes what
 * is left from oldest to newest. Progress counts clip lengths and is not wrapped, so 2.5 is
 * halfway through the third round. A state must have been entered before OpenTransition is called.
 */
#include "engine/animation/layer_player.h"

namespace Engine {
namespace {

constexpr std::size_t mostStatesAtOnce = 6;
constexpr float mostRoundsPerStep = 16;  ///< each has its events, so a clip of next to no length would stall the frame
// A state without clips still needs progress for `after` to be measured against; at speed 1 it
// gains 1 a second.
constexpr float emptyStateLength = 1;

/// The two clips of a state between which its parameter lies.
struct ClipPair {
    const StateClip& first;
    const StateClip& second;
    float share;

    /// Lengths per second. Both clips go at it, so that their strides stay in step.
    float Rate() const { return LerpUnclamped(1 / first.clip->length, 1 / second.clip->length, share); }
    const AnimationClip& Strongest() const { return *(share < 0.5f ? first : second).clip; }
};

// Needs a blend that is not empty and is sorted by `at`. With clips at 0, 2 and 6, a value of 3
// lies between the last two with a share of 0.25. Below the first or above the last, both
// references name the same clip. Without a parameter the value is 0.
ClipPair ClipsOf(const AnimatorState& state, LayerPlayer::Parameters parameters) {
    const float value = state.blendParameter < 0 ? 0 : static_cast<float>(parameters[state.blendParameter]);
    const auto above = std::ranges::upper_bound(state.blend, value, {}, &StateClip::at);
    const StateClip& first = above == state.blend.begin() ? *above : *std::prev(above);
    const StateClip& second = above == state.blend.end() ? first : *above;
    return {first, second, InverseLerp(first.at, second.at, value)};
}

// The range includes `from` but not `to`, so an event on the border of two steps is passed once.
// The search starts a round early because an event at the very end of a clip falls on the next
// whole number: from 2 to 2.1, it is round 1 that puts it at 2.
void CollectEvents(const AnimationClip& clip, float from, float to, std::vector<const ClipEvent*>& passed) {
    const int firstRound = clip.loop ? std::max(0, static_cast<int>(from) - 1) : 0;
    const int lastRound = clip.loop ? static_cast<int>(to) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const ClipEvent& event : clip.events) {
            const float at = round + event.time / clip.length;
            if (from <= at && at < to) passed.push_back(&event);
        }
    }
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, std::span<const Channel> channels, std::vector<bool> mask,
                         float stagger)
    : weight(layer.weight),
      _layer(layer),
      _channels(channels),
      _mask(std::move(mask)),
      _stagger(stagger),
      _layerValues(channels.size()),
      _stateValues(channels.size()),
      _clipValues(channels.size()) {
    _playing.reserve(mostStatesAtOnce);
}

const StateTransition* LayerPlayer::OpenTransition(Parameters parameters) const {
    const Playing& present = _playing.back();
    const auto holds = [&](const auto& condition) { return condition.Holds(parameters[condition.parameter]); };
    for (const StateTransition& transition : _layer.transitions) {
        // `leaves` has one entry per state, and the pointer difference is the present state's
        // index. A staggered start counts as progress: from 0.4, an `after` of 1 waits only 0.6
        // lengths.
        if (!transition.leaves[present.state - _layer.states.data()] || present.progress < transition.after) continue;
        if (std::ranges::all_of(transition.conditions, holds)) return &transition;
    }
    return nullptr;
}

void LayerPlayer::Enter(int state, float fade) {
    // Dropping the oldest state keeps the list within the reserved capacity. Whichever state is
    // then in front is drawn in full by Cover.
    if (_playing.size() == mostStatesAtOnce) _playing.erase(_playing.begin());
    const AnimatorState& entered = _layer.states[state];
    _playing.push_back({&entered, entered.staggered ? _stagger : 0, fade});
}

void LayerPlayer::Advance(float seconds, Parameters parameters, std::vector<const ClipEvent*>& passed) {
    for (Playing& playing : _playing) {
        const AnimatorState& state = *playing.state;
        const float before = playing.progress;
        playing.age += seconds;
        if (state.blend.empty()) {
            playing.progress += seconds * state.speed / emptyStateLength;
            continue;
        }
        const ClipPair clips = ClipsOf(state, parameters);
        // For clips of 1 and 2 seconds at a share of 0.5, the rate is 0.75 lengths per second.
        playing.progress += std::min(mostRoundsPerStep, seconds * state.speed * clips.Rate());
        if (&playing == &_playing.back()) CollectEvents(clips.Strongest(), before, playing.progress, passed);
    }
    // Searches from the newest back for a state that has faded in fully; everything older is
    // hidden by it. With A, B and C playing, B complete and C still fading, A goes and B stays for
    // C to fade from.
    const auto covering = std::find_if(_playing.rbegin(), _playing.rend(), [](auto& p) { return p.Share() == 1; });
    if (covering != _playing.rend()) _playing.erase(_playing.begin(), std::prev(covering.base()));
}

void LayerPlayer::Cover(std::span<Vector4> values, Parameters parameters) {
    const auto isEmpty = [](const Playing& playing) { return playing.state->blend.empty(); };
    // With nothing playing, all_of is true as well, so front() below has a state to return.
    if (weight == 0 || std::ranges::all_of(_playing, isEmpty)) return;

    // The oldest state's own share is not used, since there is nothing older to fade it in from.
    Sample(_playing.front(), parameters, values, _layerValues);
    for (const Playing& playing : std::span(_playing).subspan(1)) {
        Sample(playing, parameters, values, _stateValues);
        MixIn(_layerValues, _stateValues, playing.Share());
    }
    MixIn(values, _layerValues, weight);
}

void LayerPlayer::Sample(const Playing& playing, Parameters parameters, std::span<const Vector4> below,
                         std::span<Vector4> values) {
    // Starting from the earlier layers' values means that channels the clip lacks, and states
    // without clips, let those layers show through.
    std::ranges::copy(below, values.begin());
    if (playing.state->blend.empty()) return;

    const ClipPair clips = ClipsOf(*playing.state, parameters);
    clips.first.clip->Sample(playing.progress, clips.first.slots, values);
    if (clips.share == 0) return;

    // `_clipValues` is scratch space here, so callers must not pass it as `values`.
    std::ranges::copy(below, _clipValues.begin());
    clips.second.clip->Sample(playing.progress, clips.second.slots, _clipValues);
    MixIn(values, _clipValues, clips.share);
}

void LayerPlayer::MixIn(std::span<Vector4> values, std::span<const Vector4> other, float share) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Channels outside the mask keep what they had, so clip values that reach `_layerValues`
        // for them go no further.
        if (_mask[i]) values[i] = share == 1 ? other[i] : Mix(_channels[i].kind, values[i], other[i], share);
    }
}

}  // namespace Engine
