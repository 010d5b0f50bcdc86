#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "engine/platform/haptics.h"
#include "engine/platform/input.h"

namespace Engine {

struct ScreenInfo {
    /// The window stands for a phone of this height, so that a swipe feels the same at any size.
    static constexpr float heightInInches = 5.5f;

    int width = 540;  ///< pixels, at least 1
    int height = 960;

    Vector2 Size() const { return {width, height}; }
    float DotsPerInch() const { return static_cast<float>(height) / heightInInches; }
    bool operator==(const ScreenInfo&) const = default;
};

/// Everything that the runtime takes from the world outside, so that a test can supply all of it.
class Platform {
public:
    static constexpr int sampleRate = 48000;
    /// Fills interleaved stereo samples. May be called on another thread.
    using SoundSource = std::function<void(std::span<float> samples)>;

    virtual ~Platform() = default;

    /// Waits until the next frame is due, feeds what happened meanwhile to `input` and gives the seconds since start.
    virtual double BeginFrame(int targetFrameRate, InputState& input) = 0;

    virtual ScreenInfo Screen() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
    /// Seconds since 1970 in UTC.
    virtual double CalendarTime() const = 0;
    virtual std::filesystem::path DataFolder() const = 0;
    /// A tag such as "en", "pt-BR" or "zh-TW".
    virtual std::string Language() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;

    /// Whether this frame is to be drawn. If so, an OpenGL ES 3.0 context is current from now on.
    virtual bool BeginDrawing() = 0;
    /// Shows what was drawn into the default framebuffer.
    virtual void EndDrawing() = 0;

    /// False where nobody listens, so that no sound need be made or mixed.
    virtual bool WantsSound() const { return true; }
    /// Plays what `source` gives, or stops when it is empty. False when there is no sound device.
    virtual bool SetSoundSource(SoundSource source) = 0;

    /// Plays a pulse on the device's haptics, or does nothing where there are none.
    virtual void PlayHaptic(const HapticPulse& pulse) = 0;
};

}  // namespace Engine
