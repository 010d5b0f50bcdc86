#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// Sound as the mixer plays it.
struct Waveform {
    static constexpr float fullScale = 32768;

    /// Reads a WAV file of whole-number or floating-point samples, mono or stereo. Throws for anything else.
    static Waveform FromWav(std::string_view bytes);

    std::size_t Frames() const { return samples.size() / 2; }

    int rate = 0;                       ///< frames per second
    std::vector<std::int16_t> samples;  ///< left and right in turn
};

/// Clips a sample that runs from -1 to 1.
std::int16_t Quantise(float sample);

}  // namespace Engine
