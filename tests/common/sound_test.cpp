/*
 * Checks loudness conversion, fades between clips and the timing of repeated sounds. LoadPlayer
 * writes two short tones and builds a player whose source has volume 0.8, so a fade has to work
 * from that volume and not from 1. Most tests read the sources after some simulated time, while
 * the repeat test listens to the samples the platform puts out.
 */
#include "common/framework_test.h"
#include "common/sound/loudness.h"
#include "common/sound/sound_player.h"
#include "engine/audio/audio_clip.h"

namespace Pevrane::Common {
namespace {

class SoundTest : public FrameworkTest {
protected:
    SoundPlayer& LoadPlayer(std::string_view fields) {
        Write("beep", "AudioClip: {length: 0.2, tones: [{pitch: 440}]}");
        Write("boop", "AudioClip: {length: 0.2, tones: [{pitch: 220}]}");
        // After formatting, the given fields stand between the braces of SoundPlayer; an empty
        // text leaves its defaults.
        Load(fmt::format("objects: [{{name: P, components: {{AudioSource: {{volume: 0.8}}, SoundPlayer: {{{}}}}}}}]",
                         fields));
        RunFrames();
        return Get<SoundPlayer>("P");
    }
    Ref<AudioClip> Clip(std::string_view path) { return GetRuntime().Assets().Load<AudioClip>(path); }
};

TEST_F(SoundTest, LoudnessConvertsToVolumeAndBack) {
    AudioSource& source = LoadPlayer("").Audio();
    // Half as loud means 10 dB less, and 10 to the power of -10/20 is 0.31623.
    EXPECT_NEAR(Loudness::SetLoudness(source, 0.5f), 0.31623f, 1e-4f);
    EXPECT_NEAR(Loudness::GetLoudness(source), 0.5f, 1e-5f);
    // Negative loudness is held at silence.
    EXPECT_EQ(Loudness::SetLoudness(source, -1), 0);
    Loudness::SetListener(0.25f);
    EXPECT_NEAR(Loudness::Listener(), 0.25f, 1e-5f);
}

TEST_F(SoundTest, ACrossFadeHandsTheWholeVolumeOver) {
    Sound& sound = LoadPlayer("");
    sound.PlayLoop(Clip("beep"));
    sound.CrossFade(Clip("boop"), 1);
    RunSeconds(0.25);
    // A quarter of the way through, the old clip has given up a quarter of 0.8 and the new one has
    // gained it, so the two add up to 0.8 throughout.
    EXPECT_NEAR(sound.Audio().Volume(), 0.6f, 0.02f);
    EXPECT_NEAR(sound.NextAudio().Volume(), 0.2f, 0.02f);

    // The first round fades back while the fade above is still running. The second has no duration
    // and no time to run, so its change must be complete at once. Either way Audio must end up as
    // the source with the new clip.
    for (const auto& [clip, time] : {std::pair{"beep", 0.5f}, {"boop", 0.0f}}) {
        sound.CrossFade(Clip(clip), time);
        RunSeconds(time * 2);
        EXPECT_EQ(sound.Audio().Clip(), Clip(clip));
        EXPECT_NEAR(sound.Audio().Volume(), 0.8f, 1e-4f);
        EXPECT_TRUE(sound.Audio().IsPlaying() && !sound.Audio().IsMuted() && !sound.NextAudio().IsPlaying());
    }

    sound.FadeOut(1);
    RunSeconds(0.25);
    // The fade starts gently: 0.8 * (1 - 0.25 * 0.25) is 0.75, where a straight line would give
    // 0.6.
    EXPECT_NEAR(sound.Audio().Volume(), 0.75f, 0.02f);
}

TEST_F(SoundTest, RepeatsStartOnTheSampleAndRotateThroughTheSources) {
    options.sound = true;
    SoundPlayer& player = LoadPlayer("sounds: [beep], bufferSize: 3");
    // Beeps are due at 0.6, 1.11, 1.62 and 2.13 seconds, and the 135 frames below last 2.25, so
    // there are four.
    player.Repeat(0.51, 0.6);
    std::vector<int> onsets;
    // Begins as a long silence, so that the first beep counts as an onset.
    int silence = Platform::sampleRate;
    for (int frame = 0, sample = 0; frame < 135; ++frame) {
        RunFrames();
        // Steps by two because the channels alternate, and counts samples across frames.
        for (std::size_t i = 0; i < GetPlatform().Samples().size(); i += 2, ++sample) {
            const bool sounds = std::abs(GetPlatform().Samples()[i]) > 0.01f;
            // A tone passes through zero all the time, so only a sound after more than 2000 quiet
            // samples counts as a new beep.
            if (sounds && silence > 2000) onsets.push_back(sample);
            silence = sounds ? 0 : silence + 1;
        }
    }
    ASSERT_EQ(onsets.size(), 4u);
    // 0.51 seconds is not a whole number of frames, so starts tied to frames would miss the
    // tolerance of one sample.
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(onsets[i] - onsets[i - 1], 0.51 * Platform::sampleRate, 1);
    // Four beeps over three sources leave the player at index 1, as 4 leaves 1 by 3.
    EXPECT_EQ(&player.Audio(), player.AudioList()[1].Get());
}

TEST_F(SoundTest, AClosingClipFollowsOnceAndPitchesVary) {
    SoundPlayer& player = LoadPlayer("sounds: [beep], endSounds: [boop], pitchVariation: 0.1");
    player.Play(false);
    player.End();
    // Each clip lasts about 0.2 seconds. At 0.3 the closing one is sounding, and at 0.55 both are
    // over, so it has played only once.
    RunSeconds(0.3);
    EXPECT_TRUE(player.IsPlaying());
    RunSeconds(0.25);
    EXPECT_FALSE(player.IsPlaying());

    std::vector<float> pitches(200);
    std::ranges::generate(pitches, [&] { return player.RandomPitch(); });
    // A variation of 0.1 allows pitches from 0.9 to 1.1, and 200 draws must come within 0.01 of
    // both ends.
    EXPECT_NEAR(std::ranges::min(pitches), 0.905f, 0.005f);
    EXPECT_NEAR(std::ranges::max(pitches), 1.095f, 0.005f);
}

}  // namespace
}  // namespace Pevrane::Common
