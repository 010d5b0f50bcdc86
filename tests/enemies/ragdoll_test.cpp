/*
 * Checks how enemy bodies behave once physics takes them over: flung, grabbed, thrown, knocked
 * into each other, and, for the sumo, getting up again. The tests place enemies with Face or Play,
 * act on them through entity flags, pushes or the grab gesture, then wait for a state of the bones
 * or the animator. Most waits carry a time limit, and their order matters, because a body at rest
 * looks the same before a throw as after its landing.
 */
#include "core/combat/pushes.h"
#include "enemies/enemy_test.h"
#include "enemies/ragdoll/get_up.h"
#include "feedback/slow_motion/slow_motion_config.h"

namespace Pevrane {
namespace {

class RagdollTest : public EnemyTest {
protected:
    const Bones& BonesIn(std::string_view enemy) { return EntityNamed(enemy).ragdoll().rigidbodies; }
    // The gap between shin and thigh beyond 0.37. A joint that holds keeps this near zero, while
    // one that is pulled apart by a hard push makes it grow.
    float Stretch(std::string_view enemy) {
        return Distance(Part(enemy, "ShinL").Position(), Part(enemy, "ThighL").Position()) - 0.37f;
    }
    // Flattened to the ground, so it gives the heading of a lying body whether it is face up or
    // face down.
    Vector3 HeadDirection() {
        return Normalized(Flattened(Part("Sumo", "Head").Position() - Part("Sumo", "Hips").Position()));
    }
    // The prefix covers both GetUpBack and GetUpBelly.
    bool IsGettingUp() { return AnimatorOf("Sumo").StateName().starts_with("GetUp"); }
};

TEST_F(RagdollTest, AFlungBodyBowlsOverThoseBehindItAndAllComeToRest) {
    Face(R"(
      - {name: FirstRunner, use: templates/enemies/runner, at: [0, 0, 6]}
      - {name: SecondRunner, use: templates/enemies/runner, at: [0, 0, 8]}
      - {name: Aside, use: templates/enemies/runner, at: [3, 0, 8]})");
    const Quaternion elbow = Part("FirstRunner", "ForearmL").LocalRotation();
    EntityNamed("FirstRunner").isDead(true);
    Hurl(EntityNamed("FirstRunner"), {0, 100, 600});
    RunSteps(2);
    // The elbow was read while the animation still posed it, so a small angle here shows that the
    // ragdoll took over that pose rather than snapping to another.
    EXPECT_LT(Angle(Part("FirstRunner", "ForearmL").LocalRotation(), elbow), 10);
    EXPECT_TRUE(Part("FirstRunner", "DeadFace").Object().IsActive());

    float stretch = 0;
    // Besides answering whether the body sleeps, this records the largest stretch seen at each
    // poll, so a joint that gives way only in mid-flight is still caught.
    const auto isResting = [&](const char* enemy) {
        stretch = std::max(stretch, Stretch(enemy));
        return std::ranges::all_of(BonesIn(enemy), [](const Ref<Rigidbody>& bone) { return bone->IsSleeping(); });
    };
    EXPECT_TRUE(RunUntil([&] { return isResting("FirstRunner") && isResting("SecondRunner"); }, 8));
    EXPECT_LT(stretch, 0.06f);
    EXPECT_TRUE(EntityNamed("SecondRunner").isDead());
    // It stood at z = 8, so passing 9 means the first body really carried it along.
    EXPECT_GT(Part("SecondRunner", "Hips").Position().z, 9);
    EXPECT_FALSE(EntityNamed("Aside").isDead());
}

TEST_F(RagdollTest, AFlungBodyFliesTheWayItWasPushedOnEveryHeading) {
    // The distance covered in half a second is compared with a fixed value below, which slowed
    // time would shorten.
    Config<SlowMotionConfig>().isSlowMotionEnabled = false;
    Face(R"(
      - {name: East, use: templates/enemies/runner, at: [2, 0, 30]}
      - {name: West, use: templates/enemies/runner, at: [-2, 0, 30]}
      - {name: North, use: templates/enemies/runner, at: [0, 0, 32]}
      - {name: South, use: templates/enemies/runner, at: [0, 0, 28]})");
    for (const char* enemy : {"East", "West", "North", "South"}) {
        const Vector3 from = PositionOf(enemy);
        // Each runner stands 2 units from (0, 0, 30) and is pushed straight away from that point,
        // so the flights do not cross. East, for instance, has heading (1, 0, 0) and gets a push
        // of (500, 150, 0).
        const Vector3 heading = Normalized(from - Vector3(0, 0, 30));
        EntityNamed(enemy).isDead(true);
        Fling(EntityNamed(enemy), (heading + Axis::up * 0.3f) * 500.0f);
        RunSeconds(0.5);
        const Vector3 flight = Flattened(Part(enemy, "Hips").Position() - from);
        EXPECT_LT(Angle(flight, heading), 7) << enemy;
        EXPECT_NEAR(Length(flight), 5.2f, 0.8f) << enemy;
    }
}

TEST_F(RagdollTest, AGrabbedEnemyCannotPunchAndFallsWhenThrown) {
    Face("\n      - {use: templates/enemies/runner, at: [0, 0, 2.2]}");
    // At 2.2 units the runner is already winding up a punch, which gives the grab something to
    // cancel.
    ASSERT_TRUE(EntityNamed("Runner").hasHitTimestamp());
    Grab("Runner");
    EXPECT_FALSE(EntityNamed("Runner").hasHitTimestamp());
    EXPECT_GT(Part("Runner", "Hips").Position().y, 1.5);

    // At a low frame rate the last pull and the throw reach the view together.
    Release();
    EntityNamed("Runner").ReplaceForceToTarget({0, 2, 6});
    Hurl(EntityNamed("Runner"), Vector3(0));
    RunSeconds(3);
    EXPECT_TRUE(EntityNamed("Runner").isDead());
    EXPECT_LT(Part("Runner", "Hips").Position().y, 1);
}

TEST_F(RagdollTest, TheSumoGetsUpWhereItLandsAfterEachGrabButNotOnceDead) {
    Config<EnemyConfig>().sumo.hitResistance = 5;
    Config<EnemyConfig>().aggroDistance = 40;
    Face("\n      - {use: templates/enemies/sumo, at: [0, 0, 8]}");
    GameEntity& sumo = EntityNamed("Sumo");
    Grab("Sumo");
    Release();
    ASSERT_TRUE(RunUntil([&] { return IsGettingUp(); }));
    EXPECT_TRUE(sumo.isStunned() && sumo.isGrabResistant());
    const Vector3 landed = Flattened(Part("Sumo", "Hips").Position());
    // The sumo started at z = 8, so the throw has carried it at least 2 units.
    EXPECT_GT(landed.z, 10);

    ASSERT_TRUE(RunUntil([&] { return !sumo.isStunned(); }, 1.5));
    RunSeconds(0.5);
    EXPECT_FALSE(sumo.isGrabResistant());
    // The entity has to stand where its bones came to rest; a root left behind would make the body
    // jump back as it rises.
    EXPECT_THAT(PositionOf("Sumo"), IsNear(landed, 0.2f));
    EXPECT_GT(Part("Sumo", "Head").Position().y, 1.4);
    EXPECT_FALSE(Get<Rigidbody>("Sumo").Frozen().empty());

    Object("Sumo").GetTransform().SetPosition({0, 0, 8});
    RunSeconds(0.5);
    Grab("Sumo");
    Release();
    // Wait for the flight first and for rest second. Asking only for low speed could succeed
    // before the throw has set the hips moving.
    ASSERT_TRUE(RunUntil([&] { return sumo.isStunned() && Length(BonesIn("Sumo")[0]->Velocity()) > 5; }));
    ASSERT_TRUE(RunUntil([&] { return Length(BonesIn("Sumo")[0]->Velocity()) < 0.01f; }));
    // It dies while lying stunned, so the low head four seconds later shows that death has
    // cancelled the getting up.
    sumo.isDead(true);
    RunSeconds(4);
    EXPECT_LT(Part("Sumo", "Head").Position().y, 1);
    EXPECT_FALSE(Part("Sumo", "Standing").Object().IsActive());
}

TEST_F(RagdollTest, ASumoThatNeverComesToLieOnTheGroundGetsUpInTheEnd) {
    // With no layers to get up from, landing never counts, and only the longest stun can end the
    // wait. The first RunUntil below is therefore expected to use up its whole limit.
    Config<EnemyConfig>().sumo.getUpLayers = {};
    Face("\n      - {use: templates/enemies/sumo, at: [0, 0, 8]}");
    Grab("Sumo");
    RunSeconds(5);
    Release();
    EXPECT_FALSE(RunUntil([&] { return IsGettingUp(); }, Get<GetUpAfterGrabBehaviour>("Sumo").longestStun));
    ASSERT_TRUE(RunUntil([&] { return !EntityNamed("Sumo").isStunned(); }, 2.5));
    RunSeconds(1);
    EXPECT_FALSE(EntityNamed("Sumo").isDead());
    EXPECT_NEAR(PositionOf("Sumo").y, 0, 0.05f);
}

TEST_F(RagdollTest, ASumoThatIsThrownOffTheTrackDies) {
    Face("\n      - {use: templates/enemies/sumo, at: [0, 0, 8]}");
    Grab("Sumo");
    // The floor goes while the sumo is in the air, so there is nothing under it when it is
    // released.
    Object("Floor").SetActive(false);
    Release();
    EXPECT_TRUE(RunUntil([&] { return EntityNamed("EnemyGroup").isDead(); }, 4));
}

TEST_F(RagdollTest, ASumoThatLandsWhereItCannotWalkDies) {
    // The Ground box ends at z = 4 + 5 = 9 with its top at 0. The Quay reaches on to z = 60 with
    // its top at -0.8 + 0.5 = -0.3, but is not on the Ground layer. The throw ends there: the sumo
    // has something to lie on and starts to rise, yet dies.
    Play(R"(objects:
  - {layer: Ground, components: {BoxCollider: {size: [8, 1, 10], centre: [0, -0.5, 4]}}}
  - {name: Quay, components: {Rigidbody: {kinematic: true}, BoxCollider: {size: [30, 1, 60], centre: [0, -0.8, 30]}}}
  - {use: templates/player/player}
  - {use: templates/enemies/group, children: [{use: templates/enemies/sumo, at: [0, 0, 8]}]})");
    Grab("Sumo");
    Release();
    ASSERT_TRUE(RunUntil([&] { return IsGettingUp(); }));
    EXPECT_TRUE(RunUntil([&] { return EntityNamed("EnemyGroup").isDead(); }, 4));
    RunSeconds(4);
    EXPECT_LT(Part("Sumo", "Head").Position().y, 1);
}

TEST_F(RagdollTest, TheSumoGetsUpFromEitherSideWithoutSpinning) {
    Face("\n      - {use: templates/enemies/sumo, at: [0, 0, 8]}");
    auto& getUp = Get<RagdollGetUpBehaviour>("Sumo");
    for (const auto& [tilt, state] : {std::pair(-90, "GetUpBack"), std::pair(90, "GetUpBelly")}) {
        SCOPED_TRACE(state);
        // The animator must be off before the hips are posed by hand, or it could write its own
        // pose over the tilt.
        AnimatorOf("Sumo").SetEnabled(false);
        Part("Sumo", "Hips").SetPose({1, 0.6f, 8}, Euler({tilt, 60, 0}));
        getUp.SwitchRagdoll(true);
        RunSeconds(1.5);
        const Vector3 lying = HeadDirection();

        Get<GetUpAfterGrabBehaviour>("Sumo").Click();
        ASSERT_TRUE(RunUntil([&] { return IsGettingUp(); }, 1));
        EXPECT_EQ(AnimatorOf("Sumo").StateName(), state);
        RunSeconds(0.26);
        // Blending into the get-up turns the head by some 15 to 25 degrees; a spin turns it by a right angle or more.
        EXPECT_LT(Angle(HeadDirection(), lying), 35);
        // Lets the get-up finish, so that the second tilt starts from a standing sumo.
        RunSeconds(2);
    }
}

}  // namespace
}  // namespace Pevrane
