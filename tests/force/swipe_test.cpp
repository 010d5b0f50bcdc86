/*
 * Checks how a finger stroke becomes a swipe of force: where its corridor runs, which bodies it
 * picks and what it does to each kind of them. A test lays out objects with PlayAmong, strokes
 * from the pixel of a world point with SwipeFrom, then reads the corridor and the names of the
 * targets from the game's entities. The step inside SwipeFrom casts the swipe; tests that check
 * velocities run more steps before they look. Settings sit in one config, which a test may change
 * between two strokes.
 */
#include "core/input/input_config.h"
#include "force/force_test.h"
#include "force/swipe/corridor.h"

namespace Pevrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Directions on the screen. In the world these tests expect up to lead away from the player along
// +z, and right to lead along +x.
constexpr Vector2 up{0, 1};
constexpr Vector2 right{1, 0};

// Holds the settings from which the expected numbers follow. A stroke up from z = 6 reaches back 2
// and forward 6, so its corridor runs from z = 4 to z = 12. Changing a value here shifts the
// expectations of many tests at once.
class SwipeTest : public ForceTest {
protected:
    SwipeTest() {
        config.playerRange = 15;
        config.forceRange = 6;
        config.backwardAdditiveDistance = 2;
        // The first radius counts for a stroke up the screen, the second for a stroke across it.
        config.forceSwipeRadius = {1, 2};
        config.forceHeightPosition = 1;
        config.rangeResolutionDistance = 0.5f;
        config.forceSwipeAcceleration = 1000;
        config.forcePushable = 200;
        // Both ends of a range are equal here, which leaves nothing to chance and lets the tests
        // expect exact pushes.
        config.accelerationRandomRange = Vector2(0.5f);
        config.directionRandomRange = Vector2(0);
        config.directionOffset = {0, 0.75f, 0};
        config.reflectAngleThreshold = 45;
        Config<InputConfig>().aimAssist.size = 0.01f;
    }

    /// Strokes from the pixel of that point, and takes the step in which the swipe is cast.
    void SwipeFrom(Vector3 point, Vector2 way, float inches = 0.3f) {
        // The length is given in inches and turned into pixels, so a stroke is equally long to the
        // finger on any screen density.
        Swipe(PixelOf(point), PixelOf(point) + way * inches * inch);
        RunSteps();
    }

    // Callers stroke from points at y = 0 but expect ends at y = 1, because the corridor lies at
    // forceHeightPosition and not at the height of the point touched.
    void ExpectCorridor(Vector3 start, Vector3 end) {
        EXPECT_THAT(Game().forceSwipeEntity()->originPoint().value, IsNear(start, 0.05f));
        EXPECT_THAT(Game().forceSwipeEntity()->endPoint().value, IsNear(end, 0.05f));
    }

    // The names come in the order of the collection, so a test that expects several targets should
    // compare them unordered.
    std::vector<std::string> Targets() {
        std::vector<std::string> names;
        for (const Ref<GameEntity>& target : Game().swipeablesAffectedByForce().collection) {
            names.push_back(target->sceneObject().instance->Name());
        }
        return names;
    }

    // A reference and not a copy: what a test writes here after the scene is playing still governs
    // its next stroke.
    ForceSwipeConfig& config = Config<ForceSwipeConfig>();
    // The way (0, 0, 1) plus the offset (0, 0.75, 0) has length 1.25, and divided by it gives (0,
    // 0.6, 0.8).
    const Vector3 lifted{0, 0.6f, 0.8f};  ///< a stroke up the screen with the direction offset
};

TEST(CorridorTest, ItsEndsAreBroughtWithinRange) {
    // Each pair is a corridor and what is left of it within 10 of the origin, where an end outside
    // moves towards the other by 3 at a time. So 14 goes to 11 and then 8, not to 10, and 12 goes
    // to 9. In the fourth pair no point lies in range, and both ends are drawn straight towards
    // the centre: (-12, 16) at distance 20 is halved to (-6, 8). In the last, steps from x = 7
    // find nothing in range before the start, so the corridor shrinks to a point.
    const std::pair<Corridor, Corridor> cases[] = {
        {{{0, 0, 2}, {0, 0, 10}}, {{0, 0, 2}, {0, 0, 10}}},   {{{0, 0, 2}, {0, 0, 14}}, {{0, 0, 2}, {0, 0, 8}}},
        {{{0, 0, 12}, {0, 0, 2}}, {{0, 0, 9}, {0, 0, 2}}},    {{{-12, 0, 16}, {12, 0, 16}}, {{-6, 0, 8}, {6, 0, 8}}},
        {{{0, 0, 10}, {7, 0, 10}}, {{0, 0, 10}, {0, 0, 10}}},  // it only grazes the range
    };
    for (const auto& [whole, expected] : cases) {
        const Corridor kept = whole.KeptWithin(Vector3(0), 10, 3);
        EXPECT_THAT(kept.start, IsNear(expected.start));
        EXPECT_THAT(kept.end, IsNear(expected.end));
    }
}

