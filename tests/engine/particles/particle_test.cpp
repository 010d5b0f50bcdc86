#include "engine/particles/particle_types.h"
#include "engine/particles/particle_world.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

class ParticleTest : public SceneTest {
protected:
    ParticleTest() { RegisterParticleTypes(types); }

    /// A fresh runtime with one system, just played.
    ParticleSystem& Play(std::string_view fields) {
        Restart();
        Load(fmt::format("objects: [{{name: Effect, components: {{ParticleSystem: {{{}}}}}}}]", fields));
        RunFrames();
        auto& system = Get<ParticleSystem>("Effect");
        system.Play();
        return system;
    }
    int Count() { return GetRuntime().Get<ParticleWorld>().ParticleCount(); }
    static ParticleSprite First(const ParticleSystem& system) { return system.SpriteOf(system.Particles().front()); }
};

TEST_F(ParticleTest, RatesAndBurstsPayOutExactly) {
    const std::pair<std::string, int> afterTwoAndAHalfSeconds[] = {
        {"rateOverTime: 10.5", 10},
        {"rateOverTime: 7, looping: true", 17},
        {"rateOverTime: 7, looping: true, startDelay: 1", 10},
        {"bursts: [{count: 5}, {time: 0.7, count: 2}], looping: true", 19},
        {"bursts: [{count: 1, cycles: 20, interval: 0.004}]", 20},
        {"bursts: [{count: 1, cycles: 20, interval: 0.3}]", 4},
        {"bursts: [{count: 500}], maxParticles: 30", 30},
        {"bursts: [{count: 5}], rateOverTime: 10, emitting: false", 0},
    };
    for (const auto& [fields, count] : afterTwoAndAHalfSeconds) {
        Play(fields + ", lifetime: 9");
        RunSeconds(2.5);
        EXPECT_EQ(Count(), count) << fields;
    }

    Play("rateOverTime: 10, lifetime: 3, looping: true, prewarm: true");
    RunFrames();
    EXPECT_NEAR(Count(), 30, 2);
}

TEST_F(ParticleTest, AMovingSystemLeavesAnEvenTrailButNoneFromWhereItWasPlayed) {
    ParticleSystem& system = Play("rateOverDistance: 2, speed: 0");
    system.GetTransform().SetPosition({50, 0, 0});
    RunFrames();
    system.GetTransform().SetPosition({52, 0, 0});
    RunFrames();
    ASSERT_EQ(Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_THAT(system.Particles()[i].position, IsNear({50.5f + 0.5f * i, 0, 0}));
}

TEST_F(ParticleTest, ParticlesFlyFallSlowAndChangeOverTheirLife) {
    ParticleSystem& system = Play(R"(bursts: [{count: 1}], emitter: {angle: 0}, speed: 4, gravity: 10, lifetime: 2,
        size: 2, sizeOverLife: {linear: [[0, 1], [1, 0]]}, colors: [FF0000], colorOverLife: [[0, FFFFFF], [1, FFFFFF00]],
        stretch: 0.5, spin: 90)");
    RunFrames(61);
    const ParticleSprite sprite = First(system);
    EXPECT_THAT(sprite.position, IsNear({0, -5, 4}));
    EXPECT_THAT(sprite.stretch, IsNear({0, -5, 2}));
    EXPECT_NEAR(sprite.size.x, 1, 0.001f);
    EXPECT_NEAR(sprite.roll, 90, 0.01f);
    EXPECT_EQ(sprite.color.g, 0);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.001f);
    RunFrames(61);
    EXPECT_FALSE(system.IsPlaying());

    ParticleSystem& dragged = Play("bursts: [{count: 1}], emitter: {angle: 0}, speed: 30, drag: 20");
    RunSeconds(0.9);
    EXPECT_THAT(First(dragged).position, IsNear({0, 0, 1.5f}));
}

TEST_F(ParticleTest, OnlyLocalParticlesGoWithTheirObject) {
    for (const auto& [space, position] : {std::pair{"World", Vector3(0, 0, 1)}, {"Local", Vector3(7, 0, 0)}}) {
        ParticleSystem& system =
            Play(fmt::format("bursts: [{{count: 1}}], speed: 0, emitter: {{offset: [0, 0, 1]}}, space: {}", space));
        RunFrames();
        system.GetTransform().SetPose({5, 0, 0}, Euler({0, 90, 0}));
        system.GetTransform().SetLocalScale(Vector3(2));
        EXPECT_THAT(First(system).position, IsNear(position)) << space;
    }
}

