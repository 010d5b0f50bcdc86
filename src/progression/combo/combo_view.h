#pragma once

#include "core/entities/listener_entity.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class CanvasGroup;
class Label;
class TweenAnimation;
}  // namespace Engine

namespace Pevrane {

class SoundService;
class SoundConfig;

/// Announces each combo level with a view of its own, which fades in, plays the animation on its object, and fades out
/// again after a moment. A level beyond the last view shows the last. Times are real, so slow motion holds nothing up.
class ComboView final : public Behaviour, public IAnyComboListener {
public:
    static void Describe(Description<ComboView>& type);

    void OnAnyCombo(MetaEntity&, int level) override;

    std::vector<Ref<CanvasGroup>> levelViews;  ///< in the order of the levels, each with a TweenAnimation
    Ref<Label> finalText;  ///< optional: once the last view's animation is done, its characters bounce in turn

private:
    void Init(Contexts& contexts);
    void HideAll();
    void BounceFinalText();
    Routine FadeOutLater(Ref<CanvasGroup> view, float seconds);

    MetaListener _listener;
    std::vector<Ref<TweenAnimation>> _animations;
    TweenHandle _bounce;
    SoundService* _sounds = nullptr;
    const SoundConfig* _soundConfig = nullptr;
};

}  // namespace Pevrane
