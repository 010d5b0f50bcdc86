#include "enemies/enemy_test.h"
#include "engine/particles/particle_system.h"
#include "force/hold/force_hold_config.h"
#include "force/targets.h"

namespace Pevrane {
namespace {

/// A turret ahead of a player who stands at the origin, and a runner beyond it to throw its head at.
class HoldTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        Config<ForceGrabConfig>().isArcPush = false;
        Config<ForceHoldConfig>().attractionSpeed = 10;
        Config<ForceHoldConfig>().minHoldSqrDistance = 0.25f;
    }

    void Meet(std::string_view others = "") {
        Face(fmt::format(R"(
      - {{name: Turret, use: templates/enemies/turret, at: [0.8, 0, 8]}}
      - {{name: Runner, use: templates/enemies/runner, at: [-1.5, 0, 15]}}{})",
                         others));
    }

    /// Rests the finger on the turret's head until the head comes off, and leaves it down.
    void TearOffHead() {
        Hold(PixelOf(Head().Position()));
        ASSERT_TRUE(RunUntil([this] { return Game().isHoldForce(); }, 2));
    }
    void TearOffAndCarry() {
        TearOffHead();
        ASSERT_TRUE(RunUntil([this] { return Turret().isHoldArrive(); }, 2));
        RunSteps(2);
    }

    GameEntity& Turret() { return EntityNamed("Turret"); }
    Rigidbody& Head() { return *Turret().turretHead().instance; }
    GameEntity& Gun() { return EntityNamed("Cannon"); }
    Vector3 Anchor() { return Input().holdPosition().value->Position(); }
    bool IsHeld() { return Game().isHoldForce() && Turret().isHold(); }
    /// A quick stroke up the screen from where the finger rests, which ends as it lifts.
    void Flick() {
        const Vector2 from = PixelOf(Head().Position());
        DragTo(from + Vector2(0, 0.8f * GetRuntime().Screen().DotsPerInch()), 0.06f);
        Release();
    }
};

TEST_F(HoldTest, AHeadTornOffInAGrabEndsItThrowsTheRestAndSetsDownWhatResists) {
    Meet(R"(
      - {name: Crate, use: templates/props/crate, at: [-0.3, 0.45, 8.2]}
      - {name: Sumo, use: templates/enemies/sumo, at: [-0.2, 0, 9.3]})");
    TearOffHead();

    // The head came off in the step that confirmed the grab, and the grab ended in that same step.
    EXPECT_TRUE(Turret().isHold() && !Turret().isGrabbed() && Head().IsKinematic());
    EXPECT_FALSE(Game().isConfirmedGrab());
    EXPECT_FALSE(EntityNamed("Crate").isGrabbed());
    GameEntity& sumo = EntityNamed("Sumo");
    EXPECT_FALSE(sumo.isGrabbed());
    EXPECT_TRUE(sumo.isGrabResistant() && sumo.isStunned());
    EXPECT_EQ(sumo.hitResistance().value, 2);

    RunSteps();
    const Vector3 ahead = Game().cameraForward().value;
    const float throwSpeed = Config<ForceGrabConfig>().pushAcceleration * 0.02f;
    EXPECT_LT(Angle(Flattened(Get<Rigidbody>("Crate").Velocity()), ahead), 2);
    EXPECT_NEAR(Length(Get<Rigidbody>("Crate").Velocity()), throwSpeed, 1);

    // The effect plays round the head while it is held, and stops when it is thrown.
    const auto* effect = Object("ForceHold").FindInChildren<ParticleSystem>();
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->IsRunning());
    // It is put there before the head's next move.
    EXPECT_THAT(Object("ForceHold").GetTransform().Position(), IsNear(Head().CentreOfMass(), 0.21f));
    Release();
    RunSteps(2);
    EXPECT_FALSE(effect->IsRunning());
}

