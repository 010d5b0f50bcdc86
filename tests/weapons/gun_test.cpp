/*
 * Plays small levels and checks when the guns of their shooters fire, where the bullets go and
 * when a bullet is spent or returns to its pool. The fixture sets the gun's timings before a level
 * is played, so the times that the tests expect follow from those numbers. Most tests rouse an
 * enemy and then call Watch, which runs frames and gives back the bullets that appeared in them;
 * others take a bullet straight from the pool and let physics act on it. Watch moves the game's
 * time on, so each call begins where the last one ended.
 */
#include "engine/physics/constant_force.h"
#include "engine/render/trail_renderer.h"
#include "weapons/fight_test.h"

namespace Pevrane {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class GunTest : public FightTest {
protected:
    struct Shot {
        float time;  ///< since the watch began
        Vector3 position;
        Vector3 velocity;
        Ref<GameEntity> bullet;
    };

    void SetUp() override {
        Config<PlayerConfig>().isPlayerImmortal = true;
        GunConfig& gun = Config<GunConfig>();
        // The first shot is due after both delays, 1 + 0.3 = 1.3 seconds, and the next after an
        // interval of 2, at 3.3.
        gun.initialShootDelay = 1;
        gun.shootIntervalMinMax = Vector2(2);
        gun.shootDelay = 0.3f;
        gun.aimSpread = 0;
        gun.bulletSpeed = 6.5f;
    }

    /// The bullets that appear in the coming seconds.
    std::vector<Shot> Watch(float seconds) {
        GameEntitySet seen;
        // Bullets already in flight are marked first, so that only later ones are reported.
        for (GameEntity& bullet : Bullets()) seen.Add(&bullet);
        std::vector<Shot> shots;
        for (const float start = Now(); Now() < start + seconds;) {
            RunFrames();
            for (GameEntity& bullet : Bullets()) {
                const Rigidbody& body = *bullet.rigidBody().value;
                // Add is true only for a bullet not met before, so each is recorded once, as it
                // stands at the end of its first frame.
                if (seen.Add(&bullet)) shots.push_back({Now() - start, body.Position(), body.Velocity(), &bullet});
            }
        }
        return shots;
    }