TEST_F(SwipeTest, TheCorridorRunsThroughWhereTheStrokeBeganUpToWallsAndThePlayersRange) {
    PlayAmong(R"({use: wall, at: [3.5, 1, 5]}, {use: wall, at: [-1.5, 1, 5]},
                 {name: Far, use: ball, at: [4.5, 1, 14.5]})");

    // Backward and forward follow the stroke, so the same point gives z = 4 to 12 on the way up
    // and z = 8 to 0 on the way down.
    SwipeFrom({0, 0, 6}, up);
    ExpectCorridor({0, 1, 4}, {0, 1, 12});
    SwipeFrom({0, 0, 6}, -up);
    ExpectCorridor({0, 1, 8}, {0, 1, 0});
    // Without walls this would run from x = -2 to x = 6. The walls cut it at both ends, the
    // backward one too.
    SwipeFrom({0, 0, 5}, right);
    ExpectCorridor({-1, 1, 5}, {3, 1, 5});
    // The far end would be at z = 18.2. Seven steps of rangeResolutionDistance, 0.5 each, bring it
    // to 14.7, the first that is within the player's 15.
    SwipeFrom({0, 0, 12.2f}, up);
    ExpectCorridor({0, 1, 10.2f}, {0, 1, 14.7f});
    EXPECT_THAT(Targets(), IsEmpty());

    // From the empty sky it is cast at the player's range.
    SwipeFrom({0, 4, 15}, right);
    EXPECT_NEAR(Game().forceSwipeEntity()->originPoint().value.z, 14.8f, 0.2f);
    EXPECT_THAT(Targets(), ElementsAre("Far"));
    // One report for each of the five strokes above.
    EXPECT_EQ(TimesReported("ForceSwipe:0"), 5);
}

TEST_F(SwipeTest, TheNearestThingUnderTheStrokeBecomesItsOrigin) {
    PlayAmong("{name: Far, use: ball, at: [-1, 1, 9]}, {name: Near, use: ball, at: [1, 1, 7]}");
    // The finger starts on Far, crosses Near and ends to the right of Far. The origin is taken
    // from Near, at x = 1 and z = 7, while the direction comes from the whole stroke, hence x = -1
    // to 7.
    Hold(PixelOf("Far"), 0.05f);
    DragTo(PixelOf("Near"), 0.05f);
    DragTo(PixelOf("Far") + right * inch, 0.05f);
    Release();
    RunSteps();

    ExpectCorridor({-1, 1, 7}, {7, 1, 7});
    EXPECT_TRUE(Input().screncast().queue.IsEmpty());
}

TEST_F(SwipeTest, ItIsWiderAcrossTheViewAndPassesOverWhatIsHiddenOrResists) {
    // With no acceleration the balls stay where they are, so the second stroke meets the same
    // layout as the first.
    config.forceSwipeAcceleration = 0;
    PlayAmong(R"({name: Inside, use: ball, at: [1.1, 1, 9]}, {name: Beside, use: ball, at: [1.3, 1, 9]},
                 {name: Deep, use: ball, at: [3, 1, 8.1]}, {name: TooDeep, use: ball, at: [3, 1, 8.3]},
                 {name: Hidden, use: ball, at: [-1, 1, 10]}, {use: wall, at: [-0.9, 1, 9], scale: 0.5},
                 {name: Resistant, use: ball, at: [0.5, 1, 11]})");
    EntityNamed("Resistant").isSwipeResistant(true);

    // Inside and Beside differ by 0.2 in x and stand either side of the limit, which is the radius
    // of 1 and a little more for the ball's own size.
    SwipeFrom({0, 0, 6}, up);
    EXPECT_THAT(Targets(), ElementsAre("Inside"));
    // Now the corridor lies along z = 6 and the wider radius of 2 applies: Deep is 2.1 away and is
    // taken, TooDeep is 2.3 away and is not.
    SwipeFrom({0, 0, 6}, right);
    EXPECT_THAT(Targets(), ElementsAre("Deep"));

    // From the player there is one radius, and nothing hides or resists.
    config.isForceStartFromPlayer = true;
    // The corridor now starts at the player without the extra 2 behind, so 12 is needed to reach
    // as far as before. The stroke begins at x = 1, yet the corridor stays at x = 0.
    config.forceRange = 12;
    config.forceSwipeAcceleration = 1000;
    SwipeFrom({1, 0, 6}, up);
    RunSteps();
    ExpectCorridor({0, 1, 0}, {0, 1, 12});
    EXPECT_THAT(Targets(), UnorderedElementsAre("Inside", "Hidden", "Resistant"));
    EXPECT_THAT(Body("Hidden").Velocity(), IsNear(lifted * 5.0f, 0.05f));
}