TEST_F(HoldTest, AHeldHeadFliesAtItsSpeedAndArrivesAtTheFirstStepThatBeginsNearEnough) {
    Meet("\n      - {name: Spot, at: [0, 1, 1]}");
    Input().ReplaceHoldPosition(&Object("Spot").GetTransform());
    Head().SetKinematic(true);
    Head().SetPosition(Anchor() + Vector3(0, 0, 3));
    Turret().isHold(true);
    Game().isHoldForce(true);

    std::vector<float> distances;
    while (!Turret().isHoldArrive() && distances.size() < 30) {
        distances.push_back(Distance(Head().Position(), Anchor()));
        RunSteps();
    }
    ASSERT_EQ(distances.size(), 14u) << "at 3, 2.8, ... 0.4 metres";
    EXPECT_NEAR(distances.back(), 0.4f, 0.001f);
    for (std::size_t step = 1; step < distances.size(); ++step) {
        EXPECT_NEAR(distances[step - 1] - distances[step], 0.2f, 0.001f);
    }
    RunSteps(3);
    EXPECT_THAT(Head().Position(), IsNear(Anchor()));
}

TEST_F(HoldTest, EachWayOfEndingAHoldThrowsOnlyInItsMode) {
    struct Ending {
        const char* name;
        std::function<void()> act;
        bool throwsOnlyOnLift;  ///< what happens when the lift alone throws
        bool throwsOtherwise;
    };
    // A stroke is heard only when the finger lifts, so while the lift throws a flick does too.
    const Ending endings[] = {
        {"lift", [this] { Release(); }, true, false},
        {"flick", [this] { Flick(); }, true, true},
        {"empty magazine", [this] { Gun().ReplaceAmmo(0); }, false, true},
        {"frenzy", [this] { Input().isFrenzyAttackRequest(true); }, false, true},
        {"death", [this] { Turret().isDead(true); }, false, true},
    };
    Meet();
    for (const bool holdAtInput : {true, false}) {
        Config<ForceHoldConfig>().holdAtInput = holdAtInput;
        for (const Ending& ending : endings) {
            SCOPED_TRACE(fmt::format("{}, holdAtInput {}", ending.name, holdAtInput));
            TearOffAndCarry();
            ending.act();
            RunSteps(2);
            const bool isThrown = holdAtInput ? ending.throwsOnlyOnLift : ending.throwsOtherwise;
            EXPECT_EQ(IsHeld(), !isThrown);
            EXPECT_EQ(Turret().isHoldArrive(), !isThrown);
            if (isThrown) {
                EXPECT_TRUE(Turret().isDead());
                EXPECT_FALSE(Head().IsKinematic()) << "it flies, or falls";
            }
            Release();
            Continue();
            StartPlay();
            RunSeconds(1);
        }
    }
}

TEST_F(HoldTest, AThrowGoesFromTheAnchorAtTheNearestEnemyInView) {
    Config<ForceHoldConfig>().holdAtInput = true;
    Meet();
    TearOffAndCarry();
    const Vector3 anchor = Anchor();
    Release();
    RunSteps(2);

    const Vector3 chest = Get<Rigidbody>("Runner").Position() + chestOffset;
    EXPECT_LT(Angle(Head().Velocity(), chest - anchor), 3);
    EXPECT_NEAR(Length(Head().Velocity()), Config<ForceHoldConfig>().pushAcceleration * 0.02f, 1);
    EXPECT_FALSE(Turret().isHold() || Game().isHoldForce());
    EXPECT_TRUE(RunUntil([this] { return EntityNamed("Runner").isDead(); }, 2)) << "struck by the head";
}

TEST_F(HoldTest, AThrowWithNothingHeldStillEndsTheHold) {
    Config<ForceHoldConfig>().holdAtInput = false;
    Meet();
    Game().isHoldForce(true);
    RunSteps();
    Input().isFrenzyAttackRequest(true);
    RunSteps(2);
    EXPECT_FALSE(Game().isHoldForce());
}

}  // namespace
}  // namespace Pevrane
