#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "engine/tween/tween_handle.h"
#include "ui/levels/level_change.h"

namespace Pevrane {

/// Swirls a picture in over the screen while a level loads, and out again. Durations are real seconds.
class TransitionEffectView final : public LoadingCover {
public:
    static void Describe(Description<TransitionEffectView>& type);

    void OnCreate() override;
    void OnFrame() override;

    void FadeIn() override;
    /// Waits until it has been shown for `minimumShowTime`.
    void FadeOut() override;

    Ref<Image> image;  ///< uncovered through its material's "_Transition"
    Ref<Transform> globalRectTransform;
    Ref<CanvasGroup> globalCanvas;
    bool disableResetOnStart = false;  ///< starts fully shown
    float fadeInShapeAnimDuration = 0.4f;
    float fadeInFromScale = 8;
    Ease fadeInScaleEase = Ease::OutQuint;
    float fadeInAlphaDuration = 0.1f;
    float fadeInFromRotation = 80;  ///< degrees
    Ease fadeInRotationEase = Ease::OutQuint;
    float fadeInArtOffset = 0.2f;
    float fadeInArtDuration = 0.25f;
    Ease fadeInArtEase = Ease::Linear;  ///< of the canvas's alpha
    float minimumShowTime = 0.25f;      ///< scaled seconds

private:
    TweenHandle MakeSequence();
    void SetCovering(bool covering);
    void CloseIfDue();

    std::unique_ptr<Material> _material;
    TweenHandle _sequence;
    float _shownFor = 0;
    bool _playing = false;
    bool _closeScheduled = false;
};

}  // namespace Pevrane
