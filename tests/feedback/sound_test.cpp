/*
 * Drives the game through its states and entities and listens at the audio sources of the meta
 * context. Music and growls are loops found by their clip, plain sounds share a single one-shot
 * source, and sounds with a place in the world come from a pool. The helpers turn these three into
 * values a test can compare, and the tests lower the limits in SoundConfig to make small numbers
 * of hits or crates decisive.
 */
#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "feedback/sound/sound_buttons.h"
#include "feedback/sound/sound_service.h"
#include "feedback/sound/sound_settings.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

class Sound : public GameTest {
protected:
    SoundService& Sounds() { return Service<SoundService>(); }
    // Null when no loop exists for the clip, so callers test the pointer before they ask whether
    // it plays.
    AudioSource* Music() { return Sounds().GetLoop(Config<SoundConfig>().gameMusic); }
    bool OneShotPlays() { return Meta().audioSource().oneShot->IsPlaying(); }
    /// Whether a plain one-shot has started since the last call.
    bool TakeOneShot() {
        const bool plays = OneShotPlays();
        // Stopping the source is what makes the next call report only a newer sound.
        Meta().audioSource().oneShot->Stop();
        return plays;
    }
    std::ptrdiff_t PositionedSounds() {
        // Counts active objects, not playing sources: a source counts until it is given back to
        // the pool.
        return std::ranges::count_if(Meta().audioSource().oneShot3DSources,
                                     [](const auto& source) { return source->Object().IsActive(); });
    }
    void BootToMenu() {
        Boot();
        RunSeconds(2);
    }
};

TEST_F(Sound, MusicFadesInWithTheMenuAndMakesWayForTheResultsJingle) {
    Boot();
    const SoundConfig& config = Config<SoundConfig>();
    const std::pair<const char*, Ref<AudioClip>> endings[] = {{"Failure true", config.gameOverDefeat},
                                                              {"Success false", config.gameOverSuccess},
                                                              {"Success true", config.gameOverPerfect}};
    for (const auto& [ending, jingle] : endings) {
        SCOPED_TRACE(ending);
        ASSERT_TRUE(Music() && Music()->IsPlaying());
        // Each round has to begin with a fresh fade, so the volume is still under half here and
        // reaches its full value only after musicFadeTime.
        EXPECT_LT(Music()->Volume(), config.musicVolume / 2);
        RunSeconds(config.musicFadeTime);
        EXPECT_FLOAT_EQ(Music()->Volume(), config.musicVolume);

        Command(fmt::format("SetGameState GameOver {}", ending));
        RunSteps();
        EXPECT_FALSE(Music()->IsPlaying());
        // The jingle is timed on the real clock, from the step that ended the game until the
        // one-shot source falls silent.
        const float start = GetRuntime().Time().RealNow();
        RunUntil([&] { return !OneShotPlays(); });
        EXPECT_NEAR(GetRuntime().Time().RealNow() - start, jingle->Length(), 0.05);
        Continue();
    }
    // Three rounds of music have reused one looping source and not added one each.
    EXPECT_EQ(Meta().audioSource().loopingSources.size(), 1);
}

TEST_F(Sound, TheToggleGoesRoundAlsoAfterBeingDisabledAndItsChoiceOutlastsARestart) {
    BootToMenu();
    // If enabling the button again made it handle a tap twice, the first tap would jump from on
    // straight to off.
    Object("SoundButton").SetActive(false);
    Object("SoundButton").SetActive(true);
    // The colour is passed as a pointer to member, so the image is compared with the button's own
    // setting. The state check shows that a tap on the button does not also start the game.
    const auto expect = [&](bool music, bool sound, Color ToggleSoundButton::*color) {
        EXPECT_EQ(Music() && Music()->IsPlaying(), music);
        // Drops whatever the tap or the boot left playing, so the next result is about the
        // explosion alone.
        TakeOneShot();
        Sounds().PlayClip(Config<SoundConfig>().explosion);
        EXPECT_EQ(TakeOneShot(), sound);
        EXPECT_EQ(Get<Image>("SoundButton").GetColor(), Get<ToggleSoundButton>("SoundButton").*color);
        EXPECT_EQ(State(), GameState::MainMenu);
    };
    expect(true, true, &ToggleSoundButton::onColor);
    Tap(PixelOf("SoundButton"));
    expect(false, true, &ToggleSoundButton::mediumColor);
    Tap(PixelOf("SoundButton"));
    expect(false, false, &ToggleSoundButton::offColor);
    // In the last position only the sound flag is stored as set, yet the music is silent too.
    EXPECT_FALSE(Service<Common::IStorageService>().GetBool("zq.musicDisabled"));
    EXPECT_TRUE(Service<Common::IStorageService>().GetBool("zq.soundDisabled"));

    Restart();
    BootToMenu();
    expect(false, false, &ToggleSoundButton::offColor);
    Tap(PixelOf("SoundButton"));
    expect(true, true, &ToggleSoundButton::onColor);
}