    // The tolerance allows for shots that are seen only once a frame has ended: At(1.33f) takes
    // 1.24 to 1.42.
    static testing::Matcher<Shot> At(float time) { return testing::Field(&Shot::time, FloatNear(time, 0.09f)); }
};

TEST_F(GunTest, FiresAtThePlayerAfterTheFirstDelayAndThenAtIntervals) {
    Play(Level(Foe("Foe", "[3, 0, 12]", Gun("Gun"))));
    EXPECT_THAT(Watch(2), IsEmpty()) << "its owner is calm";

    EntityNamed("Foe").isAggro(true);
    const auto shots = Watch(3.5f);

    ASSERT_THAT(shots, ElementsAre(At(1.33f), At(3.35f)));
    const Shot& shot = shots.back();
    // The player stands at the origin, so its chest is taken to be one metre above that. The
    // bullet flies straight at it, so the direction can be worked out from where it was first
    // seen.
    const Vector3 toChest = Normalized(Vector3(0, 1, 0) - shot.position);
    EXPECT_THAT(shot.velocity, IsNear(toChest * Config<GunConfig>().bulletSpeed, 0.01f));
    EXPECT_EQ(shot.bullet->enemyId().value.Get(), &Get<SceneObjectEntity>("Foe"));
    // Now() - 3.5 is when the watch began, and adding shot.time gives the moment of the shot on
    // the game's clock.
    EXPECT_NEAR(shot.bullet->shotTimestamp().value, Now() - 3.5f + shot.time, 0.05f);
}

TEST_F(GunTest, CustomGunKeepsItsOwnTimeAndFiresEveryBarrel) {
    Play(Level(Foe("Foe", "[0, 0, 12]", R"({name: Triple, at: [0, 1.3, 1], components: {
        SceneObjectEntity: , AddEnemyIdComponent: {enemyGoe: ..}, BarreledGunBehaviour: {gunPoints: [A, B, C]},
        AddCustomGunComponent: {gunconfig: {initialShootDelay: 0.2, shootIntervalMinMax: 0.5, bulletSpeed: 3,
                                            bulletTemplate: templates/weapons/bullet}}},
        children: [{name: A, at: [-1, 0, 0]}, {name: B}, {name: C, at: [1, 0, 0]}]})")));

    EntityNamed("Foe").isAggro(true);
    const auto shots = Watch(1);

    // The gun's own 0.2 and 0.5 seconds apply, giving volleys near 0.2 and 0.7. The fixture's
    // delays of 1 and 0.3 are not added. Each volley counts three times, once for each barrel.
    ASSERT_THAT(shots, ElementsAre(At(0.25f), At(0.25f), At(0.25f), At(0.77f), At(0.77f), At(0.77f)));
    EXPECT_NEAR(Distance(shots[0].position, shots[2].position), 2, 0.01f);
    EXPECT_NEAR(Length(shots[0].velocity), 3, 0.01f);
}

TEST_F(GunTest, HoldsItsFireAndThenMakesUpForIt) {
    Config<GunConfig>().shootDelay = 0;
    Play(Level(Foe("Foe", "[0, 0, 12]", Gun("Gun"))));
    GameEntity& foe = EntityNamed("Foe");
    foe.isAggro(true);

    const std::pair<const char*, std::function<void(bool)>> reasons[] = {
        {"immune", [&](bool on) { foe.isImmune(on); }},
        {"out of range",
         [&](bool on) {
             // The sight distance is set to 17 by the base class, so 60 is beyond it and 12
             // within.
             Object("Foe").GetTransform().SetPosition({0, 0, on ? 60 : 12});
         }},
        {"revive offer", [&](bool on) { Meta().isReviveRequest(on); }},
    };
    for (const auto& [name, set] : reasons) {
        set(true);
        // The wait is longer than the interval of 2 seconds, so a shot falls due while it is held
        // back. It must then come within 0.2 seconds of the release, and just once, which shows
        // that missed shots do not pile up.
        EXPECT_THAT(Watch(2.5f), IsEmpty()) << name;
        set(false);
        EXPECT_THAT(Watch(0.2f), SizeIs(1)) << name;
    }
}

TEST_F(GunTest, PendingShotIsCalledOff) {
    Play(Level(Foe("Killed", "[-2, 0, 12]", Gun("A")) + Foe("Lifted", "[0, 0, 12]", Gun("B")) +
               Foe("Spared", "[2, 0, 12]", Gun("C"))));
    for (const char* name : {"Killed", "Lifted", "Spared"}) EntityNamed(name).isAggro(true);
    // This ends between the first delay of 1 second and the shot at 1.3, so all three guns have a
    // shot pending.
    Watch(1.15f);
    EntityNamed("Killed").isDead(true);
    EntityNamed("Lifted").isGrabbed(true);
    const auto shots = Watch(2);
    // The watch runs from 1.15 to 3.15, which takes in the shot at 1.3 but not the one at 3.3. Its
    // x tells whose it is, as only Spared stands beyond 1.
    ASSERT_THAT(shots, SizeIs(1));
    EXPECT_GT(shots[0].position.x, 1);

    Service<GameStateService>().SetState(GameState::MainMenu);
    EXPECT_THAT(Watch(0.5f), IsEmpty()) << "play has ended";
}

TEST_F(GunTest, GunWithoutAnOwnerIsReportedOnceAndStopsNoOther) {
    Play(Level("  - {name: Stray, use: templates/weapons/gun}\n" + Foe("Foe", "[0, 0, 12]", Gun("Gun"))));
    EntityNamed("Foe").isAggro(true);

    // The gun with an owner still fires at 1.3 seconds, while the stray one leaves a single error
    // over all these frames.
    EXPECT_THAT(Watch(1.5f), SizeIs(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("levels/test"), HasSubstr("/Stray has no owner"))));
}

TEST_F(GunTest, HeldTurretEmptiesOneMagazineAlongItsBarrel) {
    Play(Level(Foe("Turret", "[0, 0, 12]", R"({name: Cannon, at: [0, 1.3, 1], components: {
        SceneObjectEntity: {componentProcessors: [AddGunComponent]}, AddEnemyIdComponent: {enemyGoe: ..},
        TurretBehaviour: {gunPoint: Barrel},
        AddTurretGunComponent: {gunconfig: {
          shootIntervalMinMax: 0.5, bulletSpeed: 4, bulletTemplate: templates/weapons/bullet, grabAmmoCount: 3,
          grabIntervalMinMax: 0.2, grabBulletSpeed: 9, grabBulletTemplate: templates/weapons/bullet}}},
        children: [{name: Barrel, turn: [-90, 0, 0]}]})")));
    GameEntity& turret = EntityNamed("Turret");
    turret.isTurret(true);
    turret.isAggro(true);
    auto shots = Watch(1.7f);
    ASSERT_THAT(shots, ElementsAre(At(1.05f), At(1.57f)));
    // The barrel is turned to point straight up, yet a free turret fires towards the player, along
    // negative z. Once held, it fires along the barrel instead, hence {0, 9, 0} below.
    EXPECT_NEAR(shots[1].velocity.z, -4, 0.05f);
    EXPECT_TRUE(shots[1].bullet->hasEnemyId());
    EXPECT_FALSE(shots[1].bullet->hasShotTimestamp());

    turret.isHold(true);
    EXPECT_THAT(Watch(1), IsEmpty()) << "on its way to the hold";
    turret.isHoldArrive(true);
    shots = Watch(2);
    // At 0.2 seconds apart, 2 seconds would have room for more than three shots, so it is
    // grabAmmoCount that ends them.
    ASSERT_THAT(shots, ElementsAre(At(0.06f), At(0.27f), At(0.48f)));
    EXPECT_THAT(shots[0].velocity, IsNear({0, 9, 0}, 0.01f));

    turret.isHoldArrive(false);
    turret.isHoldArrive(true);
    EXPECT_THAT(Watch(1), IsEmpty()) << "it is not refilled";
}

