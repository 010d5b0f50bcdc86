#pragma once

#include <optional>

#include "engine/base/files.h"
#include "engine/platform/platform.h"

namespace Engine {

/// A platform with a stepped clock and scripted input, which runs the real game faster than real time.
class WindowlessPlatform : public Platform {
public:
    struct Options {
        double framesPerSecond = 60;
        std::uint64_t seed = 1;
        ScreenInfo screen;
        std::string language = "en";
        std::filesystem::path dataFolder;  ///< empty for a fresh temporary one
        bool sound = false;                ///< whether sound is made and mixed, for `Samples`
    };

    WindowlessPlatform() : WindowlessPlatform(Options{}) {}
    explicit WindowlessPlatform(Options options);

    // Scripted input reaches the game in the next frame.
    void Send(InputEvent event) { _pending.push_back(std::move(event)); }
    void PressPointer(Vector2 at) { Send({InputEvent::Kind::PointerDown, at}); }
    void MovePointer(Vector2 to) { Send({InputEvent::Kind::PointerMove, to}); }
    void ReleasePointer(Vector2 at) { Send({InputEvent::Kind::PointerUp, at}); }
    void TapKey(Key key);

    void Resize(ScreenInfo screen) { _options.screen = screen; }
    /// Makes the next frame that much longer.
    void Stall(double seconds) { _stalled += seconds; }
    /// The sound of the last frame.
    std::span<const float> Samples() const { return _samples; }
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    /// Every pulse that the game has asked for, oldest first.
    const std::vector<HapticPulse>& Haptics() const { return _haptics; }
    void ClearHaptics() { _haptics.clear(); }

    double BeginFrame(int targetFrameRate, InputState& input) override;
    ScreenInfo Screen() const override { return _options.screen; }
    std::uint64_t RandomSeed() const override { return _options.seed; }
    double CalendarTime() const override;
    std::filesystem::path DataFolder() const override { return _options.dataFolder; }
    std::string Language() const override { return _options.language; }
    void OpenUrl(const std::string& url) override { _openedUrls.push_back(url); }
    bool BeginDrawing() override { return false; }
    void EndDrawing() override {}
    bool WantsSound() const override { return _options.sound; }
    bool SetSoundSource(SoundSource source) override;
    void PlayHaptic(const HapticPulse& pulse) override { _haptics.push_back(pulse); }

private:
    double Now() const { return static_cast<double>(_frames) / _options.framesPerSecond + _stalled; }

    Options _options;
    std::optional<TemporaryFolder> _temporaryData;
    std::vector<InputEvent> _pending;
    std::vector<std::string> _openedUrls;
    std::vector<HapticPulse> _haptics;
    SoundSource _sound;
    std::vector<float> _samples;
    std::int64_t _frames = 0;
    double _stalled = 0;
    std::int64_t _samplesPlayed = 0;
};

}  // namespace Engine