TEST_F(SwipeTest, EachKindOfTargetIsPushedInItsOwnWay) {
    EnemyConfig& enemies = Config<EnemyConfig>();
    enemies.sumo.swipeDamage = 1.5f;
    enemies.turrets.swipeDamage = 1;
    enemies.turrets.stunAfterSwipeTime = 3;
    std::string balls;
    // All of them share one spot, so differences in the outcome come from their components and not
    // from their place.
    for (const char* name : {"Prop", "Brick", "Enemy", "Corpse", "Dead", "Armoured", "Pushable", "Immune", "Sumo",
                             "SpentSumo", "Turret"}) {
        balls += fmt::format("{{name: {}, use: ball, at: [0.8, 1, 10]}},", name);
    }
    PlayAmong(balls);
    const auto entity = [this](const char* name) -> GameEntity& { return EntityNamed(name); };

    Body("Brick").SetKinematic(true);
    entity("Brick").isKinematicObstacle(true);
    entity("Brick").isDestructible(true);
    entity("Corpse").isCorpse(true);
    for (const char* name : {"Corpse", "Dead"}) entity(name).isDead(true);
    for (const char* name : {"Enemy", "Armoured", "Sumo", "SpentSumo"}) entity(name).isEnemy(true);
    for (const char* name : {"Pushable", "Immune", "Sumo", "SpentSumo"}) entity(name).isPushable(true);
    for (const char* name : {"Pushable", "Immune"}) entity(name).AddHealth(3);
    for (const char* name : {"Sumo", "SpentSumo"}) entity(name).isSumo(true);
    entity("Armoured").AddArmoured(1);
    entity("Armoured").AddEquippedArmours({{}});
    entity("Immune").isImmune(true);
    // A swipeDamage of 1.5 leaves Sumo with 2 of its 4, as a whole number, so it is only pushed.
    // It uses up the 1 of SpentSumo, which is then flung and dies like a plain enemy.
    entity("Sumo").AddHitResistance(4);
    entity("SpentSumo").AddHitResistance(1);
    entity("Turret").isTurret(true);
    entity("Turret").AddHealth(0.5f);

    SwipeFrom({0, 0, 6}, up);
    RunSteps();

    // These get their velocity directly and carry no force component. Pushable and Sumo take
    // forcePushable along the stroke without the lift: 200 * 0.02 = 4.
    const std::pair<const char*, Vector3> velocities[] = {
        {"Prop", lifted * 5.0f}, {"Brick", lifted * 5.0f}, {"Pushable", {0, 0, 4}}, {"Sumo", {0, 0, 4}}, {"Dead", {}},
        {"Armoured", {}},
    };
    for (const auto& [name, velocity] : velocities) {
        EXPECT_THAT(Body(name).Velocity(), IsNear(velocity, 0.05f)) << name;
        EXPECT_FALSE(entity(name).hasForce()) << name;
    }
    // These carry a force component instead. The 500 is the acceleration of 1000 times the random
    // factor of 0.5.
    const std::pair<const char*, float> flings[] = {
        {"Enemy", 500}, {"Corpse", 500}, {"SpentSumo", 500}, {"Turret", 100}};
    for (const auto& [name, strength] : flings) {
        EXPECT_THAT(entity(name).force().value, IsNear(lifted * strength, 1)) << name;
    }
    for (const char* name : {"Enemy", "SpentSumo"})
        EXPECT_TRUE(entity(name).isDead() && entity(name).isAggro()) << name;
    for (const char* name : {"Armoured", "Sumo"}) EXPECT_FALSE(entity(name).isDead()) << name;
    EXPECT_TRUE(entity("Brick").isTornApart());
    // Losing the last layer may either remove the component or leave it at zero; both count as
    // armour that is spent.
    EXPECT_TRUE(!entity("Armoured").hasArmoured() || entity("Armoured").armoured().layersLeft == 0);
    EXPECT_EQ(entity("Pushable").health().value, 2);
    EXPECT_EQ(entity("Immune").health().value, 3);
    EXPECT_EQ(entity("Sumo").hitResistance().value, 2);
    // Damage of 1 against 0.5 of health ends at 0, not at -0.5.
    EXPECT_EQ(entity("Turret").health().value, 0);
    EXPECT_EQ(entity("Turret").shootInterval().delay, 3);
}

