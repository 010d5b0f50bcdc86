/*
 * Plays the announcement of a combo level. Each change of the combo component first clears
 * whatever the last one left running, then fades in one view, starts its animation, plays a clip
 * and schedules the fade-out. The last view's animation also sets off the bounce of the final
 * text. Views and animations are paired by index, so the two lists must keep the same order and
 * length.
 */
#include "progression/combo/combo_view.h"

#include "common/utilities/canvas_extensions.h"
#include "core/loop/inject_all.h"
#include "engine/canvas/label.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "feedback/sound/sound_service.h"

namespace Pevrane {

void ComboView::Describe(Description<ComboView>& type) {
    type.Field("levelViews", &ComboView::levelViews).Required();
    type.Field("finalText", &ComboView::finalText);
    InjectAll(type, &ComboView::_sounds, &ComboView::_soundConfig);
    type.Inject(&ComboView::Init);
    type.Check([](const ComboView& view) {
        for (const Ref<CanvasGroup>& level : view.levelViews) {
            if (!level->Object().Find<TweenAnimation>()) {
                throw Error("the level view '{}' has no TweenAnimation", level->Object().Name());
            }
        }
    });
}

void ComboView::Init(Contexts& contexts) {
    _listener.Renew(contexts.meta).AddAnyComboListener(this);
    // Filled before HideAll, which rewinds an animation for each view. The check in Describe
    // ensures that there is one to find.
    for (const Ref<CanvasGroup>& level : levelViews) _animations.emplace_back(level->Object().Find<TweenAnimation>());
    if (!_animations.empty()) _animations.back()->completed.Add(this, &ComboView::BounceFinalText);
    HideAll();
}

void ComboView::OnAnyCombo(MetaEntity&, int level) {
    // Level 0 is written when a combo ends; it leaves a view that is still showing to fade out in
    // its own time.
    if (level <= 0 || levelViews.empty()) return;
    // Without this, the fade-out still waiting from the level before could hide the new one too
    // early.
    StopRoutines();
    HideAll();
    const int last = static_cast<int>(levelViews.size()) - 1;
    // With four views, level 6 gives min(5, 3), the last view.
    const int index = std::min(level - 1, last);
    CanvasGroup& view = *levelViews[static_cast<std::size_t>(index)];
    TweenAnimation& animation = *_animations[static_cast<std::size_t>(index)];

    constexpr float fadeIn = 0.1f;
    TweenAlpha(view, 1, fadeIn).InUnscaledTime().OnComplete({&animation, &TweenAnimation::Restart});
    // Higher levels stay longer: with four views, level 2 waits 1.5 seconds, and level 4 or above
    // waits 2.
    const float shown = 1 + std::clamp(static_cast<float>(level) / static_cast<float>(levelViews.size()), 0.0f, 1.0f);
    Start(FadeOutLater(&view, shown));
    if (!_soundConfig->combo.empty()) {
        // There may be fewer clips than views, so the last clip serves the rest.
        _sounds->PlayClip(_soundConfig->combo[std::min<std::size_t>(index, _soundConfig->combo.size() - 1)]);
    }
}

void ComboView::HideAll() {
    for (std::size_t i = 0; i < levelViews.size(); ++i) {
        KillTweens(*levelViews[i]);
        _animations[i]->Rewind();
        Common::CanvasGroupExtensions::SetActive(*levelViews[i], false);
    }
    _bounce.Kill();
    if (finalText) finalText->ClearCharacterPoses();
}

void ComboView::BounceFinalText() {
    if (!finalText) return;
    _bounce.Kill();
    finalText->ClearCharacterPoses();
    SequenceHandle bounce = TweenSequence(*finalText);
    for (int i = 0; i < finalText->Layout().CharacterCount(); ++i) {
        // Captured by value, with the index, because the tween calls this after the loop has
        // ended.
        const Ref<Label> text = finalText;
        const auto scaleOf = [text, i](Vector3 scale) { text->SetCharacterPose(i, {.scale = scale.x}); };
        bounce.Append(PunchWith(
            *finalText, [] { return Vector3(1); }, scaleOf, {.strength = Vector3(1)},
            0.15f - 0.01f * static_cast<float>(i)));
    }
    _bounce = bounce.InUnscaledTime();
}

Routine ComboView::FadeOutLater(Ref<CanvasGroup> view, float seconds) {
    co_await RealSeconds(seconds);
    constexpr float fadeOut = 0.25f;
    // The view may have gone during the wait.
    if (view) TweenAlpha(*view, 0, fadeOut).InUnscaledTime();
}

}  // namespace Pevrane
