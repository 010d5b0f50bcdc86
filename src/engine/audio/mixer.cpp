/*
 * Mixes a fixed set of voices into stereo output and keeps the frame clock by which they start.
 * Mix and Skip both go through Advance, which moves each due voice on and then the clock, so
 * timing is the same with or without sound. The lock covers the voices and the clock, since
 * control calls and mixing may come from different threads. Gains move in small steps, so that
 * stopping, pausing and turning don't click.
 */
#include "engine/audio/mixer.h"

#include "engine/platform/platform.h"

namespace Engine {
namespace {

/// The most that a voice's gain changes from one frame to the next: all the way in 5 ms.
constexpr float gainStep = 1 / (0.005f * Platform::sampleRate);
/// The limiter lets go within about a tenth of a second.
constexpr float limiterRecovery = 1 / (0.1f * Platform::sampleRate);

/// The sound between two stored frames.
Vector2 SampleAt(const Waveform& waveform, double position, bool loops) {
    const std::size_t frames = waveform.Frames();
    // Rounding of the length can carry the position slightly past the end, so it is held to the
    // last frame. That frame blends into the first when looping, else into itself.
    const std::size_t frame = std::min(static_cast<std::size_t>(position), frames - 1);
    const std::size_t next = frame + 1 < frames ? frame + 1 : loops ? 0 : frame;
    const auto stored = [&](std::size_t at) { return Vector2(waveform.samples[2 * at], waveform.samples[2 * at + 1]); };
    const auto between = static_cast<float>(position - static_cast<double>(frame));
    return LerpUnclamped(stored(frame), stored(next), between) / Waveform::fullScale;
}

}  // namespace

void Mixer::Start(Owner owner, Cue cue, const Controls& controls) {
    const std::scoped_lock lock(_mutex);
    // A start in the past becomes the present. Adjust and Stop rely on this: a start at or after
    // `_frame` means that nothing of the voice has been heard.
    cue.startFrame = std::max(cue.startFrame, _frame);
    Voice& voice = VacantVoice();
    voice = {Voice::State::Playing, owner, std::move(cue), controls};
    // Starts at full gain, as a ramp here would dull the attack of the sound.
    voice.gain = voice.WantedGain();
}

// Picks free voices first, then ending ones, then playing ones that don't loop, and by the
// earliest start within each group. With all 64 playing, a one-shot from frame 100 goes before a
// loop from frame 50. The caller holds the lock.
Mixer::Voice& Mixer::VacantVoice() {
    return *std::ranges::min_element(_voices, {}, [](const Voice& voice) {
        return std::tuple(voice.state, voice.state == Voice::State::Playing && voice.Loops(), voice.cue.startFrame);
    });
}

void Mixer::Adjust(Owner owner, const Controls& controls) {
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices) {
        // Ending voices are left out, so that nothing can bring them back.
        if (voice.state != Voice::State::Playing || voice.owner != owner) continue;
        voice.controls = controls;
        // An unheard voice needs no ramp.
        if (voice.cue.startFrame >= _frame) voice.gain = voice.WantedGain();
    }
}

void Mixer::Stop(Owner owner, Role role) {
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices) {
        if (voice.Is(owner, role))
            voice.state = voice.cue.startFrame >= _frame ? Voice::State::Free : Voice::State::Ending;
    }
}

bool Mixer::IsPlaying(Owner owner, Role role) const {
    const std::scoped_lock lock(_mutex);
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.Is(owner, role); });
}

std::int64_t Mixer::Frame() const {
    const std::scoped_lock lock(_mutex);
    return _frame;
}

void Mixer::SetSuspended(bool suspended) {
    const std::scoped_lock lock(_mutex);
    _suspended = suspended;
}

void Mixer::Mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    Advance(std::ssize(samples) / 2, samples);
    // Needs no lock, since `_limiterGain` is used on this path alone.
    Limit(samples);
}

void Mixer::Skip(std::int64_t frames) {
    Advance(frames, {});
}

void Mixer::Advance(std::int64_t frames, std::span<float> samples) {
    const std::scoped_lock lock(_mutex);
    if (_suspended) return;
    for (Voice& voice : _voices) {
        // If a voice starts 100 frames into this block, it is added from sample 200 on, which
        // makes starts exact to the frame.
        const std::int64_t wait = std::max<std::int64_t>(voice.cue.startFrame - _frame, 0);
        if (voice.state == Voice::State::Free || wait >= frames) continue;
        if (samples.empty() || !voice.cue.waveform) {
            voice.Skip(frames - wait);
        } else {
            voice.AddTo(samples.subspan(2 * wait));
        }
        if (voice.state == Voice::State::Ending && voice.gain == Vector2()) voice.state = Voice::State::Free;
    }
    _frame += frames;
}

void Mixer::Limit(std::span<float> samples) {
    for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
        const float peak = std::max({std::abs(samples[left]), std::abs(samples[left + 1]), 1.0f});
        // Drops at once but recovers gradually: a peak of 2 sets 0.5, which then climbs by one
        // step a frame. Both sides share the gain, so the balance holds.
        _limiterGain = std::min(_limiterGain + limiterRecovery, 1 / peak);
        samples[left] *= _limiterGain;
        samples[left + 1] *= _limiterGain;
    }
}

void Mixer::Voice::AddTo(std::span<float> samples) {
    const Vector2 wanted = WantedGain();
    const double rate = static_cast<double>(cue.waveform->rate) / Platform::sampleRate;
    for (std::size_t left = 0; left + 1 < samples.size() && state != State::Free; left += 2) {
        gain = {MoveTowards(gain.x, wanted.x, gainStep), MoveTowards(gain.y, wanted.y, gainStep)};
        // Returns before MoveOn, so a paused voice keeps its place once it has faded.
        if (IsFading() && gain == Vector2()) return;
        const Vector2 sample = SampleAt(*cue.waveform, played * rate, Loops()) * gain;
        samples[left] += sample.x;
        samples[left + 1] += sample.y;
        MoveOn(1);
    }
}

void Mixer::Voice::Skip(std::int64_t frames) {
    // Nothing is heard, so the gain jumps; an ending voice reaches zero and Advance frees it.
    gain = WantedGain();
    if (!IsFading()) MoveOn(static_cast<double>(frames));
}

void Mixer::Voice::MoveOn(double frames) {
    played += frames * controls.pitch;
    if (played < cue.length) return;
    if (Loops()) {
        // Keeps the overshoot, so loops stay in time: with length 100, position 103 becomes 3.
        played = std::fmod(played, cue.length);
    } else {
        state = State::Free;
    }
}

}  // namespace Engine
