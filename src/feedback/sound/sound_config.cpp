/*
 * Lists the fields of the three sound records by name, with the limits of their numbers. Sound
 * systems, buttons and SoundService read the values as they play. The clips are not marked as
 * required, which fits SoundService, as it skips a missing one.
 */
#include "feedback/sound/sound_config.h"

#include "engine/audio/audio_clip.h"

namespace Pevrane {

void SoundConfig::Describe(Description<SoundConfig>& type) {
    // These two are live state as well as tuning: LoadSoundSettings overwrites them with a saved
    // choice, and ToggleSoundButton changes them during play.
    type.Field("enabled", &SoundConfig::enabled);
    type.Field("musicEnabled", &SoundConfig::musicEnabled);
    type.Field("gameMusic", &SoundConfig::gameMusic);
    type.Field("musicFadeTime", &SoundConfig::musicFadeTime).AtLeast(0);
    type.Field("musicVolume", &SoundConfig::musicVolume).Range(0, 1);
    type.Field("buttonClick", &SoundConfig::buttonClick);
    type.Field("purchase", &SoundConfig::purchase);
    type.Field("gameOverDefeat", &SoundConfig::gameOverDefeat);
    type.Field("gameOverSuccess", &SoundConfig::gameOverSuccess);
    type.Field("gameOverPerfect", &SoundConfig::gameOverPerfect);
    type.Field("newSkin", &SoundConfig::newSkin);
    type.Field("forceSwipe", &SoundConfig::forceSwipe);
    type.Field("forceFrenzy", &SoundConfig::forceFrenzy);
    type.Field("forceGrab", &SoundConfig::forceGrab);
    type.Field("grabTurnOnTime", &SoundConfig::grabTurnOnTime).AtLeast(0);
    type.Field("footsteps", &SoundConfig::footsteps);
    // Above rules out zero too, a pitch at which a clip would make no progress.
    type.Field("pitchRangeSteps", &SoundConfig::pitchRangeSteps).Above(0);
    type.Field("timeBetweenSteps", &SoundConfig::timeBetweenSteps).AtLeast(0);
    type.Field("playerDamaged", &SoundConfig::playerDamaged);
    type.Field("obstacleHits", &SoundConfig::obstacleHits);
    // Compared with the squared length of the contact velocity, which saves a square root: 4
    // stands for 2 m/s.
    type.Field("minSqrVelocityHit", &SoundConfig::minSqrVelocityHit).AtLeast(0);
    type.Field("obstacleHitVolume", &SoundConfig::obstacleHitVolume).Range(0, 1);
    type.Field("maxObstacleHitDelay", &SoundConfig::maxObstacleHitDelay).AtLeast(0);
    // At 0 or 1 no hit waits for the delay, since ObstacleSoundSystem counts the current hit
    // before it compares.
    type.Field("minObstacleHits", &SoundConfig::minObstacleHits).AtLeast(0);
    type.Field("obstacleRattle", &SoundConfig::obstacleRattle);
    // With 0 the rattle systems would go on with no obstacle at all, yet they need one to give the
    // sound its position.
    type.Field("minObstaclesToRattle", &SoundConfig::minObstaclesToRattle).AtLeast(1);
    type.Field("explosion", &SoundConfig::explosion);
    type.Field("bridgeOpen", &SoundConfig::bridgeOpen);
    type.Field("doorOpen", &SoundConfig::doorOpen);
    type.Field("doorDelay", &SoundConfig::doorDelay).AtLeast(0);
    type.Field("coinPick", &SoundConfig::coinPick);
    type.Field("coinBurst", &SoundConfig::coinBurst);
    type.Field("combo", &SoundConfig::combo);
}

void EnemySounds::Describe(Description<EnemySounds>& type) {
    type.Field("obstacleHits", &EnemySounds::obstacleHits);
    type.Field("minSqrVelocityHit", &EnemySounds::minSqrVelocityHit).AtLeast(0);
    type.Field("damaged", &EnemySounds::damaged);
    type.Field("damagedPitch", &EnemySounds::damagedPitch).Above(0);
    type.Field("shoot", &EnemySounds::shoot);
    type.Field("punch", &EnemySounds::punch);
}

void BossSounds::Describe(Description<BossSounds>& type) {
    // Adds the fields common to all enemies, which this list would otherwise lack.
    type.Base<EnemySounds>();
    type.Field("idleLoop", &BossSounds::idleLoop);
    type.Field("dead", &BossSounds::dead);
}

}  // namespace Pevrane