TEST_F(ParticleTest, EmittersKeepToTheirShapes) {
    const std::pair<std::string, bool (*)(Vector3, Vector3)> shapes[] = {
        {"shape: Cone, radius: 1, angle: 30",
         [](Vector3 at, Vector3 way) { return at.z == 0 && Length(at) <= 1 && Angle(way, Axis::forward) <= 30.1f; }},
        {"shape: Sphere, radius: 2, fromEdge: true",
         [](Vector3 at, Vector3 way) { return Distance(at, 2.0f * way) < 0.001f; }},
        {"shape: Circle, radius: 2", [](Vector3 at, Vector3 way) { return way.z == 0 && Angle(at, way) < 0.1f; }},
        {"shape: Box, size: [4, 2, 1]",
         [](Vector3 at, Vector3) {
             return Bounds::Around({}, {4, 2, 1}).Contains(at);
         }},
    };
    for (const auto& [emitter, fits] : shapes) {
        ParticleSystem& system = Play("bursts: [{count: 200}], emitter: {" + emitter + "}");
        RunFrames();
        Bounds spread;
        for (const Particle& particle : system.Particles()) {
            ASSERT_TRUE(fits(particle.position, particle.velocity)) << emitter;
            spread.Include(particle.position);
        }
        EXPECT_GT(spread.Size().y, 1.5f) << emitter;
    }
}

TEST_F(ParticleTest, AnEffectPlaysStopsAndClearsWithItsActiveChildren) {
    Load(R"(
objects:
  - name: Blast
    components: {ParticleSystem: {bursts: [{count: 1}], playOnEnable: true}}
    children:
      - {name: Smoke, components: {ParticleSystem: {bursts: [{count: 10}], looping: true, lifetime: 9}}}
      - {name: Spare, active: false, components: {ParticleSystem: {bursts: [{count: 100}]}}}
)");
    auto& blast = Get<ParticleSystem>("Blast");
    RunFrames(3);
    EXPECT_EQ(Count(), 11);
    blast.Play();
    Object("Spare").SetActive(true);
    RunFrames();
    EXPECT_EQ(Count(), 12);
    blast.Stop();
    RunSeconds(2);
    EXPECT_EQ(Count(), 10);
    blast.Clear();
    EXPECT_EQ(Count(), 0);

    blast.Play();
    RunFrames();
    Object("Blast").SetActive(false);
    EXPECT_FALSE(Get<ParticleSystem>("Smoke").IsPlaying());
    Object("Blast").SetActive(true);
    RunFrames();
    EXPECT_EQ(Count(), 111);
    Object("Blast").Destroy();
    RunFrames(2);
    EXPECT_EQ(Count(), 0);
}

TEST_F(ParticleTest, OnlyUnscaledSystemsRunInAPauseAndNoneTouchesTheGamesDice) {
    for (const bool unscaled : {false, true}) {
        Play(fmt::format("bursts: [{{count: 5}}], unscaledTime: {}", unscaled));
        RandomSource dice = GetRuntime().Random();
        GetRuntime().Time().SetScale(0);
        RunFrames(5);
        EXPECT_EQ(Count(), unscaled ? 5 : 0);
        EXPECT_EQ(GetRuntime().Random().Bits(), dice.Bits());
    }
}

TEST_F(ParticleTest, CopiesOfOneEffectDiffer) {
    Template& confetti = *GetRuntime().Assets().Load<Template>("effects/confetti");
    auto& first = GetRuntime().Scenes().Instantiate(confetti).Get<ParticleSystem>();
    auto& second = GetRuntime().Scenes().Instantiate(confetti).Get<ParticleSystem>();
    first.Play();
    second.Play();
    RunSeconds(0.5);
    ASSERT_EQ(first.Particles().size(), second.Particles().size());
    EXPECT_NE(First(first).position, First(second).position);
}

}  // namespace
}  // namespace Engine
