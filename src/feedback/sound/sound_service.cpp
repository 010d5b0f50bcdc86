/*
 * Plays clips on sources that it looks up in the meta context on each call, and keeps none itself.
 * The state of a source tells whether it is free: a positioned one while its object is inactive, a
 * looping one while it has no clip. When none is free, the pool grows by a copy of its first
 * source, so neither pool may be empty.
 */
#include "feedback/sound/sound_service.h"

#include "engine/tween/tweens.h"
#include "feedback/sound/audio_source_view.h"
#include "generated/contexts.h"

namespace Pevrane {

void SoundService::Describe(Description<SoundService>& type) {
    type.Constructor<Contexts&, const SoundConfig&>();
}

void SoundService::PlayClip(Ref<AudioClip> clip, float volumeScale) {
    if (CanPlay(clip)) _contexts.meta.audioSource().oneShot->PlayOnce(*clip, volumeScale);
}

void SoundService::PlayClip(Ref<AudioClip> clip, float volumeScale, float pitch) {
    if (!CanPlay(clip)) return;
    AudioSource& source = *_contexts.meta.audioSource().pitchSource;
    // The pitch belongs to the source, not to the clip, so pitched clips have a source of their
    // own and plain one-shots keep theirs.
    source.SetPitch(pitch);
    source.PlayOnce(*clip, volumeScale);
}

void SoundService::PlayClipAtPoint(Ref<AudioClip> clip, Vector3 position, float volumeScale) {
    if (!CanPlay(clip)) return;
    AudioSource& source = TakePositionedSource();
    // Marks the source as taken, so that the next call does not pick it as well.
    source.Object().SetActive(true);
    source.SetClip(clip);
    source.GetTransform().SetPosition(position);
    source.SetVolume(volumeScale);
    source.Play();
    // Has to follow SetClip, because the end of the loan is worked out from the source's clip.
    _contexts.meta.audioSource().instance->DisableSourceWhenFinished(source);
}

void SoundService::PlayLoop(Ref<AudioClip> clip) {
    if (!CanPlay(clip)) return;
    AudioSource* source = GetLoop(clip);
    if (!source) {
        source = &TakeLoopingSource();
        // A reused source may still have the volume that a fade left on it.
        source->SetVolume(1);
        source->SetClip(clip);
    }
    if (!source->IsPlaying()) source->Play();
}

AudioSource* SoundService::GetLoop(Ref<AudioClip> clip) const {
    // A free looping source has a null clip, so without this test a null argument would match it.
    if (!clip || !_contexts.meta.hasAudioSource()) return nullptr;
    for (const Ref<AudioSource>& source : _contexts.meta.audioSource().loopingSources) {
        if (source && source->Clip() == clip) return source.Get();
    }
    return nullptr;
}

// Does not ask CanPlay, so a loop can still be ended after sound has been switched off.
void SoundService::Stop(Ref<AudioClip> clip) {
    if (AudioSource* source = GetLoop(clip)) {
        // A fade that is still under way must not go on with the source's next clip.
        KillTweens(*source);
        source->Stop();
        source->SetClip(nullptr);
    }
}

void SoundService::Pause(Ref<AudioClip> clip) {
    if (AudioSource* source = GetLoop(clip)) source->Pause();
}

bool SoundService::CanPlay(const Ref<AudioClip>& clip) const {
    return clip && _config.enabled && _contexts.meta.hasAudioSource() && _contexts.meta.audioSource().instance;
}

AudioSource& SoundService::TakePositionedSource() {
    auto& sources = _contexts.meta.audioSource();
    for (const Ref<AudioSource>& source : sources.oneShot3DSources) {
        if (!source->Object().IsActiveSelf()) return *source;
    }
    AudioSource& added = CopySource(*sources.oneShot3DSources.front(), sources.instance->GetTransform());
    return *sources.oneShot3DSources.emplace_back(&added);
}

AudioSource& SoundService::TakeLoopingSource() {
    std::vector<Ref<AudioSource>>& loops = _contexts.meta.audioSource().loopingSources;
    for (const Ref<AudioSource>& source : loops) {
        if (!source->Clip()) return *source;
    }
    AudioSource& added = CopySource(*loops.front(), *loops.front()->GetTransform().Parent());
    return *loops.emplace_back(&added);
}

}  // namespace Pevrane
