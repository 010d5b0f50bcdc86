/*
 * Picks random clips and plays them on the current source. For repetition, OnFrame hands clips to
 * the audio clock ahead of time and moves from source to source, so that starts do not hang on the
 * exact moment of a frame. End and Repeat leave the playing itself to OnFrame.
 */
#include "common/sound/sound_player.h"

#include "common/sound/loudness.h"
#include "common/sound/sound_random.h"
#include "common/utilities/scene_extensions.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_world.h"

namespace Pevrane::Common {

void SoundPlayer::Describe(Description<SoundPlayer>& type) {
    type.Base<Sound>();
    type.Field("sounds", &SoundPlayer::sounds);
    type.Field("alternativeSounds", &SoundPlayer::alternativeSounds);
    type.Field("endSounds", &SoundPlayer::endSounds);
    type.Field("pitchVariation", &SoundPlayer::pitchVariation).AtLeast(0);
    type.Field("pitch", &SoundPlayer::pitch).Above(0);
    type.Field("playOnStart", &SoundPlayer::playOnStart);
    type.Field("bufferSize", &SoundPlayer::bufferSize).Range(1, 32);
    type.Method("Play", &SoundPlayer::Play);
    type.Method("PlayAlternative", &SoundPlayer::PlayAlternative);
    type.Method("End", &SoundPlayer::End);
    type.Method("Stop", &SoundPlayer::Stop);
}

// AudioList() initialises on first use, so the object's own source counts: a bufferSize of 4 adds
// three.
void SoundPlayer::OnCreate() {
    while (std::ssize(AudioList()) < bufferSize) AddAudioSource();
}

void SoundPlayer::OnStart() {
    _ending = false;
    _isRepeating = false;
    if (playOnStart) Play(true);
}

void SoundPlayer::OnFrame() {
    if (_ending && !IsPlaying()) {
        _ending = false;
        PlayRandomClip(endSounds, true);
    }
    // Schedules once less than half a period remains, at most one clip a frame. With a period of 2
    // and a clip due at 12, that is when the clock passes 11.
    if (_isRepeating && AudioNow() + _repeatDelay / 2 > _nextClipTime) ScheduleNextClip();
}

void SoundPlayer::PlayRandomClip(const Clips& list, bool oneShot) {
    PlayClip(ZqEngineExtensions::GetRandom(list), oneShot);
}

void SoundPlayer::PlayClip(Ref<AudioClip> clip, bool oneShot) {
    // Volume() may otherwise still be its default instead of the source's loudness.
    Initialize();
    PlayClip(clip, Volume(), oneShot);
}

void SoundPlayer::PlayClip(Ref<AudioClip> clip, float volume, float clipPitch, bool oneShot) {
    AudioSource& source = Audio();
    source.SetPitch(clipPitch);
    Loudness::SetLoudness(source, volume);
    if (oneShot) return source.PlayOnce(*clip);
    source.SetClip(clip);
    source.Play();
}

void SoundPlayer::PlayDelayed(float delay) {
    Audio().SetClip(RandomClip());
    Audio().PlayAfter(delay);
}

void SoundPlayer::Repeat(double delay, double startDelay) {
    _isRepeating = true;
    _repeatDelay = delay;
    _nextClipTime = AudioNow() + startDelay;
    // ScheduleNextClip sets clip and pitch but no volume, so the sources get it here.
    ApplyVolume();
    // Keeps a period between the last start of an earlier run and the new first one: last 10,
    // planned 10.5 and period 2 give 12.5.
    if (_nextClipTime - _lastClipTime < delay) _nextClipTime += delay;
}

Ref<AudioClip> SoundPlayer::RandomClip() const {
    return ZqEngineExtensions::GetRandom(sounds);
}

float SoundPlayer::RandomPitch() const {
    return SoundRandom().Range(pitch - pitchVariation, pitch + pitchVariation);
}

double SoundPlayer::AudioNow() const {
    return GetRuntime().Get<AudioWorld>().Now();
}

void SoundPlayer::ScheduleNextClip() {
    Audio().SetClip(RandomClip());
    Audio().SetPitch(RandomPitch());
    Audio().PlayAt(_nextClipTime);
    _lastClipTime = _nextClipTime;
    // Counts from the planned time, not from now, so late frames add no drift.
    _nextClipTime += _repeatDelay;
    MoveToNextAudio();
}

}  // namespace Pevrane::Common
