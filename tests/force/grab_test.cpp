/*
 * Plays the grab from a resting finger to the throw: the hold finds a grab point, targets near it
 * confirm the grab, the cluster follows the drag, and the release pushes everything away. The
 * fixture pins the configuration and remembers where the finger is, so Grab, DragBy and Throw have
 * to be called in that order. Results are read from bodies for props and from force components for
 * enemies and corpses.
 */
#include "core/combat/pushes.h"
#include "core/state/game_state_service.h"
#include "force/force_test.h"

namespace Pevrane {
namespace {

class GrabTest : public ForceTest {
protected:
    GrabTest() {
        // Fixed so that results can be worked out by hand. A grab at (0, 0, 8) floats at (0, 2,
        // 6), from groundOffset and pullOffset; an inch of drag moves it 2 metres; a throw adds
        // 1000 * 0.02 = 20 metres per second. Outer force, arc and assist are off until a test
        // wants them.
        config.grabDetectionDuration = 0.3f;
        config.grabRange = 15;
        config.grabRadius = 1.5f;
        config.isForcePull = true;
        config.pullOffset = 6;
        config.groundOffset = {0, 2, 0};
        config.isGrabAxisXZ = false;
        config.grabDisplacementSpeed = 2;
        config.pushAcceleration = 1000;
        config.isOuterForce = false;
        config.isArcPush = false;
        config.isGrabAssist = false;
    }

    /// Rests the finger on the floor eight metres ahead until the grab is confirmed.
    void Grab() {
        Hold(finger = PixelOf(Vector3(0, 0, 8)));
        // A failed assertion in a helper leaves only the helper, so the test goes on without a
        // grab.
        ASSERT_TRUE(RunUntil([this] { return Game().isConfirmedGrab(); }, 1));
    }

    void DragBy(Vector2 inches) {
        // Moves on from the last position, so drags add up. The wait lets the cluster catch up
        // with the finger.
        DragTo(finger += inches * inch);
        RunSeconds(0.4);
    }

    /// Takes the step that throws, and the one in which that shows.
    void Throw() {
        Release();
        RunSteps(2);
    }

    Vector3 Centre() { return BodyOf(*Game().forceGrabEntity()).Position(); }
    // The height is flattened away, leaving only the compass direction of a throw.
    Vector3 Heading(std::string_view name) { return Normalized(Flattened(Body(name).Velocity())); }

