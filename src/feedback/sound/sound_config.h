#pragma once

#include "engine/assets/record.h"
#include "engine/math/vector.h"
#include "generated/engine_names.h"

namespace Engine {
class AudioClip;
}

namespace Pevrane {

using AudioClips = std::vector<Ref<AudioClip>>;

class SoundConfig final : public Record {
public:
    static void Describe(Description<SoundConfig>& type);

    // The player's own choice replaces these two.
    bool enabled = false;
    bool musicEnabled = false;

    Ref<AudioClip> gameMusic;
    float musicFadeTime = 0;  ///< seconds
    float musicVolume = 0;

    Ref<AudioClip> buttonClick;
    Ref<AudioClip> purchase;
    Ref<AudioClip> gameOverDefeat;
    Ref<AudioClip> gameOverSuccess;
    Ref<AudioClip> gameOverPerfect;
    Ref<AudioClip> newSkin;

    AudioClips forceSwipe;
    Ref<AudioClip> forceFrenzy;
    Ref<AudioClip> forceGrab;
    float grabTurnOnTime = 0;  ///< seconds

    AudioClips footsteps;
    Vector2 pitchRangeSteps{1};  ///< lowest and highest
    float timeBetweenSteps = 0;  ///< seconds
    AudioClips playerDamaged;

    AudioClips obstacleHits;
    float minSqrVelocityHit = 0;  ///< (m/s)²; slower contacts are silent
    float obstacleHitVolume = 0;
    float maxObstacleHitDelay = 0;  ///< real seconds after a hit sound in which further hits are only counted
    int minObstacleHits = 0;        ///< that many counted hits sound without waiting
    AudioClips obstacleRattle;
    int minObstaclesToRattle = 1;

    Ref<AudioClip> explosion;
    Ref<AudioClip> bridgeOpen;
    Ref<AudioClip> doorOpen;
    float doorDelay = 1;  ///< seconds
    Ref<AudioClip> coinPick;
    Ref<AudioClip> coinBurst;
    AudioClips combo;  ///< one for each combo level; the last serves the levels beyond
};

/// The voice of one kind of enemy.
class EnemySounds : public Record {
public:
    static void Describe(Description<EnemySounds>& type);

    AudioClips obstacleHits;
    float minSqrVelocityHit = 0;  ///< (m/s)²; slower contacts are silent
    AudioClips damaged;
    float damagedPitch = 1;
    AudioClips shoot;
    AudioClips punch;
};

class BossSounds final : public EnemySounds {
public:
    static void Describe(Description<BossSounds>& type);

    Ref<AudioClip> idleLoop;
    Ref<AudioClip> dead;
};

}  // namespace Pevrane
