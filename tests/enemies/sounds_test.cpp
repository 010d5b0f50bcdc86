/*
 * Checks that a shot, a death cry and a body hitting the ground each sound once, by counting the
 * sources that are playing. Boot loads the level without starting play, which separates sounds
 * caused by loading from those of the game.
 */
#include "core/combat/pushes.h"
#include "enemies/enemy_test.h"
#include "enemies/views/enemy_sounds.h"
#include "engine/audio/audio_source.h"
#include "feedback/sound/sound_config.h"

namespace Pevrane {
namespace {

class EnemySoundTest : public EnemyTest {
protected:
    /// How many of these clips are sounding at a place in the world.
    std::ptrdiff_t Sounding(const std::vector<Ref<AudioClip>>& clips) {
        // A source counts only while it plays, so a pooled one that still holds an old clip is
        // left out.
        return std::ranges::count_if(Meta().audioSource().oneShot3DSources, [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && std::ranges::count(clips, source->Clip()) > 0;
        });
    }
    bool IsCrying() { return Meta().audioSource().pitchSource->IsPlaying(); }
};

TEST_F(EnemySoundTest, AShotADeathAndAFallAreEachHeardOnceAndLoadingIsSilent) {
    Boot(Level(R"(
  - use: templates/enemies/group
    children: [{use: templates/enemies/shooter, at: [0, 0, 10]}, {use: templates/enemies/sumo, at: [9, 0, 60]}])"));
    const EnemySounds& sounds = *Get<EnemySoundBehaviour>("Shooter").config;
    EXPECT_FALSE(IsCrying()) << "the sumo has just been given its resistance";

    StartPlay();
    ASSERT_TRUE(RunUntil([&] { return Sounding(sounds.shoot) > 0; }, 5));
    EXPECT_EQ(Sounding(sounds.shoot), 1);

    EntityNamed("Shooter").isDead(true);
    Hurl(EntityNamed("Shooter"), {0, 300, 200});
    RunSteps(2);
    EXPECT_TRUE(IsCrying());
    // The body is still in the air here. After the first contact a few more steps run, during
    // which further bones may land, and the count must stay at one.
    EXPECT_EQ(Sounding(sounds.obstacleHits), 0);
    ASSERT_TRUE(RunUntil([&] { return Sounding(sounds.obstacleHits) > 0; }, 5));
    RunSteps(3);
    EXPECT_EQ(Sounding(sounds.obstacleHits), 1);
}

}  // namespace
}  // namespace Pevrane
