/*
 * Decodes WAV files into 16-bit stereo and turns float samples into 16-bit ones. FromWav finds the
 * format chunk, lets WavFormat check it, and only then reads the data chunk sample by sample.
 * Reads of numbers go through NumberAt, which throws when the bytes run out.
 */
#include "engine/audio/waveform.h"

#include <bit>

#include "engine/base/error.h"

namespace Engine {
namespace {

/// A little-endian number of up to four bytes.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) throw Error("the WAV file is cut short");
    std::uint32_t number = 0;
    // The cast to an unsigned byte stops bytes from 0x80 up from filling the higher bits with
    // ones. The bytes 44 AC (hex) give 0xAC44, or 44100.
    for (std::size_t i = 0; i < size; ++i)
        number |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])} << 8 * i;
    return number;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    // The first chunk follows the 12 bytes of RIFF, size and WAVE.
    for (std::size_t at = 12; at < file.size();) {
        const std::size_t size = NumberAt(file, at + 4, 4);
        // NumberAt has already shown that `at + 8` is within the file, so the subtraction cannot
        // wrap.
        if (size > file.size() - (at + 8)) throw Error("the WAV file is cut short");
        if (file.substr(at, 4) == name) return file.substr(at + 8, size);
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 + 1.
        at += 8 + size + size % 2;
    }
    throw Error("the WAV file has no '{}' chunk", name);
}

struct WavFormat {
    static constexpr std::uint32_t wholeNumbers = 1;
    static constexpr std::uint32_t floatingPoint = 3;
    static constexpr std::uint32_t extended = 0xFFFE;

    // The extended format keeps its real encoding at byte 24, in the first two bytes of the
    // subformat.
    explicit WavFormat(std::string_view chunk)
        : encoding(NumberAt(chunk, NumberAt(chunk, 0, 2) == extended ? 24 : 0, 2)),
          channels(NumberAt(chunk, 2, 2)),
          rate(NumberAt(chunk, 4, 4)),
          bits(NumberAt(chunk, 14, 2)) {
        const bool known = encoding == wholeNumbers ? bits % 8 == 0 && bits >= 8 && bits <= 32
                                                    : encoding == floatingPoint && bits == 32;
        if (!known) throw Error("expected uncompressed samples of 8 to 32 bits");
        if (channels < 1 || channels > 2) throw Error("expected mono or stereo, found {} channels", channels);
        if (rate < 1000 || rate > 384000) throw Error("expected 1000 to 384000 samples a second, found {}", rate);
    }

    // `index` counts single samples, not frames.
    std::int16_t Sample(std::string_view data, std::size_t index) const {
        const std::uint32_t stored = NumberAt(data, index * bits / 8, bits / 8);
        if (encoding == floatingPoint) return Quantise(std::bit_cast<float>(stored));
        // Only 8-bit samples are unsigned.
        return static_cast<std::int16_t>(bits == 8 ? (stored ^ 0x80) << 8 : stored >> (bits - 16));
    }

    std::uint32_t encoding;
    std::uint32_t channels;
    std::uint32_t rate;
    std::uint32_t bits;
};

}  // namespace

Waveform Waveform::FromWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw Error("expected a WAV file");
    }
    const WavFormat format(FindChunk(bytes, "fmt "));
    const std::string_view data = FindChunk(bytes, "data");
    // An incomplete frame at the end is dropped: 10 bytes of 16-bit stereo hold 2 frames.
    // WavFormat's checks rule out a divisor of 0.
    const std::size_t frames = data.size() / (format.channels * format.bits / 8);
    if (frames == 0) throw Error("the WAV file has no samples");

    Waveform waveform{static_cast<int>(format.rate)};
    waveform.samples.reserve(frames * 2);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        waveform.samples.push_back(format.Sample(data, frame * format.channels));
        // The frame's last sample: the right one in stereo, and in mono the same one again.
        waveform.samples.push_back(format.Sample(data, (frame + 1) * format.channels - 1));
    }
    return waveform;
}

std::int16_t Quantise(float sample) {
    // A NaN would pass through the clamp, and rounding it has no defined result.
    if (std::isnan(sample)) return 0;
    // 1 scales to 32768, one more than fits, and is clipped to 32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample * Waveform::fullScale, -32768.0f, 32767.0f)));
}

}  // namespace Engine
