#pragma once

#include "engine/particles/emitter.h"
#include "engine/particles/particle.h"
#include "engine/scene/behaviour.h"

namespace Engine {

enum class ParticleSpace {
    World,  ///< particles stay behind when the object moves
    Local,  ///< they move, turn and scale with it
};
void Describe(EnumDescription<ParticleSpace>& type);

/// Emits and moves particles. It draws on a random source of its own, so effects never change the outcome of play.
/// The systems on the objects below it are parts of the same effect, and play, stop and clear along with it.
/// Deactivating it stops and clears it.
///
/// A Vector2 field is a range from which each particle picks. Lengths are in metres, or in canvas units on a canvas,
/// and grow with the object's scale.
class ParticleSystem final : public Behaviour {
public:
    static void Describe(Description<ParticleSystem>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Starts a run and keeps the live particles. A looping system that is already running just goes on, and an
    /// inactive one does nothing.
    void Play();
    /// Ends the run and lets the live particles finish.
    void Stop();
    void Clear();
    void StopAndClear();

    bool IsRunning() const { return _isRunning; }
    /// Whether it is running or still has particles.
    bool IsPlaying() const { return _isRunning || !_particles.empty(); }

    /// Oldest first. They may be changed; the span is good until the system is next stepped or cleared.
    std::span<Particle> Particles() { return _particles; }
    std::span<const Particle> Particles() const { return _particles; }
    Color ColorOf(const Particle& particle) const;
    ParticleSprite SpriteOf(const Particle& particle) const;

    float duration = 1;  ///< seconds of one run
    bool looping = false;
    bool prewarm = false;  ///< starts as if it had already run for a particle's lifetime
    float startDelay = 0;  ///< seconds
    bool playOnEnable = false;
    bool unscaledTime = false;
    ParticleSpace space = ParticleSpace::World;
    int maxParticles = 200;

    bool emitting = true;        ///< while it is off, the run goes on but nothing is born
    float rateOverTime = 0;      ///< particles per second
    float rateOverDistance = 0;  ///< particles per metre that the object moves
    std::vector<Burst> bursts;
    Emitter emitter;

    Vector2 lifetime{1};  ///< seconds
    Vector2 speed{1};     ///< per second
    Vector2 size{0.2f};
    Vector2 roll;               ///< degrees
    Vector2 spin;               ///< degrees per second
    std::vector<Color> colors;  ///< each particle takes one; white when there are none

    float gravity = 0;  ///< per second squared, down the world's y
    float drag = 0;     ///< per second: the speed falls to about a third in 1 / drag seconds
    float wander = 0;   ///< per second: a slow sway on top of the velocity

    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;  ///< multiplies the start colour
    float stretch = 0;       ///< seconds of travel by which a particle is lengthened along its velocity
    float tumble = 0;        ///< turns per second of a flat piece that flips over as it flies
    float nearFade = 0;      ///< metres from the viewer within which a particle fades, to nothing at a third of that
    ParticleShape shape = ParticleShape::Disc;
    ParticleBlend blend = ParticleBlend::Alpha;

    /// Set by whoever draws it on a canvas; the world's cameras then leave it out.
    bool drawnOnCanvas = false;

private:
    friend class ParticleWorld;

    template <class Action>
    void ForEffect(Action action);
    void BeginRun();
    void Step(float seconds);
    void Move(float seconds);
    void Run(float seconds);
    float BurstCount(float from, float to) const;
    void Emit(float count, Vector3 trail);
    Particle MakeParticle(Vector3 shift);
    float WorldScale() const;

    std::vector<Particle> _particles;
    RandomSource _random{0};
    Vector3 _lastPosition;
    float _runTime = 0;  ///< negative during the start delay
    float _owed = 0;     ///< the fraction of a particle that the rates have not yet paid out
    bool _isRunning = false;
    bool _isNewRun = false;  ///< not stepped since Play
};

}  // namespace Engine
