/*
 * Follows the frenzy charge from its growth to the attack that spends it. Tests set the charge
 * directly or let time and kills raise it, then ask for an attack through the input entity, the
 * button or two quick taps. The outcome is read from the published events, the bodies and the
 * entities' components.
 */
#include "force/force_test.h"
#include "force/frenzy/frenzy_config.h"

namespace Pevrane {
namespace {

class FrenzyTest : public ForceTest {
protected:
    FrenzyTest() {
        // Without growth over time the charge holds still, so a test that sets it knows the range
        // and strength of the attack. Both run linearly between their two limits: at 0.5 the range
        // is 8 and the strength 300.
        config.overTimeSpeed = 0;
        config.frenzyForEnemy = 0.1f;
        config.attackRange = {4, 12};
        config.attackStrength = {100, 500};
        config.delayBetweenFrenzies = 1;
        config.pushDirectionOffset = {0, 6, 0};
    }

    float Charge() { return Game().frenzyLevel().value; }
    std::ptrdiff_t Attacks() { return TimesReported("Frenzy:0"); }

    void Request() {
        Input().isFrenzyAttackRequest(true);
        RunSteps(2);
    }

    // Bound before the constructor's body runs, and a reference, so what a test writes here
    // changes the live configuration.
    FrenzyConfig& config = Config<FrenzyConfig>();
};

TEST_F(FrenzyTest, ItChargesWithTimeAndKillsAndCoolsDownAfterAnAttack) {
    PlayAmong("{name: First, use: ball, at: [0, 1, 20]}, {name: Second, use: ball, at: [0, 1, 20]}");
    config.overTimeSpeed = 0.1f;
    RunSteps(100);
    // A hundred steps of 0.02 seconds at 0.1 per second.
    EXPECT_NEAR(Charge(), 0.2f, 0.001f);
    // 4 + 0.2 * (12 - 4) = 5.6.
    EXPECT_NEAR(Object("FrenzyRange").GetTransform().LocalScale().x, 5.6f, 0.01f);

    config.overTimeSpeed = 0;
    Game().ReplaceFrenzyLevel(0.95f);
    for (const char* name : {"First", "Second"}) EntityNamed(name).isDead(true);
    Request();
    // 0.95 and 0.1 for each of the two kills: the attack uses the charge above 1.
    EXPECT_FLOAT_EQ(Game().frenzyUsed().range, 1.15f);
    EXPECT_EQ(Charge(), 0);

    // Some 0.8 seconds after the attack the next request is still refused, and the excess charge
    // is cut to 1. Ten more steps carry it past the delay of one second.
    Game().ReplaceFrenzyLevel(3);
    RunSteps(40);
    Request();
    EXPECT_EQ(Attacks(), 1);
    EXPECT_EQ(Charge(), 1);
    RunSteps(10);
    Request();
    EXPECT_EQ(Attacks(), 2);
}

TEST_F(FrenzyTest, ItThrowsWhatIsInSightAsFarOutAsItIsCharged) {
    // At half charge the range is 8. Beyond has a radius of 0.2, so its near side at 8.1 stays
    // just outside; Hidden is close enough but behind the wall.
    std::string balls = R"({name: Beyond, use: ball, at: [0, 1, 8.3]},
                           {name: Hidden, use: ball, at: [4, 1, 0]}, {use: wall, at: [2, 1, 0]},)";
    for (const char* name : {"Prop", "Brick", "Enemy", "Corpse", "Healthy"}) {
        balls += fmt::format("{{name: {}, use: ball, at: [0, 1, 8]}},", name);
    }
    PlayAmong(balls);
    Body("Brick").SetKinematic(true);
    EntityNamed("Brick").isKinematicObstacle(true);
    EntityNamed("Brick").isDestructible(true);
    EntityNamed("Enemy").isEnemy(true);
    EntityNamed("Corpse").isCorpse(true);
    EntityNamed("Healthy").AddHealth(3);
    Game().ReplaceFrenzyLevel(0.5f);

