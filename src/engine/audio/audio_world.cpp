/*
 * Connects the sources in the scene to the mixer. In the input phase it keeps the clock going and
 * passes on pauses of the application; in the sound phase it forgets sources that have fallen
 * silent and sends the others' current controls. With a device, the platform's callback drives the
 * mixer and its clock; without one, real time does, so that sounds still end when they should.
 */
#include "engine/audio/audio_world.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

/// How much quieter the far ear hears what is straight to one side.
constexpr float headShadow = 0.7f;

std::int64_t FrameAt(double seconds) {
    return std::llround(seconds * Platform::sampleRate);
}

Mixer::Owner OwnerOf(const AudioSource& source) {
    return source.GetLifetime().Key();
}

}  // namespace

// `_realFrame` begins at the present, so the first KeepTime doesn't count the time before this
// world existed.
AudioWorld::AudioWorld(Runtime& runtime) : _runtime(runtime), _realFrame(FrameAt(runtime.Time().PreciseRealNow())) {
    runtime.On(Phase::Input).Add(this, &AudioWorld::KeepTime);
    runtime.On(Phase::Sound).Add(this, &AudioWorld::FollowSources);
    Platform& platform = runtime.GetPlatform();
    if (!platform.WantsSound()) return;
    _heard = platform.SetSoundSource([this](std::span<float> samples) { _mixer.Mix(samples); });
    if (!_heard) runtime.Log().Warn("There is no sound device, so the game plays silently.");
}

// The callback holds `this`, so it has to be taken back before the mixer goes.
AudioWorld::~AudioWorld() {
    if (_heard) _runtime.GetPlatform().SetSoundSource({});
}

double AudioWorld::Now() const {
    return static_cast<double>(_mixer.Frame()) / Platform::sampleRate;
}

// Without a device no samples are asked for, which spares the synthesis. The length is at least
// one frame, because a looping voice takes its position modulo the length. A source is listed
// once, however many voices it has.
void AudioWorld::Start(AudioSource& source, AudioClip& clip, Mixer::Role role, float volume, double audioTime) {
    _mixer.Start(OwnerOf(source),
                 {.waveform = _heard ? clip.Samples() : nullptr,
                  .length = static_cast<double>(std::max<std::int64_t>(FrameAt(clip.PreciseLength()), 1)),
                  .role = role,
                  .volume = volume,
                  .startFrame = FrameAt(audioTime)},
                 ControlsOf(source));
    if (std::ranges::find(_sounding, Ref(&source)) == _sounding.end()) _sounding.emplace_back(&source);
}

void AudioWorld::Adjust(const AudioSource& source) {
    _mixer.Adjust(OwnerOf(source), ControlsOf(source));
}

void AudioWorld::Stop(const AudioSource& source, Mixer::Role role) {
    _mixer.Stop(OwnerOf(source), role);
}

bool AudioWorld::HasVoice(const AudioSource& source, Mixer::Role role) const {
    return _mixer.IsPlaying(OwnerOf(source), role);
}

bool AudioWorld::HasVoice(const AudioSource& source) const {
    return HasVoice(source, Mixer::Role::Main) || HasVoice(source, Mixer::Role::Overlapping);
}

void AudioWorld::KeepTime() {
    const std::int64_t now = FrameAt(_runtime.Time().PreciseRealNow());
    // If 1000 frames have gone by in real time and 400 were counted, 600 are skipped. This comes
    // before the events, while the mixer is still suspended, so time spent paused is dropped on
    // resuming instead of being caught up.
    if (!_heard) _mixer.Skip(now - std::exchange(_realFrame, now));
    for (const InputEvent& event : _runtime.Input().Events()) {
        if (event.kind == InputEvent::Kind::Paused) _mixer.SetSuspended(true);
        if (event.kind == InputEvent::Kind::Resumed) _mixer.SetSuspended(false);
    }
}

void AudioWorld::FollowSources() {
    // Dead references go first, as the loop below dereferences each one that is left. That loop is
    // also what brings movement and a new overall volume to the voices.
    std::erase_if(_sounding, [this](const Ref<AudioSource>& source) { return !source || !HasVoice(*source); });
    for (const Ref<AudioSource>& source : _sounding) Adjust(*source);
}

Mixer::Controls AudioWorld::ControlsOf(const AudioSource& source) const {
    return {.gain = GainByPlace(source) * (source._muted ? 0 : source._volume * _volume),
            .pitch = std::max(source._pitch, 0.0f),
            .loop = source._loop,
            .paused = source._paused};
}

// Returns the left and right gain. A sound 10 metres to the right has side 1 and balance (0.3, 1);
// with near 4 and Inverse, GainAt gives 0.4, so the result is (0.12, 0.4) at blend 1 and (0.56,
// 0.7) at blend 0.5.
Vector2 AudioWorld::GainByPlace(const AudioSource& source) const {
    if (source.reach.blend == 0 || _listeners.empty()) return Vector2(1);
    const Transform& ears = _listeners.back()->GetTransform();
    const Vector3 offset = ears.DirectionToLocal(source.GetTransform().Position() - ears.Position());
    const float distance = glm::length(offset);
    // Within arm's reach a sound moves to the middle, or it would jump from ear to ear as it passes.
    const float side = offset.x / std::max(distance, 1.0f);
    const Vector2 balance = 1.0f - headShadow * Vector2(Clamp01(side), Clamp01(-side));
    return Lerp(Vector2(1), balance * source.reach.GainAt(distance), source.reach.blend);
}

}  // namespace Engine
