#pragma once

#include "core/input/input_config.h"
#include "engine/base/event.h"
#include "engine/scene/behaviour.h"

class Contexts;

namespace Pevrane {

class FrameTimer;

/// Makes a Swipe of the last moments of a stroke when the finger lifts. Its direction is as long as it is strong, up
/// to 1.
class SwipeDetectorContinuous final : public Behaviour {
public:
    static void Describe(Description<SwipeDetectorContinuous>& type);

    /// Gets the stroke in pixels.
    static Event<Vector3>& Swipe();
    /// Gets whether the finger is down.
    static Callback<bool>& onInputStateChanged();

    void OnStart() override;
    void OnFrame() override;

private:
    struct InputSnapshot {
        Vector2 position;
        float time = 0;  ///< real seconds since start-up
    };

    void SetTouching(bool value);
    void CheckSwipe();

    Contexts* _contexts = nullptr;
    const InputConfig* _inputConfig = nullptr;
    const FrameTimer* _frameTimer = nullptr;
    bool _isTouching = false;
    std::vector<InputSnapshot> _inputBuffer;  ///< oldest first
};

/// The alternative: makes a Swipe of a whole quick stroke, with its velocity in pixels per second as the direction.
class SwipeDetector final : public Behaviour {
public:
    static void Describe(Description<SwipeDetector>& type);

    static Event<Vector3>& Swipe();

    void OnFrame() override;

private:
    void CheckSwipe();

    Contexts* _contexts = nullptr;
    const InputConfig* _inputConfig = nullptr;
    Vector2 _startPosition;
    float _startTime = 0;
    bool _isTouching = false;
};

}  // namespace Pevrane
