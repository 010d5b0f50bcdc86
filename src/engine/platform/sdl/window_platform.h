#pragma once

#include <memory>

#include "engine/platform/platform.h"

namespace Engine {

/// A resizable window in portrait shape, with the mouse as the finger. A process has at most one at a time.
/// Minimising it pauses the application; closing it, SIGINT, SIGTERM and SIGHUP ask to quit.
class WindowPlatform final : public Platform {
public:
    /// `folderName` names the data folder within the user's data home.
    /// Throws, saying what is missing, when there is no display or no OpenGL ES 3.0.
    WindowPlatform(const std::string& title, const std::string& folderName);
    ~WindowPlatform() override;

    double BeginFrame(int targetFrameRate, InputState& input) override;
    ScreenInfo Screen() const override { return _screen; }
    std::uint64_t RandomSeed() const override { return _seed; }
    double CalendarTime() const override;
    std::filesystem::path DataFolder() const override { return _dataFolder; }
    std::string Language() const override;
    /// Throws for anything but a web or mail address, and when nothing opens it.
    void OpenUrl(const std::string& url) override;
    bool BeginDrawing() override { return !_minimised; }
    void EndDrawing() override;
    bool SetSoundSource(SoundSource source) override;
    /// Rumbles the first haptic device that SDL finds, if there is one.
    void PlayHaptic(const HapticPulse& pulse) override;

private:
    struct Devices;

    double Now() const;
    void AwaitFrame(int targetFrameRate);
    void MeasureScreen();
    void ReadEvents(InputState& input);

    std::filesystem::path _dataFolder;
    std::uint64_t _seed;
    SoundSource _sound;
    std::unique_ptr<Devices> _devices;
    std::uint64_t _startTicks;
    double _frameDue = 0;
    ScreenInfo _screen;
    Vector2 _pixelsPerPoint{1};
    bool _minimised = false;
};

}  // namespace Engine
