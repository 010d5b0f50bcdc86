/*
 * Translates game events into calls on SoundService. All systems but InitSoundSystem derive from
 * Sounding, which gets the service and the config by injection; they differ in the event they
 * react to, the entities they let through and the clip they choose. InitSoundSystem loads the
 * player's switches into the SoundConfig that the others consult. The music starts or goes on at
 * the main menu and pauses at game over.
 */
#include "feedback/sound/sound_system.h"

#include "common/utilities/scene_extensions.h"
#include "core/contacts/contact_systems.h"
#include "core/state/game_state_reactions.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "feedback/sound/sound_service.h"
#include "feedback/sound/sound_settings.h"

namespace Pevrane {
namespace {

/// Any kind of system, with what it takes to make a sound.
template <class Base>
class Sounding : public Base {
public:
    // Both pointers are null until injection has run, so a derived constructor must not use them.
    static void Describe(Description<Sounding>& type) { InjectAll(type, &Sounding::_sounds, &Sounding::_config); }

protected:
    using Base::Base;

    void PlayAt(const GameEntity& obstacle, const AudioClips& clips, float volume = 1) {
        // The sound is placed at the body's position, so an obstacle without a body stays silent.
        if (!obstacle.hasRigidBody() || !obstacle.rigidBody().value) return;
        _sounds->PlayClipAtPoint(Common::ZqEngineExtensions::GetRandom(clips), obstacle.rigidBody().value->Position(),
                                 volume);
    }

    SoundService* _sounds = nullptr;
    const SoundConfig* _config = nullptr;
};

class InitSoundSystem final : public System {
public:
    static void Describe(Description<InitSoundSystem>& type) {
        InjectAll(type, &InitSoundSystem::_config, &InitSoundSystem::_storage);
    }

    void Initialize() override { LoadSoundSettings(*_config, *_storage); }

private:
    SoundConfig* _config = nullptr;
    const Common::IStorageService* _storage = nullptr;
};

/// Thins out the knocks of a tumbling pile.
class ObstacleSoundSystem final : public Sounding<CollisionReactiveSystem> {
public:
    explicit ObstacleSoundSystem(Contexts& contexts) : Sounding(contexts, CollisionEventType::Enter) {}
    static void Describe(Description<ObstacleSoundSystem>& type) {
        // This Describe hides the one in Sounding, so the base has to be named here for _sounds
        // and _config to be injected.
        type.Base<Sounding>();
        type.Inject(&ObstacleSoundSystem::_timer);
    }

private:
    bool FilterDetectorEntity(GameEntity& entity) override { return entity.isObstacle() && !entity.isExploding(); }
    bool FilterColliderEntity(GameEntity& entity) override { return entity.isObstacle(); }

    // Plays a hit when the delay since the last sound is over or enough hits have been counted.
    // With a delay of 0.5 and a minimum of 3, after a sound at 10.0 the hits at 10.1 and 10.2 are
    // only counted, and the one at 10.3 sounds as the third. A sound starts both the count and the
    // delay anew.
    void Execute(InputEntity& contact, GameEntity& detector, GameEntity&) override {
        const Vector3 velocity = contact.collision().collision.velocity;
        if (dot(velocity, velocity) < _config->minSqrVelocityHit) return;
        ++_hits;
        const float now = _timer->SimulationTime();
        if (now <= _lastSoundTime + _config->maxObstacleHitDelay && _hits < _config->minObstacleHits) return;
        PlayAt(detector, _config->obstacleHits, _config->obstacleHitVolume);
        _hits = 0;
        _lastSoundTime = now;
    }