    ForceGrabConfig& config = Config<ForceGrabConfig>();
    Vector2 finger;
};

TEST_F(GrabTest, AFingerMustRestLongEnoughNearSomethingWithinRange) {
    PlayAmong("{name: Near, use: ball, at: [1, 0.5, 8]}, {name: Far, use: ball, at: [-3, 0.5, 16]}");

    // Just short of the 0.3 seconds. The finger then moves off and rests again, which must not
    // bring a late grab.
    Hold(PixelOf("Near"), 0.24f);
    DragTo(PixelOf("Near") + Vector2(20, 0), 0);
    RunSeconds(0.5);
    EXPECT_FALSE(Game().isConfirmedGrab() || Game().hasGrabPoint());
    // About 16.3 metres away, beyond the grabRange of 15.
    Hold(PixelOf("Far"), 0.5f);
    EXPECT_FALSE(Game().hasGrabPoint());

    // Over bare floor it waits for whatever comes by.
    Hold(PixelOf(Vector3(0, 0, 5)), 0.5f);
    EXPECT_FALSE(Game().isConfirmedGrab());
    EXPECT_EQ(TimesReported("ForceGrab:0"), 0);
    // Comes within grabRadius of the waiting point; at its old place it was over 3 metres away.
    Body("Near").SetPosition({0, 1, 5});
    RunSteps();
    EXPECT_TRUE(Game().isConfirmedGrab() && EntityNamed("Near").isGrabbed());
    // More steps with the grab held must not report it again.
    RunSteps(5);
    EXPECT_EQ(TimesReported("ForceGrab:0"), 1);
}

TEST_F(GrabTest, ACrateFollowsTheFingerStopsAtTheFloorAndIsThrownWithoutASwipe) {
    PlayAmong("{name: Crate, use: templates/props/crate, at: [1, 0.45, 8]}");
    Grab();
    RunSeconds(1);
    EXPECT_THAT(Body("Crate").Position(), IsNear({0, 2, 6}, 0.05f));

    // Half an inch across and one up make (1, 2) metres, from (0, 2, 6) to (1, 4, 6).
    DragBy({0.5f, 1});
    RunSeconds(0.4);
    EXPECT_THAT(Body("Crate").Position(), IsNear({1, 4, 6}, 0.05f));

    // Five metres down would lead to -1, but the floor stops the centre at -0.1.
    DragBy({0, -2.5f});
    EXPECT_THAT(Centre(), IsNear({1, -0.1f, 6}, 0.05f));
    // One metre up counts from where the floor stopped it. Had the lost way been kept, the finger
    // would first have to make up for it and the centre would be at 0.
    DragBy({0, 0.5f});
    EXPECT_THAT(Centre(), IsNear({1, 0.9f, 6}, 0.05f));

    config.isGrabAxisXZ = true;
    DragBy({0, 0.5f});
    EXPECT_THAT(Centre(), IsNear({1, 2, 8}, 0.05f));

    // Moves a whole inch right before the release without updating finger. The throw still goes
    // straight ahead and no swipe is reported.
    DragTo(finger + Vector2(inch, 0));
    Throw();
    EXPECT_THAT(Body("Crate").Velocity(), IsNear({0, 0, 20}, 0.3f));
    EXPECT_TRUE(Body("Crate").UsesGravity());
    EXPECT_FALSE(EntityNamed("Crate").isGrabbed() || Game().isConfirmedGrab() || Game().hasGrabPoint());
    EXPECT_EQ(TimesReported("ForceSwipe:0"), 0);
}

TEST_F(GrabTest, AClusterOfBouncyThingsFloatsSteadily) {
    PlayAmong(R"({name: Ball, use: templates/props/ball, at: [0, 0.55, 9]},
                 {use: templates/props/ball, at: [1.2, 0.55, 8]}, {use: templates/props/crate, at: [-1.2, 0.45, 8]})");
    Grab();
    RunSeconds(2);

    // Adds up the length of the path, as jitter to and fro would cancel out in a plain difference
    // of positions.
    float way = 0;
    for (int step = 0; step < 50; ++step) {
        const Vector3 before = Body("Ball").Position();
        RunSteps();
        way += Distance(before, Body("Ball").Position());
    }
    EXPECT_LT(way, 0.5f);
    EXPECT_THAT(Body("Ball").Position(), IsNear(Centre(), 1));
}

TEST_F(GrabTest, EachKindOfTargetIsLiftedAndReleasedInItsOwnWay) {
    Config<EnemyConfig>().sumo.grabDamage = 2;
    // Hidden is within the grabRadius of 1.5 but has the wall between it and the grab point.
    std::string balls = "{name: Hidden, use: ball, at: [-1.2, 0.2, 8]}, {use: wall, at: [-0.7, 0, 8], scale: 0.5},";
    for (const char* name : {"Enemy", "Corpse", "Dead", "Resistant", "Coin", "Brick", "Bomb", "Sumo", "SpentSumo",
                             "Tough", "Frail", "Armoured"}) {
        balls += fmt::format("{{name: {}, use: ball, at: [1, 0.5, 8]}},", name);
    }
    // Inner and Outer lie 3 metres aside, out of reach, so they can be taken only by way of the
    // enemy that wears them.
    PlayAmong(balls + "{name: Inner, use: ball, at: [3, 1, 8]}, {name: Outer, use: ball, at: [3, 1, 8]}");
    const auto entity = [this](const char* name) -> GameEntity& { return EntityNamed(name); };

    for (const char* name : {"Enemy", "Sumo", "SpentSumo", "Tough", "Frail", "Armoured"}) entity(name).isEnemy(true);
    for (const char* name : {"Corpse", "Dead"}) entity(name).isDead(true);
    for (const char* name : {"Sumo", "SpentSumo"}) entity(name).isSumo(true);
    for (const char* name : {"Sumo", "Tough", "Frail"}) entity(name).AddHitResistance(3);
    // Equal to grabDamage, so the throw uses it up, while 3 leaves Sumo with 1.
    entity("SpentSumo").AddHitResistance(2);
    entity("Frail").isGrabInstantKill(true);
    entity("Corpse").isCorpse(true);
    entity("Resistant").isGrabResistant(true);
    entity("Coin").isAttractable(true);
    entity("Bomb").isExploding(true);
    Body("Brick").SetKinematic(true);
    entity("Brick").isKinematicObstacle(true);
    entity("Brick").isDestructible(true);
    entity("Armoured").AddArmoured(2);
    // The grab takes the last layer of the list, Outer, and leaves its wearer and Inner where they
    // are.
    entity("Armoured").AddEquippedArmours({{&entity("Inner")}, {&entity("Outer")}});
    entity("Outer").isSwipeable(false);
    entity("Outer").AddArmour(1, &Get<SceneObjectEntity>("Armoured"));

    Grab();
    for (const char* name : {"Enemy", "Corpse", "Brick", "Bomb", "Sumo", "Outer"}) {
        EXPECT_TRUE(entity(name).isGrabbed()) << name;
    }
    // Being dead is not enough to be lifted, as Dead lacks the corpse flag. Coin is attracted
    // instead of grabbed.
    for (const char* name : {"Dead", "Resistant", "Coin", "Hidden", "Armoured", "Inner"}) {
        EXPECT_FALSE(entity(name).isGrabbed()) << name;
    }
    EXPECT_TRUE(entity("Coin").isAttracted());
    EXPECT_TRUE(entity("Brick").isTornApart() && !Body("Brick").IsKinematic());
    // Lifting only wakes an enemy; the damage is done by the throw.
    EXPECT_TRUE(entity("Enemy").isAggro() && !entity("Enemy").isDead());
    EXPECT_THAT(entity("Enemy").forceToTarget().target, IsNear({0, 2, 6}, 0.05f));
    EXPECT_FALSE(entity("Corpse").force().useGravity);
    EXPECT_EQ(entity("Armoured").armoured().layersLeft, 1);

    // With an explosive in it, the cluster may be driven into the floor.
    DragBy({0, -1.5f});
    EXPECT_NEAR(Centre().y, -1, 0.05f);

    Throw();
    // Hit resistance halves the push from 1000 to 500, even for those it does not save. Frail dies
    // with 3 points left because of isGrabInstantKill.
    const std::tuple<const char*, float, bool> ragdolls[] = {
        {"Enemy", 1000, true},    {"Corpse", 1000, true}, {"Sumo", 500, false},
        {"SpentSumo", 500, true}, {"Tough", 500, false},  {"Frail", 500, true},
    };
    for (const auto& [name, strength, isDead] : ragdolls) {
        EXPECT_THAT(entity(name).force().value, IsNear({0, 0, strength}, 5)) << name;
        EXPECT_EQ(entity(name).isDead(), isDead) << name;
        EXPECT_FALSE(entity(name).isGrabbed()) << name;
    }
    // A sumo loses grabDamage, 3 - 2 = 1, while another enemy loses a single point.
    EXPECT_EQ(entity("Sumo").hitResistance().value, 1);
    EXPECT_EQ(entity("Tough").hitResistance().value, 2);
    EXPECT_TRUE(entity("Sumo").isStunned() && entity("Sumo").isGrabResistant() && Body("Sumo").IsKinematic());
    // Armour torn off its wearer becomes an ordinary target once it is thrown.
    EXPECT_TRUE(entity("Outer").isSwipeable());
    EXPECT_FALSE(Game().forceGrabEntity()->isGrabbedExplosive());
}

TEST_F(GrabTest, ArmourWithNoLayersLeftGivesNothingToGrab) {
    PlayAmong("{name: Bare, use: ball, at: [1, 0.5, 8]}");
    EntityNamed("Bare").AddArmoured(0);
    EntityNamed("Bare").AddEquippedArmours({});
    // Grab would assert a confirmation that must not come here, so the finger is held directly.
    Hold(PixelOf("Bare"), 0.5f);

    EXPECT_TRUE(Game().hasGrabPoint());
    EXPECT_FALSE(Game().isConfirmedGrab());
}

TEST_F(GrabTest, AThrowGoesAtTheNearestEnemyInPlainViewOrElseFansOut) {
    // Without attraction the balls keep their places a metre to either side, which the angles
    // below depend on.
    config.attractionAcceleration = 0;
    config.isGrabAssist = config.isArcPush = true;
    config.arcAngleFactor = 2;
    config.minSqrDistanceToAssist = 20 * 20;
    config.assistDotThreshold = 0.9f;
    Config<EnemyConfig>().aggroDistance = 0;
    PlayAmong(R"({name: Left, use: ball, at: [-1, 0.5, 8]}, {name: Right, use: ball, at: [1, 0.5, 8]},
                 {name: Aside, use: ball, at: [6, 0, 6]}, {name: Beyond, use: ball, at: [0, 0, 21]},
                 {name: Hidden, use: ball, at: [-3, 0, 12]}, {use: wall, at: [-2.7, 1, 11]},
                 {name: Farther, use: ball, at: [0, 0, 18]}, {name: Nearer, use: ball, at: [3, 0, 15]},
                 {name: InAmbush, use: ball, at: [0, 0, 13]})");
    // Each of these fails one condition: Aside is 45 degrees off, a dot product of 0.71; Beyond is
    // 21 metres away with a limit of 20; Hidden is behind the wall; InAmbush is inactive.
    for (const char* name : {"Aside", "Beyond", "Hidden", "InAmbush"}) EntityNamed(name).isEnemy(true);
    Object("InAmbush").SetActive(false);

    Grab();
    Throw();
    // Each ball is atan(1 / 8), about 7.1 degrees, off the middle as the player sees it, and
    // arcAngleFactor doubles that to about 14.3.
    const float fan = 2 * Degrees(std::atan(1.0f / 8));
    EXPECT_NEAR(SignedAngle(Axis::forward, Heading("Left"), Axis::up), -fan, 0.2f);
    EXPECT_NEAR(SignedAngle(Axis::forward, Heading("Right"), Axis::up), fan, 0.2f);

    // Enemies only from now on, so the first throw had no target. Both qualify, at about 15.3 and
    // 18 metres.
    for (const char* name : {"Nearer", "Farther"}) EntityNamed(name).isEnemy(true);
    // The first throw sent the ball away, so it is put back at its starting place, floating, for
    // the second grab.
    Launch(Body("Left"), {});
    Body("Left").SetUseGravity(false);
    Body("Left").SetPosition({-1, 0.5f, 8});
    Grab();
    Throw();
    // Across the floor the aim runs from the cluster at x 0, z 6 to Nearer at x 3, z 15, and not
    // from the ball's own place.
    EXPECT_THAT(Body("Left").Velocity(), IsNear(Normalized(Vector3(3, -1, 9)) * 20.0f, 0.3f));
}

TEST_F(GrabTest, TheClusterKnocksBystandersAway) {
    config.isOuterForce = true;
    config.outerForceRadius = 1;
    config.outerForceAcceleration = 200;
    // The bystanders are 3 metres from the grab point, too far to be grabbed, but 1 metre from
    // where the cluster comes to float.
    PlayAmong(R"({name: Held, use: ball, at: [1, 0.5, 8]}, {name: Prop, use: ball, at: [1, 2, 6]},
                 {name: Enemy, use: ball, at: [-1, 2, 6]}, {name: Armoured, use: ball, at: [-1, 2, 6]},
                 {name: OwnBullet, use: ball, at: [1, 2, 6]})");
    for (const char* name : {"Enemy", "Armoured"}) EntityNamed(name).isEnemy(true);
    EntityNamed("Armoured").AddArmoured(1);
    EntityNamed("OwnBullet").isBullet(true);

    Grab();
    RunSteps(10);
    // 200 * 0.02 = 4, the push of a single step although ten have passed.
    EXPECT_THAT(Body("Prop").Velocity(), IsNear({4, 0, 0}, 0.1f));
    EXPECT_THAT(Body("OwnBullet").Velocity(), IsNear({}));
    EXPECT_THAT(EntityNamed("Enemy").force().value, IsNear({-400, 0, 0}, 10));
    EXPECT_TRUE(EntityNamed("Enemy").isDead());
    // One layer of armour is enough to survive the knock that kills the plain enemy.
    EXPECT_FALSE(EntityNamed("Armoured").isDead());
}

TEST_F(GrabTest, ItStillWorksAfterASecondVisitToTheMenuAndInTheNextLevel) {
    PlayAmong("{use: ball, at: [1, 0.5, 8]}");
    // Leaves and enters play again on the same level. Grab asserts its own success, so the test
    // needs no further checks.
    Service<GameStateService>().SetState(GameState::MainMenu);
    RunSteps(2);
    StartPlay();
    Grab();

    Continue();
    // The finger is still down when the level ends and is lifted only afterwards, so nothing of
    // the old grab may block the next one.
    Release();
    StartPlay();
    RunSeconds(1);
    Grab();
}

}  // namespace
}  // namespace Pevrane