TEST_F(Sound, ThePositionedPoolGrowsAndGetsItsSourcesBackInScaledTime) {
    Boot();
    const Ref<AudioClip> clip = Config<SoundConfig>().explosion;
    // A reference, so it shows the pool as it grows.
    const auto& pool = Meta().audioSource().oneShot3DSources;
    // Two more sounds than there are sources, all started before any can end, force the pool to
    // grow.
    const std::ptrdiff_t many = std::ssize(pool) + 2;
    for (int i = 0; i < many; ++i) Sounds().PlayClipAtPoint(clip, {i, 0, 0});
    EXPECT_TRUE(pool.back()->IsPlaying());
    EXPECT_THAT(pool.back()->GetTransform().Position(), IsNear({many - 1, 0, 0}));

    // With time stopped, even more than the clip's length of real time gives no source back.
    GetRuntime().Time().SetScale(0);
    RunSeconds(clip->Length() + 0.1);
    EXPECT_EQ(PositionedSounds(), many);
    GetRuntime().Time().SetScale(1);
    RunSeconds(clip->Length() + 0.1);
    EXPECT_EQ(PositionedSounds(), 0);
    // The first source is free again, so it is taken and the size stays as it was.
    Sounds().PlayClipAtPoint(clip, {});
    EXPECT_TRUE(pool.front()->IsPlaying());
    EXPECT_EQ(std::ssize(pool), many);
}

TEST_F(Sound, KnocksAreThinnedOutAndAGrabbedPileRattles) {
    Config<SoundConfig>().maxObstacleHitDelay = 5;
    Config<SoundConfig>().minObstacleHits = 3;
    Config<SoundConfig>().minObstaclesToRattle = 2;
    Boot(R"(objects:
      - {name: A, use: templates/props/crate, at: [0, 50, 0]}
      - {name: B, use: templates/props/crate, at: [5, 50, 0]})");
    // Returns the positioned sounds active after the step, which may include one from an earlier
    // call that is still playing.
    const auto knock = [&](int times, float speed) {
        for (int i = 0; i < times; ++i) {
            Input().CreateEntity().AddCollision(&EntityNamed("A"), &EntityNamed("B"), CollisionEventType::Enter,
                                                {.velocity = {speed, 0, 0}});
        }
        RunSteps();
        return PositionedSounds();
    };
    // Slow knocks are not counted. If these five were, the next two would already pass the minimum
    // of 3.
    EXPECT_EQ(knock(5, 1), 0);
    EXPECT_EQ(knock(2, 5), 0);
    // Two and two make four fast knocks, enough for one sound.
    EXPECT_EQ(knock(2, 5), 1);
    // Once maxObstacleHitDelay has passed, a single knock is enough.
    RunSeconds(5.1);
    EXPECT_EQ(knock(1, 5), 1);
    // Lets the last knock's source go back to the pool, so the counts below are rattles only.
    RunSeconds(1);

    // A alone is a pile of one; B makes it the two that minObstaclesToRattle asks for.
    for (const auto& [name, rattles] : {std::pair{"A", 0}, {"B", 1}}) {
        EntityNamed(name).isGrabbed(true);
        RunSteps();
        EXPECT_EQ(PositionedSounds(), rattles);
    }
}

TEST_F(Sound, ASwipeRattlesOnlyEnoughObstacles) {
    for (const int crates : {1, 2}) {
        Restart();
        // With no clips for knocks, crates that bump into something add nothing to the count.
        Config<SoundConfig>().obstacleHits.clear();
        Config<SoundConfig>().minObstaclesToRattle = 2;
        std::string level =
            "objects: [{use: templates/track/straight_32, at: [0, 0, -4]}, {use: templates/player/player}";
        for (int i = 0; i < crates; ++i)
            level += fmt::format(", {{use: templates/props/crate, at: [0, 0.45, {}]}}", 4 + i);
        Boot(level + "]");
        RunSeconds(1);
        StartPlay();
        Swipe(PixelOf(Vector3(0, 0.2f, 3)), PixelOf(Vector3(0, 1.5f, 6)));
        RunSteps(2);
        // One crate gives 0 and two give 1.
        EXPECT_EQ(PositionedSounds(), crates - 1);
    }
}

TEST_F(Sound, AnExplosionSoundsAsItEndsButNotWhenItsEntityIsDestroyed) {
    Play("objects: []");
    for (const bool destroyed : {false, true}) {
        GameEntity& barrel = Game().CreateEntity();
        barrel.isExploding(true);
        RunSteps();
        EXPECT_FALSE(TakeOneShot());
        // Both ways end the explosion, but only the removed flag may sound. The cast gives both
        // branches the type void, as the conditional operator requires.
        destroyed ? barrel.Destroy() : void(barrel.isExploding(false));
        RunSteps();
        EXPECT_EQ(TakeOneShot(), !destroyed);
    }
}

TEST_F(Sound, ABossGrowlsFromItsAttackUntilItDiesOrItsLevelEnds) {
    Play(R"(objects:
      - name: Boss
        components:
          SceneObjectEntity:
          BossSoundBehaviour: {sounds: {idleLoop: sounds/enemies/boss_idle_loop, dead: sounds/enemies/boss_death}})");
    const auto growl = GetRuntime().Assets().Load<AudioClip>("sounds/enemies/boss_idle_loop");
    for (const bool dies : {true, false}) {
        EntityNamed("Boss").isAggro(true);
        RunFrames(2);
        ASSERT_TRUE(Sounds().GetLoop(growl));
        EXPECT_TRUE(Sounds().GetLoop(growl)->IsPlaying() && Music()->IsPlaying());
        EntityNamed("Boss").isDead(dies);
        RunFrames(2);
        // Only a death plays the one-shot and ends the growl at once. A living boss keeps growling
        // until Continue leaves the level.
        EXPECT_EQ(TakeOneShot(), dies);
        EXPECT_EQ(Sounds().GetLoop(growl) == nullptr, dies);
        Continue();
        EXPECT_FALSE(Sounds().GetLoop(growl));
    }
}

}  // namespace
}  // namespace Pevrane
