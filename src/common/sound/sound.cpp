/*
 * Keeps a list of audio sources, one of them current, and cross-fades by handing over to the next.
 * The list fills lazily: AudioList, and through it Audio and NextAudio, initialises on first use.
 * _currentVolume is a loudness and is converted before it reaches a source, while _blendedVolume
 * is linear and is set directly.
 */
#include "common/sound/sound.h"

#include "common/sound/loudness.h"
#include "engine/tween/tweens.h"

namespace Pevrane::Common {
namespace {

void Loop(AudioSource& source, Ref<AudioClip> clip) {
    source.SetClip(clip);
    source.SetLooping(true);
    source.SetMuted(false);
    source.Play();
}

}  // namespace

void Describe(EnumDescription<SoundType>& type) {
    type.Values({"SFX", "UI", "MUSIC", "VO", "UI_MENU"});
}

void Sound::Describe(Description<Sound>& type) {
    type.Field("soundType", &Sound::soundType);
    type.Method("FadeOut", &Sound::FadeOut);
    type.Check([](const Sound& sound) { sound.Object().Get<AudioSource>(); });
}

void Sound::Initialize() {
    if (IsInitialized()) return;
    _currentVolume = Loudness::GetLoudness(*_audioList.emplace_back(&Object().Get<AudioSource>()));
}

const std::vector<Ref<AudioSource>>& Sound::AudioList() {
    Initialize();
    return _audioList;
}

void Sound::AddAudioSource() {
    _audioList.emplace_back(&Object().Add<AudioSource>([&current = Audio()](AudioSource& added) {
        added.SetVolume(current.Volume());
        added.SetPitch(current.Pitch());
        added.reach = current.reach;
    }));
}

void Sound::ApplyVolume() {
    for (const Ref<AudioSource>& source : AudioList()) Loudness::SetLoudness(*source, _currentVolume);
}

void Sound::PlayLoop(Ref<AudioClip> clip, std::optional<float> volume) {
    // Audio() must come first, as it may initialise, which sets _currentVolume and fills
    // _audioList.
    AudioSource& source = Audio();
    Loudness::SetLoudness(source, volume.value_or(_currentVolume));
    if (_audioList.size() > 1) NextAudio().SetMuted(true);
    Loop(source, clip);
}

void Sound::CrossFade(Ref<AudioClip> clip, float time) {
    // Finishes a running blend at once, so that its incoming source is current and at the shared
    // volume before the next handover starts.
    if (_blend.IsRunning()) {
        _blend.Stop();
        EndBlend();
    }
    if (AudioList().size() == 1) AddAudioSource();
    _blendedVolume = Audio().Volume();
    NextAudio().SetVolume(0);
    Loop(NextAudio(), clip);
    _blend = Start(Blend(time));
}

void Sound::FadeOut(float time) {
    TweenProperty(Audio(), &AudioSource::Volume, &AudioSource::SetVolume, 0, time).WithEase(Ease::InOutCubic);
}

Routine Sound::Blend(float time) {
    // The two volumes add up to _blendedVolume: with 0.8 over 2 seconds, 0.5 seconds in gives 0.2
    // and 0.6. A time of 0 skips the loop and its division.
    for (float elapsed = Time().Delta(); elapsed < time; elapsed += Time().Delta()) {
        NextAudio().SetVolume(_blendedVolume * elapsed / time);
        Audio().SetVolume(_blendedVolume - NextAudio().Volume());
        co_await NextFrame();
    }
    EndBlend();
}

void Sound::EndBlend() {
    Audio().SetMuted(true);
    Audio().Stop();
    // Up to here Audio() is the outgoing source, afterwards the incoming one.
    MoveToNextAudio();
    Audio().SetVolume(_blendedVolume);
}

}  // namespace Pevrane::Common