    Request();

    // The way out (0, 0, 8) plus pushDirectionOffset (0, 6, 0), normalized.
    const Vector3 away{0, 0.6f, 0.8f};
    // 300 * 0.02 seconds / mass 2 = 3. Brick was kinematic and can move only because the attack
    // tore it loose.
    for (const char* name : {"Prop", "Brick"}) EXPECT_THAT(Body(name).Velocity(), IsNear(away * 3.0f, 0.05f)) << name;
    for (const char* name : {"Beyond", "Hidden", "Healthy"}) EXPECT_THAT(Body(name).Velocity(), IsNear({})) << name;
    for (const char* name : {"Enemy", "Corpse"}) {
        EXPECT_THAT(EntityNamed(name).force().value, IsNear(away * 60.0f, 0.1f)) << name;
        EXPECT_EQ(EntityNamed(name).force().ForceMode, ForceMode::Impulse);
    }
    EXPECT_TRUE(EntityNamed("Brick").isTornApart());
    EXPECT_TRUE(EntityNamed("Enemy").isDead());
    // Health absorbs the hit: one point is lost and the body is not thrown.
    EXPECT_EQ(EntityNamed("Healthy").health().value, 2);
    EXPECT_EQ(Charge(), 0);
}

TEST_F(FrenzyTest, TheButtonAnswersAtFullChargeAndLetsDragsThrough) {
    PlayAmong("");
    const Vector2 button = PixelOf("FrenzyButton");
    Game().ReplaceFrenzyLevel(0.9f);
    Tap(button);
    RunSteps();
    EXPECT_FALSE(Object("FrenzyButton").GetTransform().FindChild("Ready")->Object().IsActive());

    Game().ReplaceFrenzyLevel(1);
    Hold(button);
    // An inch of drag counts as a displacement of 1 although it began on the button.
    DragTo(button + Vector2(0, inch));
    EXPECT_NEAR(Input().displacementInput().value.y, 1, 0.01f);
    Release();
    RunSteps();
    EXPECT_FALSE(Input().hasDisplacementInput());
    // Covers both the tap at 0.9 and the drag at full charge.
    EXPECT_EQ(Attacks(), 0);

    Tap(button);
    RunSteps();
    EXPECT_EQ(Attacks(), 1);
}

TEST_F(FrenzyTest, QuickTapsSetItOffUnlessTheyAreSlowOrPartOfAnotherGesture) {
    config.tapInput = true;
    config.maxTimeBetweenTaps = 1;
    // Rules out the cooldown as the reason for a count of 0.
    config.delayBetweenFrenzies = 0;
    PlayAmong("");
    const Vector2 at{300, 500};
    const Vector2 far = at + Vector2(inch, 0);
    const auto attacksAfter = [&](float pause, auto secondTouch) {
        const std::ptrdiff_t before = Attacks();
        // Parts the cases, so the tap that ended the last one cannot pair with the first tap of
        // this one.
        Swipe(at, far);
        Tap(at);
        RunSeconds(pause);
        secondTouch();
        RunSeconds(0.2);
        return Attacks() - before;
    };

    EXPECT_EQ(attacksAfter(1.2f, [&] { Tap(at); }), 0);
    EXPECT_EQ(attacksAfter(0.2f, [&] { Swipe(at, far, 0.03f); }), 0);
    // The finger stays down here, so a drag that has not ended must not count as a tap either.
    EXPECT_EQ(attacksAfter(0.2f, [&] { Hold(at), DragTo(far, 0.03f); }), 0);
    EXPECT_EQ(attacksAfter(0.2f, [&] { Tap(at); }), 1);
    config.tapInput = false;
    EXPECT_EQ(attacksAfter(0.2f, [&] { Tap(at); }), 0);
}

}  // namespace
}  // namespace Pevrane
