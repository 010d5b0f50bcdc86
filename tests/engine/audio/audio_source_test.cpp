/*
 * Plays a clip of constant level through the mixer and compares the output with gains worked out
 * by hand. Since the clip never varies, the level heard is the product of the volumes and the gain
 * by distance, and any gap or click shows up at once. A frame yields 800 samples per channel at
 * 48000 a second. The last fixture swaps in a platform that refuses sound, to check that playback
 * still keeps time.
 */
#include "engine/audio/audio_world.h"
#include "engine/audio/sound_test.h"

namespace Engine {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::HasSubstr;

class AudioSourceTest : public SoundTest {
protected:
    /// A source whose clip stays at a quarter of full scale for a tenth of a second.
    AudioSource& Source(std::string_view fields = "") {
        // The byte 0xA0 is 160, and (160 - 128) / 128 is 0.25. 2400 samples at 24000 a second last
        // 0.1 seconds, or 6 frames.
        WriteWav("level", std::string(2400, '\xA0'), 24000);
        Load(fmt::format("objects: [{{name: Source, components: {{AudioSource: {{clip: level, {}}}}}}}]", fields));
        return Get<AudioSource>("Source");
    }

    /// The left channel of the next frames.
    std::vector<float> Listen(int frames) {
        std::vector<float> heard;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // Has to be read after each frame, because it covers the latest frame and not all that
            // was played.
            const std::span<const float> samples = GetPlatform().Samples();
            for (std::size_t left = 0; left < samples.size(); left += 2) heard.push_back(samples[left]);
        }
        return heard;
    }

    /// Left and right, once a change has taken effect.
    Vector3 Settled() {
        RunFrames(2);
        const std::span<const float> last = GetPlatform().Samples().last(2);
        return {last[0], last[1], 0};
    }

    AudioWorld& World() { return GetRuntime().Get<AudioWorld>(); }
};

