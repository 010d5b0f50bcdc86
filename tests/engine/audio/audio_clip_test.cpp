/*
 * Checks how clips come to their samples, either read from WAV files or synthesised from recipes,
 * and how mistakes in them are reported. Synthesised sounds are judged by the strength of single
 * frequencies in a stretch of time instead of by exact samples. The last test applies general
 * limits to the clips that ship with the game.
 */
#include "engine/audio/sound_test.h"
#include "engine/audio/synthesis.h"

namespace Engine {
namespace {

using namespace std::string_view_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// The amplitude of one frequency in the left channel between two times.
float Strength(const Waveform& sound, float frequency, float from, float to) {
    // Summing against both cosine and sine makes the result independent of the phase. A sine of
    // amplitude A over N frames sums to a length of about A * N / 2, so the final factor 2 / N
    // gives back A.
    Vector2 sum;
    const auto rate = static_cast<float>(sound.rate);
    for (auto frame = static_cast<int>(from * rate); frame < static_cast<int>(to * rate); ++frame) {
        const float angle = 2 * pi * frequency * static_cast<float>(frame) / rate;
        // Samples are interleaved, so index 2 * frame is the left channel. The checked access
        // throws if the window reaches past the end of the sound.
        sum += Vector2(std::cos(angle), std::sin(angle)) * (sound.samples.at(2 * frame) / Waveform::fullScale);
    }
    return 2 * glm::length(sum) / ((to - from) * rate);
}

class AudioClipTest : public SoundTest {
protected:
    // Goes through a scene that uses the clip, because the error is wanted as a scene load would
    // give it.
    std::string ErrorOf(const std::string& path) {
        return LoadError(fmt::format("objects: [{{components: {{AudioSource: {{clip: {}}}}}}}]", path));
    }
};

TEST_F(AudioClipTest, ReadsWavFilesOfEachSampleSize) {
    // The suffix sv keeps the zero bytes, at which a plain literal would be cut off. All four
    // files hold a half and a value at or below the negative limit: in 8 bits 0xC0 is 192 - 128 =
    // 64 of 128, and in the float file -2 has to be clamped to -32768. Each mono sample comes out
    // twice, for left and right.
    WriteWav("8", "\xC0\x00"sv, 8000, 8);
    WriteWav("16", "\x00\x40\x00\x80"sv, 8000, 16);
    WriteWav("24", "\x11\x00\x40\x11\x00\x80"sv, 8000, 24);
    WriteWav("float", "\x00\x00\x00\x3F\x00\x00\x00\xC0"sv, 8000, 32, 3);
    for (const char* name : {"8", "16", "24", "float"}) {
        EXPECT_THAT(Clip(name).Samples()->samples, ElementsAre(16384, 16384, -32768, -32768)) << name;
        EXPECT_FLOAT_EQ(Clip(name).Length(), 2.0f / 8000);
    }
}

TEST_F(AudioClipTest, RefusesBadWavFiles) {
    WriteWav("packed", "1234", 8000, 4, 2);
    EXPECT_THAT(ErrorOf("packed"), AllOf(HasSubstr("packed.wav"), HasSubstr("uncompressed")));
    WriteWav("whole", "1234");
    const std::string whole = *ReadFile(content.Path() / "whole.wav");
    // Every shorter beginning of a good file must throw, from the empty one to the one that lacks
    // only its last byte.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Waveform::FromWav(whole.substr(0, size)), Error) << size;
    }
}

TEST_F(AudioClipTest, PlaysNotesAtTheirPitchAndTimeAndVariesThemBySpeed) {
    Write("tune", R"(AudioClip:
      tempo: 150
      beats: 4
      tracks: [{instrument: {tones: [{wave: Sine}]}, notes: A4 - | . C#5+Bb3, until: 4}])");
    const Waveform& tune = *Clip("tune").Samples();
    // At tempo 150 a beat lasts 0.4 seconds, so 4 beats make 1.6. The sign for each step lasts
    // 0.2: A4 is held to 0.4, silence follows to 0.6, the chord sounds to 0.8, and then the row
    // starts again. The bar line takes no time, and the windows keep clear of the edges.
    EXPECT_FLOAT_EQ(Clip("tune").Length(), 1.6f);
    EXPECT_GT(Strength(tune, 440, 0.25f, 0.39f), 0.2f);
    EXPECT_LT(Strength(tune, 440, 0.45f, 0.59f), 0.01f);
    EXPECT_GT(Strength(tune, 554.4f, 0.61f, 0.79f), 0.2f);
    EXPECT_GT(Strength(tune, 233.1f, 0.61f, 0.79f), 0.2f);
    EXPECT_GT(Strength(tune, 440, 0.85f, 1.15f), 0.2f) << "the notes go round";

    Write("quick", "AudioClip: {like: tune, vary: {speed: 2}}");
    // Double speed halves the length and raises the pitch by an octave, from 440 to 880.
    EXPECT_FLOAT_EQ(Clip("quick").Length(), 0.8f);
    EXPECT_GT(Strength(*Clip("quick").Samples(), 880, 0.02f, 0.19f), 0.2f);
}

TEST_F(AudioClipTest, FiltersKeepTheirOwnPartOfTheSpectrum) {
    const std::pair<std::string, std::vector<bool>> cases[] = {
        {"lowPass: 200", {true, false, false}},
        {"bands: [1000], resonance: 20", {false, true, false}},
        {"highPass: 20000", {false, false, true}},
    };
    int index = 0;
    for (const auto& [filter, kept] : cases) {
        const std::string name = fmt::format("filtered{}", index++);
        Write(name, fmt::format("AudioClip: {{length: 0.3, tones: [{{pitch: 100, {0}}}, {{pitch: 1000, {0}}}, "
                                "{{pitch: 10000, {0}}}]}}",
                                filter));
        const auto isKept = [&](float frequency) {
            return Strength(*Clip(name).Samples(), frequency, 0.1f, 0.2f) > 0.1f;
        };
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::vector{isKept(100), isKept(1000), isKept(10000)}), kept) << filter;
    }
}

TEST_F(AudioClipTest, AChangeToAnInstrumentMakesTheBakedSoundStale) {
    options.sound = false;
    // The text of the clip is the same in each call and only the instrument it names differs, so a
    // changed fingerprint must come from the instrument.
    const auto fingerprintWith = [&](int pitch) {
        Restart();
        Write("beep", fmt::format("Instrument: {{tones: [{{pitch: {}}}]}}", pitch));
        Write("tune", "AudioClip: {length: 1, tracks: [{instrument: beep, notes: C4}]}");
        return Fingerprint(Clip("tune"), {});
    };
    EXPECT_EQ(fingerprintWith(1), fingerprintWith(1));
    EXPECT_NE(fingerprintWith(1), fingerprintWith(2));
}

TEST_F(AudioClipTest, BadRecipesFailAtTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"{length: 1}", "expected 'tones'"},
        {"{tones: [{pitch: 440}]}", "expected a 'length'"},
        {"{length: 1, tracks: [{instrument: sounds/instruments/bell, notes: C4 H4}]}", "found 'H4'"},
        {"{length: 1, tracks: [{instrument: sounds/instruments/bell, notes: C4 . -}]}", "a note before '-'"},
        {"{length: 1, tracks: [{instrument: sounds/instruments/bell, until: 4}]}", "at least one note"},
        {"{like: sounds/ui/tap, level: 0.1}", "can only 'vary'"},
    };
    int index = 0;
    for (const auto& [recipe, message] : cases) {
        const std::string name = fmt::format("bad{}", index++);
        Write(name, "AudioClip: " + recipe);
        EXPECT_THAT(ErrorOf(name), AllOf(HasSubstr(name + ".yaml:1:"), HasSubstr(message)));
    }
}

TEST_F(AudioClipTest, TheGamesSoundsAreAudibleUnclippedAndWithoutAClickAtTheirEnds) {
    const std::vector<std::string> paths = GetRuntime().Assets().List("sounds");
    // Without this an empty list would let the loop pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const Ref<AudioClip> clip = GetRuntime().Assets().Load(path).As<AudioClip>();
        // The folder also holds assets that are not clips, such as instruments.
        if (!clip) continue;
        const std::vector<std::int16_t>& samples = clip->Samples()->samples;
        const auto [least, most] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(-least, most), AllOf(testing::Gt(8000), testing::Lt(32000))) << path;
        // A seamless clip is followed by its own start, so the step is measured from the left
        // sample of its last frame. Any other clip starts out of silence, which is 0.
        const int before = clip->seamless ? samples[samples.size() - 2] : 0;
        EXPECT_LT(std::abs(samples.front() - before), 600) << path;
        if (!clip->seamless) {
            EXPECT_EQ(samples.back(), 0) << path;
        }
    }
}

}  // namespace
}  // namespace Engine
