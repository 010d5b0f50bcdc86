/*
 * Gives the sound tests a scene fixture with the audio types registered and sound switched on,
 * along with helpers to load a clip and to write WAV files byte by byte.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "support/scene_test.h"

namespace Engine {

class SoundTest : public SceneTest {
protected:
    SoundTest() {
        RegisterAudioTypes(types);
        options.sound = true;
    }

    AudioClip& Clip(std::string_view path) { return *GetRuntime().Assets().Load<AudioClip>(path); }

    /// Writes a mono WAV file whose samples are the bytes of `data`.
    void WriteWav(const std::string& path, std::string_view data, int rate = 48000, int bits = 8, int encoding = 1) {
        // Takes the lowest bytes of the value, which matches the byte order of WAV only on a
        // little-endian machine.
        const auto number = [](std::size_t value, std::size_t size) {
            return std::string(reinterpret_cast<const char*>(&value), size);
        };
        // The LIST chunk has an odd length of 3 and so a padding byte, which a reader must skip to
        // find the format. The 48 bytes besides the data are 4 + 12 + 24 + 8.
        WriteFile(
            content.Path() / (path + ".wav"),
            fmt::format("RIFF{}WAVELIST{}odd?fmt {}{}{}{}{}{}{}data{}{}", number(data.size() + 48, 4), number(3, 4),
                        number(16, 4), number(encoding, 2), number(1, 2), number(rate, 4), number(rate * bits / 8, 4),
                        number(bits / 8, 2), number(bits, 2), number(data.size(), 4), data));
    }
};

}  // namespace Engine
