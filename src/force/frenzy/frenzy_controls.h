#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

class Contexts;

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Pevrane {

class FrenzyConfig;

/// Shows the charge, and asks for the frenzy when it is pressed at full charge. It passes every touch on to its parent,
/// the play surface, so a swipe that starts on it is still a swipe. Needs a CanvasGroup.
class FrenzyButton final : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    static void Describe(Description<FrenzyButton>& type);

    void Init(Contexts& contexts);
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick();

    Ref<Image> fillImage;           ///< its picture lies between the fill amounts 0.1 and 0.85
    Ref<SceneObject> activeVisual;  ///< shown at full charge

private:
    Contexts* _contexts = nullptr;
    const FrenzyConfig* _config = nullptr;
    Ref<CanvasGroup> _canvasGroup;
    float _dragSum = 0;  ///< of the squares of this press's moves, in pixels
};

/// On the play surface: asks for the frenzy after a few quick taps.
class FrenzyTapInputDetector final : public Behaviour, public IPointerDownHandler {
public:
    static void Describe(Description<FrenzyTapInputDetector>& type);

    void Init(Contexts& contexts);
    void OnPointerDown(const PointerEvent& event) override;
    void Reset();

private:
    /// Gives the last tap a moment to turn into a drag or a swipe.
    Routine SendSoon();
    bool AreTapsClean() const;

    Contexts* _contexts = nullptr;
    const FrenzyConfig* _config = nullptr;
    int _tapCount = 0;
    float _lastTapTime = 0;
    float _previousTapTime = 0;
};

}  // namespace Pevrane
