/*
 * Lets a behaviour play sounds by turning its calls into voices of the AudioWorld, and holds no
 * playback position itself. The setters store a value first and then call Adjust, which reads the
 * stored fields back and hands them to the voices already playing. The clip is the single main
 * voice, while PlayOnce adds overlapping ones.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr float highestPitch = 8;

}  // namespace

void Describe(EnumDescription<SoundReach::RollOff>& type) {
    type.Values({"Inverse", "Linear"});
}

void SoundReach::Describe(Description<SoundReach>& type) {
    type.Field("blend", &SoundReach::blend).Range(0, 1);
    type.Field("rollOff", &SoundReach::rollOff);
    type.Field("near", &SoundReach::near).Above(0);
    type.Field("far", &SoundReach::far).Above(0);
    // Equal distances would leave Linear with a span of zero to divide by.
    type.Check([](const SoundReach& reach) {
        if (reach.far <= reach.near) throw Error("expected 'far' to lie beyond 'near'");
    });
}

// With near 4 and far 60, Inverse gives 4 / 8 = 0.5 at 8 metres and stays at 4 / 60 from 60 metres
// on. Linear gives 0.5 at 32 metres, halfway between the two.
float SoundReach::GainAt(float distance) const {
    if (rollOff == RollOff::Linear) return 1 - InverseLerp(near, far, distance);
    return near / std::max(std::min(distance, far), near);
}

void AudioSource::Describe(Description<AudioSource>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("clip", &AudioSource::_clip);
    type.Field("volume", &AudioSource::_volume).Range(0, 1);
    type.Field("pitch", &AudioSource::_pitch).Range(0, highestPitch);
    type.Field("muted", &AudioSource::_muted);
    type.Field("loop", &AudioSource::_loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("reach", &AudioSource::reach);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// Resumes only while a paused main voice still exists; otherwise time 0, which has passed, means
// at once.
void AudioSource::Play() {
    if (_paused && World().HasVoice(*this, Mixer::Role::Main)) return SetPaused(false);
    PlayAt(0);
}

void AudioSource::PlayAt(double audioTime) {
    if (!_clip || !CanPlay()) return;
    // The old voice is stopped before the pause is lifted, so that it isn't resumed, and the pause
    // is lifted before Start, which copies `_paused` into the new voice. Paused overlapping clips
    // go on as well.
    World().Stop(*this, Mixer::Role::Main);
    SetPaused(false);
    World().Start(*this, *_clip, Mixer::Role::Main, 1, audioTime);
}

void AudioSource::PlayAfter(float seconds) {
    PlayAt(World().Now() + seconds);
}

void AudioSource::PlayOnce(AudioClip& clip, float volumeScale) {
    if (!CanPlay()) return;
    // A pause left over from voices that have ended must not hold this one back. If paused voices
    // remain, the new one waits with them.
    if (!World().HasVoice(*this)) _paused = false;
    World().Start(*this, clip, Mixer::Role::Overlapping, std::max(volumeScale, 0.0f), 0);
}

void AudioSource::Stop() {
    World().Stop(*this, Mixer::Role::Main);
    World().Stop(*this, Mixer::Role::Overlapping);
    _paused = false;
}

bool AudioSource::IsPlaying() const {
    return !_paused && World().HasVoice(*this);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again leaves it playing, and overlapping clips are never touched.
    if (std::exchange(_clip, clip) != clip) World().Stop(*this, Mixer::Role::Main);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    World().Adjust(*this);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, 0.0f, highestPitch);
    World().Adjust(*this);
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    World().Adjust(*this);
}

void AudioSource::SetLooping(bool loop) {
    _loop = loop;
    World().Adjust(*this);
}

void AudioSource::SetPaused(bool paused) {
    _paused = paused;
    World().Adjust(*this);
}

AudioWorld& AudioSource::World() const {
    return GetRuntime().Get<AudioWorld>();
}

}  // namespace Engine