TEST_F(AudioSourceTest, AScheduledClipStartsOnItsSampleAndLastsAsItsPitchSays) {
    AudioSource& source = Source("pitch: 2");
    GetRuntime().Time().SetScale(0);
    World();
    RunFrames(3);
    source.PlayAt(World().Now() + 1234.0 / 48000);
    EXPECT_TRUE(source.IsPlaying());

    std::vector<float> expected(4800);
    // At pitch 2 the clip of 24000 a second advances one sample for each output sample, so it
    // fills exactly 2400 of them. It starts within a frame, which shows that scheduling is finer
    // than frames, and the stopped game time does not hold it up.
    std::fill_n(expected.begin() + 1234, 2400, 0.25f);
    EXPECT_EQ(Listen(6), expected);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopHasNoGapAndEndsWithoutAClickWhenDeactivated) {
    AudioSource& source = Source("loop: true, playOnEnable: true, pitch: 1.3");
    // 20 frames pass the seam about four times, as a round lasts 0.1 / 1.3 seconds, and the uneven
    // pitch puts reading positions between samples.
    EXPECT_THAT(Listen(20), Each(0.25f));

    source.Object().SetActive(false);
    // Playing while inactive must have no effect, or the source would still count as playing
    // below.
    source.Play();
    const std::vector<float> end = Listen(1);
    EXPECT_NEAR(end.front(), 0.25f, 0.002f);
    EXPECT_EQ(end.back(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OverlappingClipsAddUpUnderTheVolumesAndNeverClip) {
    AudioSource& source = Source("loop: true, playOnEnable: true, pitch: 0.1");
    source.PlayOnce(*source.Clip(), 0.5f);
    // The loop gives 0.25 and the single sound half of that, together 0.375. The volumes then
    // scale the sum by 0.8 * 0.5 = 0.4, to 0.15.
    EXPECT_THAT(Settled(), IsNear({0.375f, 0.375f, 0}));
    source.SetVolume(0.8f);
    World().SetVolume(0.5f);
    EXPECT_THAT(Settled(), IsNear({0.15f, 0.15f, 0}));
    source.SetMuted(true);
    EXPECT_THAT(Settled(), IsNear({0, 0, 0}));

    source.SetMuted(false);
    // At pitch 1 the short sounds end after 6 frames, so the first 8 frames hold the flood at its
    // limit of 1 and the next 8 only the loop, at 0.25 * 0.4 = 0.1.
    source.SetPitch(1);
    for (int count = 0; count < 2 * Mixer::voiceCount; ++count) source.PlayOnce(*source.Clip());
    EXPECT_NEAR(std::ranges::max(Listen(8)), 1, 0.0001f);
    EXPECT_THAT(Listen(8).back(), FloatNear(0.1f, 0.001f)) << "the loop outlasts a flood of short sounds";
}

TEST_F(AudioSourceTest, APlacedSourceFadesWithDistanceAndComesFromItsSide) {
    AudioSource& source = Source("loop: true, playOnEnable: true, reach: {blend: 1, near: 2, far: 10}");
    Load("objects: [{name: Ears, turn: [0, 90, 0], components: {AudioListener: }}]");
    using enum SoundReach::RollOff;
    // The ears face along x, so a source at z = -2 is on their right. Inverse gives near /
    // distance, 2 / 4 = 0.5, and stops falling at far with 2 / 10 = 0.2. Linear gives (10 - 4) /
    // (10 - 2) = 0.75 and reaches 0 at far.
    const std::tuple<SoundReach::RollOff, Vector3, Vector3> cases[] = {
        {Inverse, {0, 0, 0}, {1, 1, 0}},        {Inverse, {4, 0, 0}, {0.5f, 0.5f, 0}},
        {Inverse, {50, 0, 0}, {0.2f, 0.2f, 0}}, {Inverse, {0, 0, -2}, {0.3f, 1, 0}},
        {Linear, {4, 0, 0}, {0.75f, 0.75f, 0}}, {Linear, {50, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [rollOff, place, gain] : cases) {
        source.reach.rollOff = rollOff;
        source.GetTransform().SetPosition(place);
        EXPECT_THAT(Settled(), IsNear(gain * 0.25f)) << testing::PrintToString(place);
    }
}

TEST_F(AudioSourceTest, PausesKeepThePlaceInTheClipWhetherOrNotAnybodyListens) {
    for (const bool sound : {true, false}) {
        Restart();
        options.sound = sound;
        AudioSource& source = Source("playOnEnable: true");
        // The clip lasts 6 frames, and only those outside the two pauses count: 2 here, 3 after
        // resuming and 1 more to end it.
        RunFrames(2);
        source.Pause();
        RunFrames(20);
        EXPECT_FALSE(source.IsPlaying());

        source.Play();
        GetPlatform().Send({InputEvent::Kind::Paused});
        RunFrames(20);
        GetPlatform().Send({InputEvent::Kind::Resumed});
        RunFrames(3);
        EXPECT_TRUE(source.IsPlaying()) << sound;
        RunFrames();
        EXPECT_FALSE(source.IsPlaying()) << sound;
        EXPECT_EQ(GetPlatform().Samples().empty(), !sound);
    }
}

class NoSoundDeviceTest : public AudioSourceTest {
    struct Deaf : WindowlessPlatform {
        using WindowlessPlatform::WindowlessPlatform;
        bool SetSoundSource(SoundSource) override { return false; }
    };

    std::unique_ptr<WindowlessPlatform> MakePlatform() override { return std::make_unique<Deaf>(options); }
};

TEST_F(NoSoundDeviceTest, SaysSoOnceAndKeepsTime) {
    AudioSource& source = Source("playOnEnable: true");
    source.PlayOnce(*source.Clip());
    RunFrames(30);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(World().Now(), 0.5);
    // Two sounds were started, yet exactly one warning may appear.
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
}  // namespace Engine
