/*
 * Checks what each kind of hit does to each kind of enemy: crates, bullets, rockets, swipes, grabs
 * and thrown bodies against runners, shields, armour, sumos, turrets and bosses. Face puts the
 * enemies down and holds them still, and the helpers of EnemyTest then deliver one hit at a time
 * and let it land before returning. Results are read from the entities, by death, health, layers
 * or hits left, and from the scene, by what is still worn, shown or moved. Many expectations count
 * down from a number set in the scene or in EnemyTest, so changing one means following the hits in
 * order.
 */
#include "core/state/game_state_service.h"
#include "enemies/enemy_test.h"
#include "engine/render/renderer.h"
#include "weapons/gun_config.h"

namespace Pevrane {
namespace {

class HitsTest : public EnemyTest {
protected:
    // A piece that has come off has no parent any more.
    bool IsWorn(std::string_view piece) { return Object(piece).Parent() != nullptr; }
    // Gives 0 both when no hits are left and when the enemy has no hit resistance at all, since
    // the component is read only if present.
    int HitsLeft(std::string_view enemy) {
        return EntityNamed(enemy).hasHitResistance() ? EntityNamed(enemy).hitResistance().value : 0;
    }
};

TEST_F(HitsTest, WhatACrateDoesDependsOnItsSpeedAndOnWhoIsHit) {
    Face(R"(
      - {name: Plain, use: templates/enemies/runner, at: [-9, 0, 10]}
      - {name: Nudged, use: templates/enemies/runner, at: [-6, 0, 10]}
      - {name: Shielded, use: templates/enemies/shield_runner, at: [-3, 0, 10]}
      - {name: Healthy, use: templates/enemies/runner, at: [3, 0, 10], components: {AddHealthComponent: {hp: 3}}}
      - {name: Unaware, use: templates/enemies/runner, at: [6, 0, 30]})");
    for (const char* enemy : {"Plain", "Shielded", "Healthy", "Unaware"}) ThrowCrateAt(enemy, 28);
    // At a speed of 3, against 28 for the others, the same crate does not kill an ordinary runner.
    ThrowCrateAt("Nudged", 3);

    EXPECT_TRUE(EntityNamed("Plain").isCorpse());
    // The runner stood at z = 10, so the crate has flung its body more than 3 units back.
    EXPECT_GT(Part("Plain", "Hips").Position().z, 13);
    // Unaware stands 30 away, beyond the aggro distance of 20 set by EnemyTest, and survives a
    // crate as fast as the one that kills Plain.
    for (const char* enemy : {"Nudged", "Shielded", "Healthy", "Unaware"}) {
        EXPECT_FALSE(EntityNamed(enemy).isDead()) << enemy;
    }
    EXPECT_EQ(EntityNamed("Healthy").health().value, 2);
}

TEST_F(HitsTest, ABulletKillsOnlyTheUnprotected) {
    Face(R"(
      - {use: templates/enemies/runner, at: [-3, 0, 10]}
      - {use: templates/enemies/shield_runner, at: [0, 0, 10]}
      - {use: templates/enemies/sumo, at: [3, 0, 10]})");
    // The entries above give no names, so the objects go by those of their templates.
    for (const char* enemy : {"Runner", "ShieldRunner", "Sumo"}) {
        Pelt("templates/weapons/bullet", PositionOf(enemy) + Axis::up, 24);
    }
    EXPECT_TRUE(EntityNamed("Runner").isDead());
    EXPECT_FALSE(EntityNamed("ShieldRunner").isDead());
    // The sumo starts with a hit resistance of 3, and a bullet takes one.
    EXPECT_EQ(HitsLeft("Sumo"), 2);
}

TEST_F(HitsTest, ArmourComesOffLayerByLayerAndStaysOff) {
    Face("\n      - {use: templates/enemies/armoured, at: [0, 0, 8]}");
    GameEntity& enemy = EntityNamed("Armoured");
    ASSERT_EQ(enemy.armoured().layersLeft, 3);

    SwipeAt("Armoured");
    EXPECT_FALSE(IsWorn("TowerShield"));
    EXPECT_TRUE(IsWorn("Helmet"));
    EXPECT_GT(Get<Rigidbody>("TowerShield").Velocity().z, 2);
    EXPECT_EQ(AnimatorOf("Armoured").StateName(), "Impact");

    // Entering Gameplay once more must not put the lost layer back: two are still left afterwards.
    Service<GameStateService>().SetState(GameState::Gameplay);
    RunSeconds(0.5);
    EXPECT_EQ(enemy.armoured().layersLeft, 2);
    EXPECT_EQ(enemy.equippedArmours().instances[1].size(), 3);

    SwipeAt("Armoured");
    EXPECT_FALSE(IsWorn("Helmet") || IsWorn("PauldronL"));
    EXPECT_TRUE(IsWorn("Breastplate") && Object("Guard").IsActive());
    RunSeconds(0.5);
    SwipeAt("Armoured");
    // The last layer takes the armoured component and the guard with it but leaves the enemy
    // alive. The negated group fails if even one of the three still holds.
    EXPECT_FALSE(enemy.hasArmoured() || enemy.isDead() || Object("Guard").IsActive());

    // What came off is no part of the ragdoll.
    RunSeconds(4);
    // Noted before the killing crate, once the helmet has had time to come to rest, so any later
    // movement would come from the enemy's fall.
    const Vector3 helmet = PositionOf("Helmet");
    ThrowCrateAt("Armoured");
    EXPECT_TRUE(enemy.isDead());
    EXPECT_THAT(PositionOf("Helmet"), IsNear(helmet, 0.05f));
}

TEST_F(HitsTest, AGrabbedShieldKillsItsOwner) {
    Face("\n      - {use: templates/enemies/shield_runner, at: [0, 0, 11]}");
    // Grab keeps the finger down, so the shield is let go only at Release.
    Grab("ShieldRunner");
    EXPECT_TRUE(EntityNamed("TowerShield").isGrabbed());
    EXPECT_FALSE(EntityNamed("ShieldRunner").isGrabbed());
    Release();
    EXPECT_TRUE(RunUntil([&] { return EntityNamed("ShieldRunner").isDead(); }, 1));
}

TEST_F(HitsTest, TheSumoReddensWithEachHitAndOneBodyCountsOnce) {
    // The runner stands in front of the sumo, so a crate throws its body into him. That body costs
    // one hit, 3 to 2, and the swipe and the second crate below take the other two.
    Face(R"(
      - {use: templates/enemies/runner, at: [0, 0, 7.5]}
      - {use: templates/enemies/sumo, at: [0, 0, 10]})");
    // The material is read through the renderer at each check, so the change to the dead one is
    // seen too.
    const Renderer& skin = *Object("Sumo").FindInChildren<Renderer>();
    ThrowCrateAt("Runner", 24);
    RunSeconds(1.5);
    EXPECT_EQ(HitsLeft("Sumo"), 2);
    EXPECT_NEAR(skin.SharedMaterial()->textureOffset.x, 0.1, 0.001);

    const float before = PositionOf("Sumo").z;
    SwipeAt("Sumo");
    RunSeconds(1);
    EXPECT_EQ(HitsLeft("Sumo"), 1);
    EXPECT_GT(PositionOf("Sumo").z, before + 1);

    ThrowCrateAt("Sumo", 25);
    RunSeconds(1);
    EXPECT_TRUE(EntityNamed("Sumo").isCorpse());
    EXPECT_EQ(skin.SharedMaterial(), GetRuntime().Assets().Load<Material>("materials/enemies/dead"));
}

TEST_F(HitsTest, TurretsBossesAndAbductorsHaveRulesOfTheirOwn) {
    // On this straight curve the damage equals the input up to 10. The block below has a volume of
    // 1 x 1.5 x 2 = 3, which takes the Chief from 10 to 7.
    Config<EnemyConfig>().bosses.throwObstacleDamage = Curve::Linear({{0, 0}, {10, 10}});
    Config<BazookaConfig>().explosionRadius = 0;  // the rocket's hit alone, without its blast
    Write("block", R"(
        layer: Obstacle
        components:
          {SceneObjectEntity: {componentProcessors: [AddSwipeableComponent]}, AddRigidBodyComponent: ,
           Rigidbody: {useGravity: false}, BoxCollider: {size: [1, 1.5, 2]}})");
    Face(R"(
      - {name: Rocketed, use: templates/enemies/runner, at: [-12, 0, 10]}
      - {name: Held, use: templates/enemies/runner, at: [-9, 0, 10]}
      - {name: Shot, use: templates/enemies/runner, at: [-6, 0, 10], components: {AddHitResistanceComponent: {resistance: 3}}}
      - {name: Answered, use: templates/enemies/runner, at: [-3, 0, 10], components: {AddHitResistanceComponent: {resistance: 3}}}
      - {name: Chief, use: templates/enemies/runner, at: [3, 0, 10], components: {AddHealthComponent: {hp: 10}}}
      - {name: Abductor, use: templates/enemies/runner, at: [6, 0, 10], components: {AddHostageTakenComponent: }})");
    // These states are set by hand on ordinary runners, so each rule is tested without a special
    // template.
    for (const char* enemy : {"Held", "Shot", "Answered"}) EntityNamed(enemy).isTurret(true);
    EntityNamed("Held").isHold(true);
    EntityNamed("Chief").AddBoss(nullptr);
    const auto shoot = [&](const char* enemy, const Arrange& arrange = {}) {
        Pelt("templates/weapons/bullet", PositionOf(enemy) + Axis::up, 24, arrange);
        return EntityNamed(enemy).isDead();
    };

    // Turns the bullet into a rocket before Pelt sends it off.
    EXPECT_TRUE(shoot("Rocketed", [](GameEntity& shot) {
        shot.isBullet(false);
        shot.AddRocket(nullptr);
    }));
    // Held has no hit resistance, unlike Shot and Answered, yet the bullet does not kill it while
    // it is on hold.
    EXPECT_FALSE(shoot("Held"));
    EXPECT_FALSE(shoot("Shot"));
    EXPECT_EQ(HitsLeft("Shot"), 2);
    EXPECT_FALSE(shoot("Answered", [](GameEntity& shot) { shot.isFriendly(true); }));
    // The same plain bullet that cost Shot one of its three hits kills Answered outright, because
    // a friendly shot struck it first.
    EXPECT_TRUE(shoot("Answered"));

    ThrowCrateAt("Abductor");
    EXPECT_FALSE(EntityNamed("Abductor").isDead());
    // The bullet kills where the crate did not, so it is the kind of hit that decides for an
    // abductor.
    EXPECT_TRUE(shoot("Abductor"));

    Pelt("block", PositionOf("Chief") + Axis::up, 2);
    EXPECT_NEAR(EntityNamed("Chief").health().value, 7, 0.1f) << "by its volume, however slow";
    EntityNamed("Chief").isImmune(true);
    ThrowCrateAt("Chief");
    EXPECT_NEAR(EntityNamed("Chief").health().value, 7, 0.1f);
}

TEST_F(HitsTest, PartsShowAndTurnAsTheirOwnWearersArmourGoes) {
    Face(R"(
      - {use: templates/enemies/shield_runner, at: [2, 0, 9]}
      - use: templates/enemies/armoured
        at: [-2, 0, 9]
        children: [{name: Visor, components: {SetRotationOnArmourRemoved: {targetEuler: [0, 90, 0]}}}]
        overrides:
          Body/Hips/Spine/Chest/Breastplate:
            components: {AddArmourComponent: {disableOnStart: true}, EnableOnArmourRemoval: {layer: 1}})");
    // Each row names who loses a layer, then whether the breastplate shows and how far the visor
    // has turned afterwards. The shield runner's loss must leave the armoured enemy's parts alone.
    // Its own second layer, index 1, shows the breastplate, and only its third turns the visor by
    // 90 degrees.
    const std::tuple<const char*, bool, float> removals[] = {
        {"ShieldRunner", false, 0}, {"Armoured", false, 0}, {"Armoured", true, 0}, {"Armoured", true, 90}};
    for (const auto& [wearer, isShown, turn] : removals) {
        SwipeAt(wearer);
        RunSeconds(0.6);
        EXPECT_EQ(Object("Breastplate").IsActive(), isShown);
        EXPECT_LT(Angle(Part("Armoured", "Visor").LocalRotation(), Euler({0, turn, 0})), 1);
    }
}

}  // namespace
}  // namespace Pevrane
