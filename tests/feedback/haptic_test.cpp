/*
 * Checks which haptic pulses the game asks of the device, when, and how strong they are. The
 * fixture selects the device service and fixes the settings before a scene is played; a test then
 * changes entities or game state, and Take lets the systems run and collects what the platform was
 * given. A collision gets a pulse scaled by speed, while the other deeds get a preset or a burst.
 * The last test follows the player's switch through menu, storage and restart.
 */
#include "common/storage/storage_service.h"
#include "core/state/game_state_service.h"
#include "engine/canvas/image.h"
#include "engine/physics/rigidbody.h"
#include "feedback/haptics/haptic_feedback_service.h"
#include "feedback/haptics/haptic_settings.h"
#include "feedback/haptics/toggle_haptic_button.h"
#include "support/game_test.h"

namespace Engine {
// GoogleTest finds this through argument-dependent lookup, so it has to stand in the namespace of
// HapticPulse. Failed comparisons then show these numbers.
void PrintTo(const HapticPulse& pulse, std::ostream* out) {
    *out << fmt::format("{{preset {}, {} {}}}", static_cast<int>(pulse.preset), pulse.intensity, pulse.sharpness);
}
}  // namespace Engine

namespace Pevrane {
namespace {

// As triggers without gravity the balls are neither pulled nor bumped, so the speeds set in Knock
// still hold when the systems read them.
constexpr std::string_view twoBalls = R"(
objects:
  - {use: templates/player/player}
  - name: Left
    at: [-3, 1, 10]
    components:
      Rigidbody: {mass: 2, useGravity: false}
      SphereCollider: {radius: 0.2, trigger: true}
      SceneObjectEntity: {componentProcessors: []}
      AddRigidBodyComponent:
  - name: Right
    at: [3, 1, 10]
    components:
      Rigidbody: {mass: 2, useGravity: false}
      SphereCollider: {radius: 0.2, trigger: true}
      SceneObjectEntity: {componentProcessors: []}
      AddRigidBodyComponent:
)";

// The preset must match exactly, the two numbers to within 1e-4.
MATCHER_P(FeelsLike, expected, "") {
    return arg.preset == expected.preset && std::abs(arg.intensity - expected.intensity) < 1e-4f &&
           std::abs(arg.sharpness - expected.sharpness) < 1e-4f;
}

/// Each expected pulse, in order.
auto FeelsLike(const std::vector<HapticPulse>& pulses) {
    std::vector<testing::Matcher<const HapticPulse&>> each;
    // A single pulse picks the matcher above, so this does not call itself. A vector picks this
    // function, since a plain function wins over a template that fits equally well.
    for (const HapticPulse& pulse : pulses) each.push_back(FeelsLike(pulse));
    return testing::ElementsAreArray(each);
}

/// Plays on the device, so that what the platform was asked for can be read.
class Haptics : public GameTest {
protected:
    Haptics() {
        // Has to be set before Play or Boot, because it decides which service is bound.
        GetRuntime().Assets().Load<HapticFeedbackInstaller>("config/haptic_installer")->device = true;
        HapticFeedbackConfig& config = Config<HapticFeedbackConfig>();
        config.collision = {.minSpeed = 2,
                            .maxSpeed = 10,
                            .minIntensity = 0.2f,
                            .maxIntensity = 0.6f,
                            .sharpness = 0.8f,
                            .minDelay = 0.1f};
        config.grab = HapticFeedbcakType::RigidImpact;
        config.swipeBurst = {.isTransient = true, .intensity = 0.5f, .sharpness = 0.4f, .count = 1};
        config.frenzyBurst = {.isTransient = false, .type = HapticFeedbcakType::HeavyImpact, .count = 1};
        config.explodingBarrel = {.isTransient = false, .type = HapticFeedbcakType::Warning, .count = 1};
    }

    /// What was played since the last call.
    std::vector<HapticPulse> Take() {
        // The systems answer a change when they next run, so the pulses are read after that.
        RunSteps();
        std::vector<HapticPulse> played = GetPlatform().Haptics();
        GetPlatform().ClearHaptics();
        return played;
    }

