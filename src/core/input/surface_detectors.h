#pragma once

#include "core/entities/listener_entity.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/behaviour.h"

// The pointer handlers of the play surface. They ignore the finger while the game is paused.

namespace Pevrane {

class InputConfig;

/// A joystick wherever the finger comes down, as the DirectionInput.
class DirectionInputDetector final : public Behaviour,
                                     public IPointerDownHandler,
                                     public IDragHandler,
                                     public IPointerUpHandler,
                                     public IAnyInterstitialTimeListener {
public:
    static void Describe(Description<DirectionInputDetector>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { LetGo(); }
    void OnAnyInterstitialTime(MetaEntity&, float) override { LetGo(); }

private:
    void Init(Contexts& contexts, const InputConfig& inputConfig);
    void LetGo();

    Contexts* _contexts = nullptr;
    const InputConfig* _inputConfig = nullptr;
    Vector2 _referencePosition;
    MetaListener _listener;
};

/// How far the finger is from where it came down, as the DisplacementInput.
class DisplacementInputDetector final : public Behaviour,
                                        public IPointerDownHandler,
                                        public IDragHandler,
                                        public IPointerUpHandler,
                                        public IAnyDisplacementOriginRequestListener {
public:
    static void Describe(Description<DisplacementInputDetector>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;
    /// Moves the origin to the finger's height.
    void OnAnyDisplacementOriginRequest(InputEntity&) override;

private:
    void Init(Contexts& contexts);

    Contexts* _contexts = nullptr;
    Vector2 _originPosition;
    InputListener _listener;
};

/// Each move of the finger, as a DragInput.
class DragInputDetector final : public Behaviour, public IDragHandler {
public:
    static void Describe(Description<DragInputDetector>& type);

    void OnDrag(const PointerEvent& event) override;

private:
    Contexts* _contexts = nullptr;
};

}  // namespace Pevrane
