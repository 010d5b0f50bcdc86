/*
 * Simulates the particles of one system and turns them into sprites. Play only marks a new run;
 * ParticleWorld then calls Step, which sets the run up on its first call, moves and culls the live
 * particles, and lets Run advance the clock and work out the births. Run hands these to Emit,
 * which fills the free room with what MakeParticle returns. ColorOf and SpriteOf read the result
 * without changing it. Play, Stop and Clear also reach the systems on the objects below.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particle_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr float prewarmStep = 0.1f;  // seconds
/// Keeps a tumbling piece from vanishing when it is seen edge on.
constexpr float thinnestTumble = 0.15f;

float Pick(RandomSource& random, Vector2 range) {
    return random.Range(range.x, range.y);
}

Vector3 Sway(const Particle& particle) {
    const float age = particle.age;
    const float phase = particle.phase;
    return {std::sin(2.3f * age + phase), 0.5f * std::sin(1.7f * age + 3 * phase), std::cos(1.9f * age + 2 * phase)};
}

}  // namespace

void Describe(EnumDescription<ParticleShape>& type) {
    type.Values({"Disc", "Ring", "Streak", "Square", "Star"});
}

void Describe(EnumDescription<ParticleBlend>& type) {
    type.Values({"Alpha", "Additive"});
}

void Describe(EnumDescription<ParticleSpace>& type) {
    type.Values({"World", "Local"});
}

void ParticleSystem::Describe(Description<ParticleSystem>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("duration", &ParticleSystem::duration).Range(0.01, 3600);
    type.Field("looping", &ParticleSystem::looping);
    type.Field("prewarm", &ParticleSystem::prewarm);
    type.Field("startDelay", &ParticleSystem::startDelay).AtLeast(0);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("unscaledTime", &ParticleSystem::unscaledTime);
    type.Field("space", &ParticleSystem::space);
    type.Field("maxParticles", &ParticleSystem::maxParticles).Range(1, 10000);
    type.Field("emitting", &ParticleSystem::emitting);
    type.Field("rateOverTime", &ParticleSystem::rateOverTime).AtLeast(0);
    type.Field("rateOverDistance", &ParticleSystem::rateOverDistance).AtLeast(0);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Field("emitter", &ParticleSystem::emitter);
    type.Field("lifetime", &ParticleSystem::lifetime).Range(0.01, 600);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size).AtLeast(0);
    type.Field("roll", &ParticleSystem::roll);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag).AtLeast(0);
    type.Field("wander", &ParticleSystem::wander).AtLeast(0);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.Field("stretch", &ParticleSystem::stretch).AtLeast(0);
    type.Field("tumble", &ParticleSystem::tumble).AtLeast(0);
    type.Field("nearFade", &ParticleSystem::nearFade).AtLeast(0);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("blend", &ParticleSystem::blend);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
    type.Method("StopAndClear", &ParticleSystem::StopAndClear);
}

void ParticleSystem::OnEnable() {
    auto& world = GetRuntime().Get<ParticleWorld>();
    world._systems.push_back(this);
    _random = RandomSource(world._seeds.Bits());
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    std::erase(GetRuntime().Get<ParticleWorld>()._systems, this);
    _isRunning = false;
    _particles.clear();
}

template <class Action>
void ParticleSystem::ForEffect(Action action) {
    Object().ForEachObject([&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) action(*system);
        }
    });
}

void ParticleSystem::Play() {
    ForEffect([](ParticleSystem& system) { system.BeginRun(); });
}

void ParticleSystem::Stop() {
    ForEffect([](ParticleSystem& system) { system._isRunning = false; });
}

void ParticleSystem::Clear() {
    ForEffect([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::BeginRun() {
    // A run that does not loop starts over from its delay, while the particles of the earlier one
    // live on.
    if (!Object().IsActive() || !IsEnabled() || (looping && _isRunning)) return;
    // Emit keeps to maxParticles, so with this room set aside births cause no reallocation unless
    // the limit is raised later.
    _particles.reserve(static_cast<std::size_t>(maxParticles));
    _runTime = -startDelay;
    _owed = 0;
    _isRunning = _isNewRun = true;
}

// A run begins in its first step and not in Play, so the object may still be put in its place after Play.
void ParticleSystem::Step(float seconds) {
    // The flag is cleared before the prewarm steps call Step again, so they do not prewarm in
    // turn. Taking the position here keeps a move made since Play out of the trail.
    if (std::exchange(_isNewRun, false)) {
        _lastPosition = GetTransform().Position();
        const int steps = prewarm ? static_cast<int>(std::max(lifetime.x, lifetime.y) / prewarmStep) : 0;
        for (int step = 0; step < steps; ++step) Step(prewarmStep);
    }
    // Moving comes before the births, so a newborn is first seen at age 0 where it was placed.
    Move(seconds);
    if (_isRunning) Run(seconds);
    _lastPosition = GetTransform().Position();
}

void ParticleSystem::Move(float seconds) {
    const bool isLocal = space == ParticleSpace::Local;
    const float scale = isLocal ? 1 : WorldScale();
    const Vector3 down = isLocal ? GetTransform().DirectionToLocal(-Axis::up) : -Axis::up;
    const Vector3 fall = down * (gravity * scale * seconds);
    const float kept = std::exp(-drag * seconds);
    // How long the present velocity is worth under drag, so that a burst spreads as far at any frame rate.
    const float coasting = drag * seconds > 0.001f ? (1 - kept) / drag : seconds;

    for (Particle& particle : _particles) {
        particle.age += seconds;
        // Without drag this adds v * t plus half the fall times t, which is exact for constant
        // gravity; the next line then adds the whole fall to the velocity.
        particle.position += (particle.velocity + fall * 0.5f) * coasting;
        particle.velocity = (particle.velocity + fall * 0.5f) * kept + fall * 0.5f;
        if (wander > 0) particle.position += Sway(particle) * (wander * scale * seconds);
        particle.roll += particle.spin * seconds;
    }
    // Erasing keeps the order of the rest, so they stay oldest first, and leaves only particles
    // whose Life() is below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Run(float seconds) {
    const float from = _runTime;
    _runTime += seconds;
    if (_runTime <= 0) return;

    // The seconds of this step in which the rates flow, without the delay or any time past the
    // end. With duration 1, a step from 0.9 to 1.15 gives 0.1, or 0.25 when looping.
    const float flowing = (looping ? _runTime : std::min(_runTime, duration)) - std::max(from, 0.0f);
    float burst = BurstCount(from, _runTime);
    // Each pass takes off one run and counts the bursts of the next. In the same step, the count
    // above covers 0.9 to 1 and this one adds 0 to 0.15. It ends only if duration is above zero.
    while (looping && _runTime >= duration) {
        _runTime -= duration;
        burst += BurstCount(0, _runTime);
    }
    _isRunning = _runTime < duration;
    // The clock has already moved on, so bursts that fall due while emitting is off are dropped
    // and not saved up.
    if (!emitting) return;

    const Vector3 trail = _lastPosition - GetTransform().Position();
    // A rate of 30 with steps of 1/60 second adds half a particle each time, so one is born every
    // other step.
    _owed += rateOverTime * flowing + rateOverDistance * Length(trail);
    const float due = std::floor(_owed);
    _owed -= due;
    Emit(due, trail);
    Emit(burst, Vector3(0));
}

/// Of the cycles from `from` up to, but not including, `to`.
float ParticleSystem::BurstCount(float from, float to) const {
    float count = 0;
    for (const Burst& burst : bursts) {
        const auto cyclesBefore = [&](float time) {
            // Counts the cycles strictly before a time: a burst at 0 with interval 0.5 gives 2
            // before 1 second, those at 0 and 0.5. A cycle right on the boundary between two steps
            // thus belongs to the later one alone.
            const float cycles = std::ceil((std::min(time, duration) - burst.time) / burst.interval);
            return std::clamp(cycles, 0.0f, static_cast<float>(burst.cycles));
        };
        count += (cyclesBefore(to) - cyclesBefore(from)) * static_cast<float>(burst.count);
    }
    return count;
}

/// Spreads the particles back along `trail`, so that a fast object leaves a line and not clumps.
void ParticleSystem::Emit(float count, Vector3 trail) {
    const float born = std::min(count, static_cast<float>(maxParticles - std::ssize(_particles)));
    for (int left = static_cast<int>(born); left > 0; --left) {
        // Four births lie at 3/4, 2/4, 1/4 and 0 of the trail, so the farthest back comes first.
        _particles.push_back(MakeParticle(trail * (static_cast<float>(left - 1) / born)));
    }
}

Particle ParticleSystem::MakeParticle(Vector3 shift) {
    const Ray start = emitter.Pick(_random);
    // Initialisers run in the order written, so reordering them would change which draw of _random
    // each value gets.
    Particle particle{
        .position = start.origin,
        .velocity = start.direction * Pick(_random, speed),
        .startColor = colors.empty() ? Color{} : colors[_random.Bits() % colors.size()],
        .startSize = Pick(_random, size),
        .lifetime = Pick(_random, lifetime),
        .roll = Pick(_random, roll),
        .spin = Pick(_random, spin),
        .phase = _random.Range(0.0f, 2 * pi),
    };
    // World particles take on the object's place and scale once, here. Local ones keep local
    // values, which SpriteOf converts at each call, and need no shift because they move with the
    // object.
    if (space == ParticleSpace::World) {
        particle.position = GetTransform().PointToWorld(particle.position) + shift;
        particle.velocity = GetTransform().DirectionToWorld(particle.velocity) * WorldScale();
        particle.startSize *= WorldScale();
    }
    return particle;
}

float ParticleSystem::WorldScale() const {
    // Depth is left out and mirroring gives no negative size: a scale of (-2, 1, 5) yields 2.
    const Vector3 scale = glm::abs(GetTransform().Scale());
    return std::max(scale.x, scale.y);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.startColor * colorOverLife.Evaluate(particle.Life());
}

ParticleSprite ParticleSystem::SpriteOf(const Particle& particle) const {
    const Transform& transform = GetTransform();
    ParticleSprite sprite{
        .position = particle.position,
        .size = Vector2(particle.startSize * std::max(sizeOverLife.Evaluate(particle.Life()), 0.0f)),
        .roll = particle.roll,
        .stretch = particle.velocity * stretch,
        .color = ColorOf(particle),
    };
    if (space == ParticleSpace::Local) {
        sprite.position = transform.PointToWorld(sprite.position);
        sprite.stretch = transform.DirectionToWorld(sprite.stretch) * WorldScale();
        sprite.size *= WorldScale();
    }
    if (tumble > 0) {
        // At one turn per second and phase 0, the cosine reaches 0 at age 0.25, where the width
        // stops at 0.15 of its full value.
        sprite.size.x *= std::max(std::abs(std::cos(particle.phase + 2 * pi * tumble * particle.age)), thinnestTumble);
    }
    return sprite;
}

}  // namespace Engine