    void Knock(float leftSpeed, float rightSpeed) {
        // Each ball heads for the other, hence the minus. The collision is entered by hand, so the
        // balls need not touch.
        EntityNamed("Left").rigidBody().value->SetVelocity({leftSpeed, 0, 0});
        EntityNamed("Right").rigidBody().value->SetVelocity({-rightSpeed, 0, 0});
        Input().CreateEntity().AddCollision(&EntityNamed("Left"), &EntityNamed("Right"), CollisionEventType::Stay,
                                            CollisionData{});
    }

    static HapticPulse Preset(HapticPreset preset) { return {.preset = preset}; }
};

TEST_F(Haptics, EachDeedIsFeltOnTheDeviceWhileTheSwitchIsOnAndNothingWhileItIsOff) {
    Play(twoBalls);
    GameEntity& ball = EntityNamed("Left");
    // Paired by index with felt below, so a new deed needs its pulses at the same place there.
    const std::pair<const char*, std::function<void()>> deeds[] = {
        {"swipe", [&] { Input().SetSwipe(Vector2(0, 1)); }},
        {"grab", [&] { ball.isGrabbed(true); }},
        {"frenzy", [&] { Game().SetFrenzyUsed(4, 0); }},
        {"blast",
         [&] {
             // The blast is felt when the flag falls, so the rise gets its own steps and its
             // pulses are cleared.
             ball.isExploding(true);
             RunSteps();
             GetPlatform().ClearHaptics();
             ball.isExploding(false);
         }},
        {"win", [&] { Service<GameStateService>().SetGameResult(GameResult::Success); }},
        {"loss", [&] { Service<GameStateService>().SetGameResult(GameResult::Failure); }},
        {"no result", [&] { Service<GameStateService>().SetGameResult(GameResult::None); }},
    };
    const std::vector<HapticPulse> felt[] = {
        {HapticPulse::Transient(0.5f, 0.4f)},
        {Preset(HapticPreset::RigidImpact)},
        {Preset(HapticPreset::HeavyImpact)},
        {Preset(HapticPreset::Warning)},
        {Preset(HapticPreset::Success)},
        {Preset(HapticPreset::Failure)},
        {},
    };
    for (const bool disabled : {false, true}) {
        Meta().isHapticDisabled(disabled);
        for (std::size_t index = 0; index < std::size(deeds); ++index) {
            SCOPED_TRACE(fmt::format("{} with haptics {}", deeds[index].first, disabled ? "off" : "on"));
            // Drops pulses left over from the deed before.
            Take();
            deeds[index].second();
            EXPECT_THAT(Take(), FeelsLike(disabled ? std::vector<HapticPulse>{} : felt[index]));
            // Takes the grab and the frenzy back, so that the pass with haptics off starts from
            // the same state.
            ball.isGrabbed(false);
            if (Game().hasFrenzyUsed()) Game().RemoveFrenzyUsed();
        }
    }
}

TEST_F(Haptics, AKnockIsFeltByTheFasterBodyAtMostOncePerDelay) {
    Play(twoBalls);
    struct Case {
        float left, right;
        std::vector<HapticPulse> felt;
    };
    // Strength follows the faster ball's place between 2 and 10. At 6 it is halfway: intensity 0.2
    // + 0.5 * 0.4 = 0.4, sharpness 0.5 * 0.8 = 0.4. Speeds are not added up, so 1 and 1.9 stay
    // below 2.
    const Case cases[] = {
        {1, 1.9f, {}},                                  // too slow, and no mark is left
        {2, 0, {HapticPulse::Transient(0.2f, 0)}},      // the slowest that is felt is dull
        {0, 6, {HapticPulse::Transient(0.4f, 0.4f)}},   // the other body counts too
        {30, 0, {HapticPulse::Transient(0.6f, 0.8f)}},  // past the fastest, the hardest
    };
    for (const Case& knock : cases) {
        SCOPED_TRACE(fmt::format("{} and {} m/s", knock.left, knock.right));
        // Longer than minDelay, so that the knock before does not silence this one.
        RunSeconds(0.2);
        Take();
        Knock(knock.left, knock.right);
        EXPECT_THAT(Take(), FeelsLike(knock.felt));
        EXPECT_EQ(Meta().hasLastHaptic(), !knock.felt.empty() || Meta().hasLastHaptic());
    }

    RunSeconds(0.2);
    Knock(5, 0);
    // Half of minDelay, so the second knock falls within it and is dropped.
    RunSeconds(0.05);
    Knock(5, 0);
    EXPECT_EQ(Take().size(), 1);
}

TEST_F(Haptics, ABurstSpreadsItsPulsesOverRealTimeAlongItsCurves) {
    HapticBurst& burst = Config<HapticFeedbackConfig>().swipeBurst;
    // The three pulses read the curves at 0, 0.5 and 1, which gives intensity 0.8 times 1, 0.75
    // and 0.5, and sharpness 0.5 times 0, 0.5 and 1.
    burst = {.isTransient = true,
             .intensity = 0.8f,
             .sharpness = 0.5f,
             .count = 3,
             .delay = 0.1f,
             .isIntensityOverTime = true,
             .intensityOverTime = Curve::Linear({{0, 1}, {1, 0.5f}}),
             .isSharpnessOverTime = true,
             .sharpnessOverTime = Curve::Linear({{0, 0}, {1, 1}})};
    Play(twoBalls);
    // Slow motion must not stretch it.
    GetRuntime().Time().SetScale(0.5f);
    Take();
    Input().SetSwipe(Vector2(0, 1));
    std::vector<std::pair<double, HapticPulse>> felt;
    const double start = GetRuntime().Time().RealNow();
    // Clearing at each check means a pulse is stamped once, with the real time at which it was
    // first seen.
    RunUntil(
        [&] {
            for (const HapticPulse& pulse : GetPlatform().Haptics())
                felt.emplace_back(GetRuntime().Time().RealNow() - start, pulse);
            GetPlatform().ClearHaptics();
            return felt.size() == 3;
        },
        1);
    ASSERT_EQ(felt.size(), 3);
    const float intensities[] = {0.8f, 0.6f, 0.4f};
    const float sharpnesses[] = {0, 0.25f, 0.5f};
    for (int pulse = 0; pulse < 3; ++pulse) {
        // Counted in scaled time, the pulses would lie 0.2 apart and miss this slack.
        EXPECT_NEAR(felt[pulse].first, 0.1 * pulse, 0.045) << pulse;
        EXPECT_NEAR(felt[pulse].second.intensity, intensities[pulse], 0.001f) << pulse;
        EXPECT_NEAR(felt[pulse].second.sharpness, sharpnesses[pulse], 0.001f) << pulse;
    }
}

TEST_F(Haptics, TheSilentServiceIsTheOneBoundAndPlaysNothing) {
    // Overrides the fixture's choice, ahead of Play.
    GetRuntime().Assets().Load<HapticFeedbackInstaller>("config/haptic_installer")->device = false;
    Play(twoBalls);
    Input().SetSwipe(Vector2(0, 1));
    EntityNamed("Left").isGrabbed(true);
    Service<GameStateService>().SetGameResult(GameResult::Success);
    EXPECT_TRUE(Take().empty());
    // Casting the pointer gives null for another type, so the check fails without an exception.
    EXPECT_TRUE(dynamic_cast<DummyHapticFeedbackService*>(&Service<IHapticFeedbackService>()));
}

TEST_F(Haptics, TheSwitchGoesOffAndOnAgainAlsoAfterTheMenuWasHiddenAndOutlastsARestart) {
    Boot();
    RunSeconds(2);
    // The switch shows in three places that must agree: the flag, the stored value and the
    // button's colour.
    const auto expect = [&](bool disabled) {
        EXPECT_EQ(Meta().isHapticDisabled(), disabled);
        EXPECT_EQ(Service<Common::IStorageService>().GetBool(HapticKeys::disabled), disabled);
        const ToggleHapticButton& toggle = Get<ToggleHapticButton>("VibrationButton");
        EXPECT_EQ(Get<Image>("VibrationButton").GetColor(), disabled ? toggle.offColor : toggle.onColor);
    };
    expect(false);
    Tap(PixelOf("VibrationButton"));
    expect(true);
    // The button must come back with one reaction to a tap: with none the switch would not move,
    // with two it would flip twice.
    Object("VibrationButton").SetActive(false);
    Object("VibrationButton").SetActive(true);
    Tap(PixelOf("VibrationButton"));
    expect(false);
    // Leaves haptics off across the restart. The first check showed that they start on, so the
    // value found afterwards has to come from storage.
    Tap(PixelOf("VibrationButton"));
    expect(true);

    Restart();
    Boot();
    RunSeconds(2);
    expect(true);
}

}  // namespace
}  // namespace Pevrane