    const FrameTimer* _timer = nullptr;
    int _hits = 0;
    float _lastSoundTime = 0;
};

/// One bang, however many things blow up in a step.
class BangSystem : public Sounding<GameReaction> {
protected:
    using Sounding::Sounding;

private:
    void Execute(GameEntities) final {
        if (IsGameplay(_contexts)) _sounds->PlayClip(_config->explosion);
    }
};

// Reacts to the end of the exploding state, not to its start. The filter drops entities that are
// disabled or are exploding again.
class ExplosionSoundSystem final : public BangSystem {
public:
    explicit ExplosionSoundSystem(Contexts& contexts) : BangSystem(contexts, GameMatcher::Exploding.Removed()) {}

private:
    bool Filter(GameEntity& entity) override { return entity.isEnabled() && !entity.isExploding(); }
};

class RocketSoundSystem final : public BangSystem {
public:
    explicit RocketSoundSystem(Contexts& contexts) : BangSystem(contexts, GameMatcher::Ricochet) {}

private:
    bool Filter(GameEntity& entity) override { return entity.isRicochet() && entity.hasRocket(); }
};

class MusicSoundSystem final : public Sounding<EnterGameStateSystem> {
public:
    explicit MusicSoundSystem(Contexts& contexts) : Sounding(contexts, GameState::MainMenu) {}

private:
    // PlayLoop comes first, so that GetLoop has a source to find. After a game over that source
    // still holds the paused music, which goes on from there.
    void OnEnter(GameState) override {
        if (!_config->musicEnabled || !_config->enabled) return;
        _sounds->PlayLoop(_config->gameMusic);
        AudioSource* music = _sounds->GetLoop(_config->gameMusic);
        if (!music) return;
        // An earlier fade that is still running would keep writing the volume against the new one.
        KillTweens(*music);
        music->SetVolume(0);
        TweenProperty(*music, &AudioSource::Volume, &AudioSource::SetVolume, _config->musicVolume,
                      _config->musicFadeTime);
    }
};

class GameOverSoundSystem final : public Sounding<EnterGameStateSystem> {
public:
    explicit GameOverSoundSystem(Contexts& contexts) : Sounding(contexts, GameState::GameOver) {}

private:
    void OnEnter(GameState) override {
        // Pause leaves the clip on its source, unlike Stop, so the main menu can resume the music.
        _sounds->Pause(_config->gameMusic);
        _sounds->PlayClip(Jingle());
    }

    Ref<AudioClip> Jingle() const {
        if (ResultOf(_contexts) == GameResult::Failure) return _config->gameOverDefeat;
        return _contexts.meta.isPerfectLevel() ? _config->gameOverPerfect : _config->gameOverSuccess;
    }
};

// Counts all obstacles held at the moment, not just the newly grabbed ones. With a threshold of 3,
// a third obstacle rattles although two were already held, and so does each later step that brings
// another.
class GrabRattleSystem final : public Sounding<GameReaction> {
public:
    explicit GrabRattleSystem(Contexts& contexts) : Sounding(contexts, GameMatcher::Grabbed) {}

private:
    bool Filter(GameEntity& entity) override { return entity.isGrabbed() && entity.isObstacle(); }

    void Execute(GameEntities) override {
        if (_grabbed.count() >= _config->minObstaclesToRattle) PlayAt(*_grabbed.begin(), _config->obstacleRattle);
    }

    const GameGroup _grabbed = _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Grabbed, GameMatcher::Obstacle));
};

class SwipeRattleSystem final : public Sounding<GameReaction> {
public:
    explicit SwipeRattleSystem(Contexts& contexts) : Sounding(contexts, GameMatcher::ForceSwipeCasted) {}

private:
    // Plays one rattle for the whole swipe, at the last obstacle in the collection. With a
    // threshold of at least 1, last is set whenever the count is high enough.
    void Execute(GameEntities) override {
        if (!IsGameplay(_contexts) || !SwipeTakesEffect()) return;
        int count = 0;
        Ref<GameEntity> last;
        for (const Ref<GameEntity>& entity : _contexts.game.swipeablesAffectedByForce().collection) {
            // The collection can hold empty references and things that are no obstacles; neither
            // counts.
            if (!entity || !entity->isObstacle()) continue;
            ++count;
            last = entity;
        }
        if (count >= _config->minObstaclesToRattle) PlayAt(*last, _config->obstacleRattle);
    }

    // A cast counts only if there is a player under control and no confirmed grab. The has and is
    // tests come before the entity they guard is fetched.
    bool SwipeTakesEffect() const {
        GameContext& game = _contexts.game;
        if (!game.hasSwipeablesAffectedByForce() || !game.isForceSwipe()) return false;
        if (!game.isPlayer() || game.playerEntity()->isUncontrolled()) return false;
        return !game.isForceGrab() || !game.forceGrabEntity()->isConfirmedGrab();
    }
};

}  // namespace

SoundSystem::SoundSystem(Contexts& contexts) {
    // InitSoundSystem heads the list because MusicSoundSystem depends on the switches it loads.
    AddAll<InitSoundSystem, ObstacleSoundSystem, ExplosionSoundSystem, RocketSoundSystem, MusicSoundSystem,
           GameOverSoundSystem, GrabRattleSystem, SwipeRattleSystem>(contexts);
}

void SoundInstaller::InstallBindings(Container& container) {
    // The sound systems, buttons, windows and bosses get their SoundService pointer by injection
    // and rely on this binding.
    container.Bind<SoundService>();
}

}  // namespace Pevrane
