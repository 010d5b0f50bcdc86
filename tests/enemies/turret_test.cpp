/*
 * Checks the turret, whose head hangs on a joint and can be dazed by swipes, torn off and aimed by
 * the player. Meet builds the level, and TearOffAndCarry presses on the head and waits until it
 * has arrived in the hold. The aiming test then compares the direction of the barrels with angles
 * worked out from the config, while the others read flags, materials and the joint.
 */
#include "core/combat/pushes.h"
#include "enemies/enemy_test.h"
#include "enemies/turret/turret_ragdoll.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/render/renderer.h"
#include "force/hold/force_hold_config.h"

namespace Pevrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TurretTest : public EnemyTest {
protected:
    // The extra enemies are pasted after the turret as YAML, so they must begin with a line break
    // and the same indentation.
    void Meet(std::string_view others = "") {
        Face(fmt::format("\n      - {{name: Turret, use: templates/enemies/turret, at: [0.8, 0, 8]}}{}", others));
    }

    GameEntity& Turret() { return EntityNamed("Turret"); }
    Rigidbody& Head() { return *Turret().turretHead().instance; }
    /// Where the head's barrels point.
    Vector3 Barrel() { return Head().Rotation() * -Axis::right; }
    // The barrel direction has length 1, so its y is the sine of the elevation.
    float Elevation() { return Degrees(std::asin(Barrel().y)); }
    // Measured from the camera's forward about the up axis, so turning to the right is positive.
    float Heading() { return SignedAngle(Game().cameraForward().value, Flattened(Barrel()), Axis::up); }

    void TearOffAndCarry() {
        // The position is kept because later drags are measured from this first touch, not from
        // where the head has moved to.
        Hold(finger = PixelOf(Head().Position()));
        ASSERT_TRUE(RunUntil([this] { return Turret().isHoldArrive(); }, 2));
    }

    Vector2 finger;  ///< where it came down
};

TEST_F(TurretTest, ASwipeDazesTheHeadUntilHalfTheStunAfterTheLastOne) {
    Meet();
    Turret().ReplaceHealth(5);
    const float stun = Config<EnemyConfig>().turrets.stunAfterSwipeTime;

    SwipeAt("Turret");
    RunSeconds(stun * 0.3);
    EXPECT_FALSE(Head().IsKinematic());
    SwipeAt("Turret");
    const float swiped = GetRuntime().Time().Now();
    // Each swipe takes one health: 5 - 2 = 3.
    EXPECT_EQ(Turret().health().value, 3);
    EXPECT_NEAR(Turret().shootInterval().timestamp, swiped, 0.1f);
    EXPECT_TRUE(Object("Stun").Get<ParticleSystem>().IsPlaying());

    RunUntil([this] { return Head().IsKinematic(); }, stun);
    EXPECT_NEAR(GetRuntime().Time().Now() - swiped, stun * 0.5f, 0.1f);
    EXPECT_FALSE(Turret().isHold() || Game().isHoldForce()) << "a swipe does not tear the head off";
    EXPECT_TRUE(Object("Head").Find<Joint>());
}

TEST_F(TurretTest, AGrabbedTurretLosesItsDetectorAndADeadOneItsPaintAndItsLamp) {
    Meet();
    const Renderer& paint = Get<Renderer>("Head");
    Turret().isGrabbed(true);
    RunFrames(2);
    EXPECT_FALSE(Object("Detector").IsActive());
    EXPECT_EQ(paint.SharedMaterial(), Get<TurretRendererBehaviour>("Turret").baseMaterial);

    Turret().isDead(true);
    RunFrames(2);
    EXPECT_EQ(paint.SharedMaterial(), Get<TurretRendererBehaviour>("Turret").deadMaterial);
    EXPECT_FALSE(Object("Lens").IsActive());
}

TEST_F(TurretTest, AHeadThatComesOffADeadTurretIsLeftLoose) {
    Meet();
    Turret().isDead(true);
    PushRagdoll(Turret(), {0, 2000, -2000}, {});
    // The push has to break the joint, since only then is there a loose head that might wrongly be
    // taken for a held one.
    ASSERT_TRUE(RunUntil([this] { return !Object("Head").Find<Joint>(); }, 1));
    RunSteps(5);
    EXPECT_FALSE(Turret().isHold() || Game().isHoldForce());
    EXPECT_FALSE(Head().IsKinematic());
}

TEST_F(TurretTest, AHeldHeadTurnsWithTheFingerAndLeansTowardWhatIsInItsSights) {
    // A reference to the live config, so changing the assist strength later in the test affects
    // the head already being held.
    TurretsConfig& turrets = Config<EnemyConfig>().turrets;
    turrets.aimSpeed = 1000;  // straight to its aim
    turrets.aimAssistStrength = 0;
    Config<ForceHoldConfig>().holdAtInput = false;
    Meet("\n      - {name: Aside, use: templates/enemies/runner, at: [-2, 0, 12]}");
    EntityNamed("Aside").AddHealth(100);  // so that the head's own shots leave it standing
    TearOffAndCarry();
    RunSteps(2);
    EXPECT_NEAR(Heading(), 0, 0.5f);
    EXPECT_NEAR(Elevation(), 0, 0.5f);

    // An inch to the right turns the aim by atan of the strength.
    DragTo(finger + Vector2(GetRuntime().Screen().DotsPerInch(), 0), 0.3f);
    RunSteps(2);
    EXPECT_NEAR(Heading(), Degrees(std::atan(turrets.aimStrength.x)), 0.5f);

    // With nobody in its sights the head draws its aim a tenth of the way toward its own up, step after step.
    turrets.aimAssistStrength = 5;
    DragTo(finger, 0.3f);
    RunSteps(20);
    // The head's up leans back as the barrels rise, so the tilt t settles where tan t = 0.1 cos t
    // / (0.9 - 0.1 sin t). That gives 0.0994 / 0.8889 = 0.1118, or 6.38 degrees; a single step
    // from level would give 6.34.
    EXPECT_NEAR(Elevation(), 6.38f, 0.2f);

    // Up goes with the finger: the head is left as it is.
    Release();
    const Quaternion resting = Head().Rotation();
    RunSteps(10);
    EXPECT_LT(Angle(Head().Rotation(), resting), 0.01f);

    // An enemy in the cast draws it by that tenth.
    Hold(finger);
    DragTo(finger - Vector2(0.3f * GetRuntime().Screen().DotsPerInch(), 0), 0.2f);
    RunSteps(20);
    // The drag of 0.3 inch to the left makes x = -0.3 times the strength for a forward of 1, and
    // the rotation then turns this from world axes to the camera's.
    const Vector3 aim =
        FromToRotation(Axis::forward, Game().cameraForward().value) * Vector3(-0.3f * turrets.aimStrength.x, 0, 1);
    const Vector3 chest = Get<Rigidbody>("Aside").Position() + Axis::up * turrets.aimAssistHeightOffset;
    const Vector3 assisted = aim + (Normalized(chest - Head().Position()) - aim) * 0.1f;
    EXPECT_LT(Angle(Barrel(), assisted), 0.5f);
}

TEST_F(TurretTest, ALevelThatHasATurretButNoHoldAnchorIsRefusedAtTheTurret) {
    Meet();
    // The same level loads without errors while the anchor exists, so the error below comes from
    // its removal alone.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Input().RemoveHoldPosition();
    Continue();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("levels/test.yaml:7:"), HasSubstr("/Turret has nowhere to be held"))));
}

}  // namespace
}  // namespace Pevrane
