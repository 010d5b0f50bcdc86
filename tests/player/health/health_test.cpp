/*
 * Checks what hits do to the player, a boss, a turret and an ordinary foe: how much health they
 * cost, what follows from zero health, how the player heals and how a hit is shown on screen. Some
 * tests let real bullets and punches land, while others create the collision report by hand, so
 * that only the damage rules decide the outcome. Settings are changed through the shared config,
 * mostly before the level is played, and the results are read back from components and views after
 * a few steps or frames.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "player/health/damage_views.h"
#include "weapons/fight_test.h"

namespace Pevrane {
namespace {

class HealthTest : public FightTest {
protected:
    void SetUp() override {
        Config<PlayerConfig>().health = 10;
        // A restore rate of zero keeps healing out of the sums, so the tests can compare health
        // with exact numbers. The healing test puts its own curve in place before it plays.
        Config<PlayerConfig>().healthRestoreAcceleration = Curve::Constant(0);
    }

    /// As the victim's detector would report it.
    void Touch(GameEntity& victim, GameEntity& projectile) {
        Input().CreateEntity().AddTrigger(&victim, &projectile, CollisionEventType::Enter);
    }

    // Fires from `from`, raised by one unit, level toward the player at the origin, so `from` must
    // not be zero. It returns once the bullet is spent, with two more frames for the views to
    // react.
    void ShootPlayer(std::string_view owner, Vector3 from) {
        const Ref<GameEntity> bullet = &Bullet(owner, from + Axis::up, Normalized(-from) * 8.0f);
        ASSERT_TRUE(RunUntil([&] { return bullet->isRicochet(); }, 2));
        RunFrames(2);
    }

    float Health() { return Player().health().value; }
};

TEST_F(HealthTest, BulletFromAGunCostsOnePoint) {
    Play(Level(Foe("Foe", "[0.5, 0, 8]", Gun("Gun"))));
    EntityNamed("Foe").isAggro(true);

    ASSERT_TRUE(RunUntil([&] { return Health() < 10; }, 4));
    // Half a second more would reveal a bullet that goes on costing health after its first
    // contact.
    RunSeconds(0.5);
    EXPECT_EQ(Health(), 9);
    EXPECT_EQ(Player().hitCount().value, 1);
    EXPECT_EQ(Player().damageTimestamp().enemyID.Get(), &EntityNamed("Foe"));
}

TEST_F(HealthTest, DamageDependsOnTheProjectileAndTheVictim) {
    Play(Level(Foe("Shooter", "[0, 0, 12]") + Foe("Chief", "[3, 0, 12]") + Foe("Turret", "[-3, 0, 12]") +
               Foe("Gone", "[0, 0, 15]")));
    GameEntity& player = Player();
    GameEntity& boss = EntityNamed("Chief");
    GameEntity& turret = EntityNamed("Turret");
    boss.AddBoss(nullptr);
    turret.isTurret(true);
    BossesConfig& bosses = Config<EnemyConfig>().bosses;
    // Differs from the single point of an ordinary bullet, so the boss cases show which setting
    // was used.
    bosses.deflectBulletDamage = 3;

    using Arrange = std::function<void(GameEntity & shot)>;
    // The age counts back from the moment the case is arranged. For the boss the line lies between
    // 1.9 and 2.1 seconds: the younger rocket costs nothing and stays live, the older one costs 2.
    const auto rocket = [&](float age) -> Arrange {
        return [&, age](GameEntity& shot) {
            shot.isBullet(false);
            shot.AddRocket(nullptr);
            shot.AddShotTimestamp(Now() - age);
        };
    };
    // Sets the forced flag itself both times, because the loop below does not reset it.
    const auto immuneBoss = [&](bool forced) -> Arrange {
        return [&, forced](GameEntity&) {
            boss.isImmune(true);
            bosses.bulletForcedDamage = forced;
        };
    };
    // Works once, since it destroys the object. The frames let the destruction finish before the
    // hit is reported.
    const Arrange ownerGone = [&](GameEntity& shot) {
        shot.ReplaceEnemyId(&Get<SceneObjectEntity>("Gone"));
        Object("Gone").Destroy();
        RunFrames();
    };
    // `damage` is the loss out of 10 and `spent` is whether the shot must end as a ricochet. The
    // two are independent: a shot from an unseen shooter costs nothing yet is spent, while one
    // that meets an immune player costs nothing and stays live.
    const struct {
        const char* name;
        GameEntity& victim;
        Arrange arrange;
        float damage;
        bool spent;
    } cases[] = {
        {"rocket", player, rocket(0), 2, true},
        {"reported twice", player, [&](GameEntity& shot) { Touch(player, shot); }, 1, true},
        {"already spent", player, [](GameEntity& shot) { shot.isRicochet(true); }, 0, true},
        {"no owner yet", player, [](GameEntity& shot) { shot.RemoveEnemyId(); }, 0, false},
        {"owner gone", player, ownerGone, 0, false},
        {"immune", player, [&](GameEntity&) { player.isImmune(true); }, 0, false},
        {"immortal", player, [&](GameEntity&) { Config<PlayerConfig>().isPlayerImmortal = true; }, 0, false},
        {"unseen shooter", player, [&](GameEntity&) { EntityNamed("Shooter").isOutsideCameraView(true); }, 0, true},
        {"boss", boss, [](GameEntity&) {}, 3, true},
        {"boss, fresh rocket", boss, rocket(1.9f), 0, false},
        {"boss, older rocket", boss, rocket(2.1f), 2, true},
        {"immune boss", boss, immuneBoss(false), 0, false},
        {"immune boss, forced", boss, immuneBoss(true), 3, true},
        {"turret", turret, [](GameEntity&) {}, 1, true},
        {"turret, friendly", turret, [](GameEntity& shot) { shot.isFriendly(true); }, 10, true},
    };
    for (const auto& [name, victim, arrange, damage, spent] : cases) {
        // The cases share their victims and the config, so what an earlier case changed is put
        // back before the next is arranged.
        victim.ReplaceHealth(10);
        victim.isImmune(false);
        Config<PlayerConfig>().isPlayerImmortal = false;
        EntityNamed("Shooter").isOutsideCameraView(false);
        GameEntity& shot = Bullet("Shooter");
        arrange(shot);

        // In the case reported twice this is the second report in the same step, and the cost must
        // still be 1.
        Touch(victim, shot);
        RunSteps();

        EXPECT_EQ(10 - victim.health().value, damage) << name;
        EXPECT_EQ(shot.isRicochet(), spent) << name;
    }
}

TEST_F(HealthTest, DuePunchesLandOneToAStepAndStopThePlayer) {
    Play(Level(Foe("Calm", "[0, 0, 1.5]") + Foe("First", "[0.5, 0, 2]") + Foe("Second", "[-0.5, 0, 2]"), "[0, 0, 90]"));
    EntityNamed("First").isAggro(true);
    EntityNamed("Second").isAggro(true);
    // All three punches fall due together, but Calm is not aggro. Two points are lost, from 10 to
    // 8, and not three.
    for (const char* name : {"Calm", "First", "Second"}) EntityNamed(name).ReplaceHitTimestamp(Now() + 0.1f);

    ASSERT_TRUE(RunUntil([&] { return Health() < 10; }, 0.2));
    EXPECT_EQ(Health(), 9);
    RunSteps();
    EXPECT_EQ(Health(), 8);
    // Five further steps leave room for a third punch, which must not come.
    RunSteps(5);
    EXPECT_EQ(Health(), 8);
    EXPECT_EQ(Player().hitCount().value, 2);
    EXPECT_FALSE(IsPlayerMoving());
    RunSeconds(Config<PlayerConfig>().autoMovementConfig.hitStopDuration);
    EXPECT_TRUE(IsPlayerMoving());
}

TEST_F(HealthTest, HealsByTheCurveSinceTheLastHitUpToFullHealth) {
    // The rate is 0 for the first second after a hit and then 0.5 a second. Two seconds after the
    // hit about one second of healing has brought 9 to 9.5; two more would make 10.5, but health
    // stops at 10.
    Config<PlayerConfig>().healthRestoreAcceleration = Curve::Linear({{0, 0}, {1, 0}, {1.01f, 0.5f}});
    Play(Level(Foe("Foe", "[0, 0, 12]")));
    ShootPlayer("Foe", {0, 0, 2});

    RunSeconds(0.9);
    EXPECT_EQ(Health(), 9);
    RunSeconds(1.1);
    EXPECT_NEAR(Health(), 9.5f, 0.04f);
    RunSeconds(2);
    EXPECT_EQ(Health(), 10);
}

TEST_F(HealthTest, ZeroHealthFlingsAnEnemyAwayAndSparesTheImmune) {
    Play(Level(Foe("Foe", "[6, 0, 8]", "{name: Heart, components: {AddHealthComponent: {hp: 0}}}")));
    GameEntity& foe = EntityNamed("Foe");
    ASSERT_TRUE(foe.isDead());
    // The push points from the player at the origin to the foe: (6, 0, 8) has length 10, which
    // gives (0.6, 0, 0.8).
    EXPECT_THAT(Normalized(foe.force().value), IsNear({0.6f, 0, 0.8f}, 0.01f));

    Player().isImmune(true);
    Player().ReplaceHealth(0);
    RunSteps(2);
    EXPECT_FALSE(Player().isDead() || Meta().isReviveRequest());
}

TEST_F(HealthTest, OnlyAWinWithFewEnoughHitsIsPerfect) {
    Config<PlayerConfig>().maxHitsToPerfect = 1;
    Boot(Level());
    // The first case meets both conditions. Each of the others breaks one: a loss without hits,
    // and a win with two hits where one is allowed.
    const std::tuple<int, GameResult, bool> cases[] = {
        {1, GameResult::Success, true}, {0, GameResult::Failure, false}, {2, GameResult::Success, false}};
    for (const auto& [hits, result, perfect] : cases) {
        StartPlay();
        Player().hitCount().value += hits;
        End(result);
        EXPECT_EQ(Meta().isPerfectLevel(), perfect) << hits;
    }
}

TEST_F(HealthTest, HitShowsOnItsSideAndPointsAtTheShooterInEveryLevel) {
    Boot(Level(Foe("Foe", "[-8, 0, 0]")));
    const auto& view = *GetRuntime().Scenes().Find<PlayerHealthBehaviour>();
    const auto pointers = [&] { return Object("DamagePointers").FindAllInChildren<EnemyPointerBehaviour>(); };

    // The bullets come from three sides while their owner stays on the left. The lit group must
    // follow the bullet, and the pointer must go on pointing left.
    const std::pair<Vector3, Ref<CanvasGroup>> sides[] = {
        {{-2, 0, 1}, view.leftGroup}, {{0.2f, 0, 2}, view.frontGroup}, {{2, 0, 1}, view.rightGroup}};
    for (const auto& [from, lit] : sides) {
        StartPlay();
        ShootPlayer("Foe", from);
        for (const auto& side : sides) EXPECT_EQ(side.second->Alpha() > 0, side.second == lit) << from.x;
        ASSERT_EQ(pointers().size(), 1u);
        EXPECT_LT(pointers()[0]->Object().Get<RectTransform>().AnchoredPosition().x, -100);
        EXPECT_THAT(pointers()[0]->GetTransform().Up(), IsNear({-1, 0, 0}, 0.05f));

        RunSeconds(view.fadeTame);
        EXPECT_EQ(lit->Alpha(), 0);
        EXPECT_TRUE(pointers().empty());
        Continue();
    }

    StartPlay();
    Player().ReplaceDamageTimestamp(Now(), Axis::forward, &EntityNamed("Foe"));
    // Removed before any frame runs, so the view first meets this hit when its shooter no longer
    // exists.
    Get<SceneObjectEntity>("Foe").DestroyEntity();
    RunFrames();
    EXPECT_GT(view.frontGroup->Alpha(), 0);
    EXPECT_TRUE(pointers().empty()) << "the shooter is gone";
}

}  // namespace
}  // namespace Pevrane