TEST_F(SwipeTest, ABulletGoesBackAtALiveShooterWhoIsNearlyInLine) {
    PlayAmong(R"({name: InLine, use: ball, at: [6.8, 0, 18]}, {name: Aside, use: ball, at: [8.8, 0, 16]},
                 {name: Fallen, use: ball, at: [6.8, 0, 18]},
                 {name: FromInLine, use: ball, at: [0.8, 1, 10]}, {name: FromAside, use: ball, at: [0.8, 1, 10]},
                 {name: FromFallen, use: ball, at: [0.8, 1, 10]})");
    // Seen from the bullet at (0.8, 10), InLine is 6 aside and 8 ahead, about 37 degrees and under
    // the threshold of 45. Aside is 8 aside and 6 ahead, about 53 degrees. Fallen stands where
    // InLine does, so only its death can make the difference.
    for (const std::string shooter : {"InLine", "Aside", "Fallen"}) {
        EntityNamed(shooter).isEnemy(true);
        EntityNamed("From" + shooter).isBullet(true);
        EntityNamed("From" + shooter).AddEnemyId(&Get<SceneObjectEntity>(shooter));
    }
    EntityNamed("Fallen").isDead(true);
    // An incoming speed is replaced and not added to, or the bullet would leave at 18 instead of
    // 20.
    Body("FromAside").SetVelocity({0, 0, -2});

    SwipeFrom({0, 0, 6}, up);
    RunSteps();

    // The speed is 1000 * 0.02 = 20, split as 0.6 and 0.8 towards the shooter. Bullets get neither
    // the lift nor the random factor.
    EXPECT_THAT(Body("FromInLine").Velocity(), IsNear({12, 0, 16}, 0.1f));
    EXPECT_THAT(Body("FromAside").Velocity(), IsNear({0, 0, 20}, 0.1f));
    EXPECT_THAT(Body("FromFallen").Velocity(), IsNear({0, 0, 20}, 0.1f));
}

TEST_F(SwipeTest, AStrokeIsLostWhileThePlayerIsNotInControl) {
    PlayAmong("{name: Prop, use: ball, at: [0.8, 1, 10]}");
    Game().playerEntity()->isUncontrolled(true);
    SwipeFrom({0, 0, 6}, up);
    // Control comes back before the further steps, which shows that the stroke was dropped and not
    // kept for later.
    Game().playerEntity()->isUncontrolled(false);
    RunSteps(2);

    EXPECT_THAT(Body("Prop").Velocity(), IsNear({}));
    EXPECT_EQ(TimesReported("ForceSwipe:0"), 0);
}

TEST_F(SwipeTest, AStrokeBetweenTwoStepsHasItsOwnTargetsAndNeedsNoEffect) {
    config.visualizationTemplate = nullptr;
    PlayAmong("{name: First, use: ball, at: [0.8, 1, 10]}, {name: Second, use: ball, at: [4, 1, 5]}");
    SwipeFrom({0, 0, 6}, up);

    // Slowed time lets the second stroke follow with hardly any game time after the first. First
    // must not linger among the targets of the new swipe.
    GetRuntime().Time().SetScale(0.02f);
    SwipeFrom({0, 0, 6}, right);
    EXPECT_THAT(Targets(), ElementsAre("Second"));
}

}  // namespace
}  // namespace Pevrane
