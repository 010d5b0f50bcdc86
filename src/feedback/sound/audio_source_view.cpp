/*
 * Hands the scene's audio sources to SoundService through the meta context and takes back the
 * positioned ones. Init builds their pool; each source lent from it is noted as a loan with an end
 * time, and OnFrame switches it off when that time has come, which makes it free again.
 */
#include "feedback/sound/audio_source_view.h"

#include "engine/scene/runtime.h"
#include "generated/contexts.h"

namespace Pevrane {

void AudioSourceView::Describe(Description<AudioSourceView>& type) {
    type.Field("loopingSource", &AudioSourceView::loopingSource).Required();
    type.Field("pitchSource", &AudioSourceView::pitchSource).Required();
    type.Field("oneShot3DSource", &AudioSourceView::oneShot3DSource).Required();
    type.Field("oneShot3DPrewarm", &AudioSourceView::oneShot3DPrewarm).Range(0, 256);
    type.Inject(&AudioSourceView::Init);
}

void AudioSourceView::Init(Contexts& contexts) {
    // An inactive object marks a free source, so the pool's first one starts switched off.
    oneShot3DSource->Object().SetActive(false);
    std::vector<Ref<AudioSource>> pool{oneShot3DSource};
    for (int i = 0; i < oneShot3DPrewarm; ++i) pool.emplace_back(&CopySource(*oneShot3DSource, GetTransform()));
    contexts.meta.SetAudioSource(&Object().Get<AudioSource>(), pool, {loopingSource}, pitchSource, this);
}

void AudioSourceView::DisableSourceWhenFinished(AudioSource& source) {
    // A clip of 1.5 seconds lent at 10 is over at 11.5.
    _loans.push_back({&source, Time().PreciseNow() + source.Clip()->Length()});
}

void AudioSourceView::OnFrame() {
    const auto isOver = [this](const Loan& loan) { return loan.end <= Time().PreciseNow(); };
    for (const Loan& loan : _loans) {
        if (isOver(loan)) loan.source->Object().SetActive(false);
    }
    std::erase_if(_loans, isOver);
}

AudioSource& CopySource(const AudioSource& original, Transform& parent) {
    auto& copy = original.GetRuntime().Scenes().Instantiate(original.Object(), {.parent = &parent}).Get<AudioSource>();
    // A missing clip is also how SoundService recognises a free looping source.
    copy.SetClip(nullptr);
    return copy;
}

}  // namespace Pevrane
