#include "core/state/game_state_service.h"
#include "enemies/enemy_test.h"
#include "engine/render/renderer.h"

namespace Pevrane {
namespace {

class HitsTest : public EnemyTest {
protected:
    bool IsWorn(std::string_view piece) { return Object(piece).Parent() != nullptr; }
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
    ThrowCrateAt("Nudged", 3);

    EXPECT_TRUE(EntityNamed("Plain").isCorpse());
    EXPECT_GT(Part("Plain", "Hips").Position().z, 13);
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
    for (const char* enemy : {"Runner", "ShieldRunner", "Sumo"}) {
        Pelt("templates/weapons/bullet", PositionOf(enemy) + Axis::up, 24);
    }
    EXPECT_TRUE(EntityNamed("Runner").isDead());
    EXPECT_FALSE(EntityNamed("ShieldRunner").isDead());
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

    Service<GameStateService>().SetState(GameState::Gameplay);
    RunSeconds(0.5);
    EXPECT_EQ(enemy.armoured().layersLeft, 2);
    EXPECT_EQ(enemy.equippedArmours().instances[1].size(), 3);

    SwipeAt("Armoured");
    EXPECT_FALSE(IsWorn("Helmet") || IsWorn("PauldronL"));
    EXPECT_TRUE(IsWorn("Breastplate") && Object("Guard").IsActive());
    RunSeconds(0.5);
    SwipeAt("Armoured");
    EXPECT_FALSE(enemy.hasArmoured() || enemy.isDead() || Object("Guard").IsActive());

    // What came off is no part of the ragdoll.
    RunSeconds(4);
    const Vector3 helmet = PositionOf("Helmet");
    ThrowCrateAt("Armoured");
    EXPECT_TRUE(enemy.isDead());
    EXPECT_THAT(PositionOf("Helmet"), IsNear(helmet, 0.05f));
}

TEST_F(HitsTest, AGrabbedShieldKillsItsOwner) {
    Face("\n      - {use: templates/enemies/shield_runner, at: [0, 0, 11]}");
    Grab("ShieldRunner");
    EXPECT_TRUE(EntityNamed("TowerShield").isGrabbed());
    EXPECT_FALSE(EntityNamed("ShieldRunner").isGrabbed());
    Release();
    EXPECT_TRUE(RunUntil([&] { return EntityNamed("ShieldRunner").isDead(); }, 1));
}

TEST_F(HitsTest, TheSumoReddensWithEachHitAndOneBodyCountsOnce) {
    Face(R"(
      - {use: templates/enemies/runner, at: [0, 0, 7.5]}
      - {use: templates/enemies/sumo, at: [0, 0, 10]})");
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

}  // namespace
}  // namespace Pevrane