TEST_F(GunTest, BulletSpentOnSceneryReturnsToThePoolAndComesOutLikeNew) {
    Config<GunConfig>().bulletPrewarmCount = 1;
    Play(Level());
    // The Ref turns false once the entity is gone, which the wait below relies on. The scene
    // object outlives the entity and is only made inactive.
    const Ref<GameEntity> bullet = &Bullet("", {5, 1, 5}, {0, -5, 5});
    SceneObject& object = *bullet->sceneObject().instance;
    RunSteps(2);
    EXPECT_THAT(object.Get<Rigidbody>().Rotation() * Axis::forward, IsNear(Normalized(Vector3(0, -1, 1)), 0.01f));

    ASSERT_TRUE(RunUntil([&] { return bullet->isRicochet(); }, 1));
    const float spentAt = Now();
    object.Get<Rigidbody>().SetUseGravity(true);  // as a throw leaves it
    ASSERT_TRUE(RunUntil([&] { return !bullet; }, 3));
    EXPECT_NEAR(Now() - spentAt, Config<GunConfig>().bulletTimeout, 0.05f);
    EXPECT_FALSE(object.IsActive());

    GameEntity& again = Bullet("", {5, 1, 5}, {0, 0, 1});
    ASSERT_EQ(again.sceneObject().instance.Get(), &object);
    RunSeconds(1);
    EXPECT_FALSE(again.isRicochet());
    // Gravity was left on in the first use, so an unchanged velocity after a second shows that it
    // was reset.
    EXPECT_THAT(object.Get<Rigidbody>().Velocity(), IsNear({0, 0, 1}));
    EXPECT_TRUE(object.FindInChildren<TrailRenderer>()->IsEnabled());
}

TEST_F(GunTest, BulletSwipedBackKillsItsShooter) {
    Play(Level("  - {name: Foe, use: templates/enemies/shooter, at: [1.5, 0, 16]}"));
    GameEntity& foe = EntityNamed("Foe");
    foe.isAggro(true);
    const auto shots = Watch(3);
    ASSERT_THAT(shots, SizeIs(1));
    const Ref<GameEntity> bullet = shots[0].bullet;

    const Vector2 seenAt = PixelOf(bullet->transform().instance->Position());
    Swipe(seenAt - Vector2(0, 160), seenAt + Vector2(0, 40));
    // The shot came from z = 16 towards the origin, so a positive z means that the bullet has
    // turned back.
    ASSERT_TRUE(RunUntil([&] { return bullet->rigidBody().value->Velocity().z > 0; }, 0.1));
    EXPECT_FALSE(foe.isDead()) << "the swipe itself falls short";

    EXPECT_TRUE(RunUntil([&] { return foe.isDead(); }, 1));
    EXPECT_TRUE(bullet->isRicochet());
}

TEST_F(GunTest, GrabbedBulletIsNotSpentByWhatItTouches) {
    Play(Level());
    GameEntity& bullet = Bullet("", {5, 0.5f, 5}, {0, -5, 0});
    bullet.isGrabbed(true);
    // At 5 metres per second the bullet meets the floor after about 0.1 seconds, well within this
    // time.
    RunSeconds(0.5);

    EXPECT_TRUE(bullet.sceneObject().instance->Get<ConstantForce>().IsEnabled());
    EXPECT_FALSE(bullet.isRicochet());
}

TEST_F(GunTest, ChangeOfStateReturnsEveryProjectileToThePool) {
    Play(Level());
    const std::function<void()> changes[] = {[&] { End(GameResult::Failure); }, [&] { Continue(); }};
    // Each round makes its own bullet and rocket, since the change before has taken back the last
    // pair.
    for (const auto& change : changes) {
        SceneObject& bullet = *Bullet("").sceneObject().instance;
        SceneObject& rocket =
            Service<Common::IObjectPoolService>().Create(*Config<BazookaConfig>().bulletTemplate, {25, 5, 0});

        change();

        EXPECT_FALSE(bullet.IsActive());
        EXPECT_FALSE(rocket.IsActive());
    }
}

}  // namespace
}  // namespace Pevrane
