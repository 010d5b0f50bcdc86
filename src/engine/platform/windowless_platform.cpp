/*
 * Advances time by counting frames instead of reading a clock: each BeginFrame hands over the
 * queued input, then has the source make the sound for the time that passed.
 */
#include "engine/platform/windowless_platform.h"

namespace Engine {

WindowlessPlatform::WindowlessPlatform(Options options) : _options(std::move(options)) {
    if (_options.dataFolder.empty()) _options.dataFolder = _temporaryData.emplace().Path();
}

void WindowlessPlatform::TapKey(Key key) {
    Send({.kind = InputEvent::Kind::KeyDown, .key = key});
    Send({.kind = InputEvent::Kind::KeyUp, .key = key});
}

double WindowlessPlatform::BeginFrame(int, InputState& input) {
    ++_frames;
    for (const InputEvent& event : _pending) input.Feed(event);
    _pending.clear();

    // Rounding the running total keeps errors from adding up: at 100 samples and 60 frames a
    // second, the first three frames get 2, 1 and 2.
    const std::int64_t due = std::llround(Now() * sampleRate) - _samplesPlayed;
    _samplesPlayed += due;
    _samples.assign(_sound ? static_cast<std::size_t>(due) * 2 : 0, 0);
    if (_sound) _sound(_samples);
    return Now();
}

double WindowlessPlatform::CalendarTime() const {
    constexpr double newYear2030 = 1893456000;
    return newYear2030 + Now();
}

bool WindowlessPlatform::SetSoundSource(SoundSource source) {
    _sound = std::move(source);
    return true;
}

}  // namespace Engine
