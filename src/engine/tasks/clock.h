#pragma once

#include <cstdint>

namespace Engine {

/// The runtime's clocks, in seconds. Inside a physics step the scaled clock shows that step's time.
class Clock {
public:
    /// A longer frame counts as this long in the scaled and the unscaled clock.
    static constexpr double longestFrame = 0.1;

    /// Whether a time has come, allowing for the rounding of many added frames.
    static bool Reached(double now, double due) { return now + 1e-7 >= due; }

    /// Scaled time, which stands still at time scale 0.
    float Now() const { return static_cast<float>(PreciseNow()); }
    double PreciseNow() const { return _inStep ? _stepTime : _scaled; }
    /// The scaled length of this frame, or the fixed step inside a physics step.
    float Delta() const { return static_cast<float>(_inStep ? _fixedStep : _delta); }

    float UnscaledNow() const { return static_cast<float>(_unscaled); }
    float UnscaledDelta() const { return static_cast<float>(_unscaledDelta); }

    /// Time since the runtime started, stalls included, as of the start of this frame.
    float RealNow() const { return static_cast<float>(_real); }
    double PreciseRealNow() const { return _real; }

    float Scale() const { return _scale; }
    /// Throws for a negative scale. Setting 0 also drops the physics steps still due in this frame.
    void SetScale(float scale);

    float FixedStep() const { return static_cast<float>(_fixedStep); }
    void SetFixedStep(double seconds);
    bool InPhysicsStep() const { return _inStep; }
    /// How far this frame lies past the last physics step, from 0 to 1, for drawing between steps.
    float StepFraction() const;

    std::int64_t FrameCount() const { return _frameCount; }
    std::int64_t StepCount() const { return _stepCount; }

    /// 0 leaves the pace to the display.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    friend class Runtime;

    void BeginFrame(double realTime);
    /// False when no step is due.
    bool BeginStep();
    void EndStep() { _inStep = false; }

    double _real = 0;
    double _unscaled = 0;
    double _unscaledDelta = 0;
    double _scaled = 0;
    double _delta = 0;
    double _stepTime = 0;
    double _fixedStep = 0.02;
    float _scale = 1;
    bool _inStep = false;
    std::int64_t _frameCount = 0;
    std::int64_t _stepCount = 0;
    int _targetFrameRate = 0;
};

}  // namespace Engine
